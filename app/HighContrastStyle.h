#pragma once

#include <QProxyStyle>

namespace dentaku::app {

// The application's style with what high contrast adds to its colours: each key a plain face
// in a solid border of its text's colour, 2 pixels wide and 4 on the key that has the focus (in
// place of the style's own focus mark, which a style may draw as a tint that a black and white
// palette turns grey), a pressed key in inverted colours, and the entry in a 2-pixel border of
// its text's colour. Everything else is the base style's.
class HighContrastStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes `base` over.
    explicit HighContrastStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace dentaku::app
