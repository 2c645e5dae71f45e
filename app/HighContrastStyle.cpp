/*
 * Redraws push-button and line-edit panels, recolours pressed button labels, and passes other
 * elements to the base style. A key takes two calls that have to agree: drawPrimitive fills its
 * panel and drawControl draws its label. Both ask IsPressed, so a pressed key's label contrasts
 * with its inverted face.
 */
#include "app/HighContrastStyle.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyleOption>

namespace dentaku::app {

namespace {

// State_On counts too, so a checked key stays inverted after it is released.
bool IsPressed(const QStyleOption& option) {
    return (option.state & (QStyle::State_Sunken | QStyle::State_On)) != 0;
}

// A face in a border of the given width, both plain.
void DrawBordered(QPainter& painter, const QRect& rect, int width, const QColor& border,
                  const QBrush& face) {
    // The border is what the smaller second fill leaves uncovered: width 4 on an 80 by 30
    // rectangle leaves a 72 by 22 face.
    painter.fillRect(rect, border);
    painter.fillRect(rect.adjusted(width, width, -width, -width), face);
}

} // namespace

HighContrastStyle::HighContrastStyle(QStyle* base) : QProxyStyle(base) {}

void HighContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_PanelButtonCommand: {
        const QColor text = option->palette.color(QPalette::ButtonText);
        const bool focused = (option->state & State_HasFocus) != 0;
        DrawBordered(*painter, option->rect, focused ? 4 : 2, text,
                     IsPressed(*option) ? QBrush(text) : option->palette.button());
        return;
    }
    case PE_PanelLineEdit:
        DrawBordered(*painter, option->rect, 2, option->palette.color(QPalette::Text),
                     option->palette.base());
        return;
    // Buttons show focus by the thicker border; other widgets, or a null one, keep the base
    // style's mark.
    case PE_FrameFocusRect:
        if (qobject_cast<const QAbstractButton*>(widget) != nullptr)
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void HighContrastStyle::drawControl(ControlElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (element == CE_PushButtonLabel && IsPressed(*option)) {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button != nullptr) {
            // The option is const, so the label's colour is changed in a copy.
            QStyleOptionButton inverted = *button;
            inverted.palette.setColor(QPalette::ButtonText,
                                      button->palette.color(QPalette::Button));
            QProxyStyle::drawControl(element, &inverted, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace dentaku::app
