#include "app/ErrorIcon.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <cmath>

namespace dentaku::app {

namespace {

// A red disc with a soft shadow and a white diagonal cross, filling `pixels` device pixels.
QPixmap PaintErrorIcon(int pixels, qreal devicePixelRatio) {
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = pixels / 32.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 64));
    painter.drawEllipse(QRectF(3 * unit, 3 * unit, 28 * unit, 28 * unit));
    painter.setBrush(QColor(230, 0, 0));
    painter.drawEllipse(QRectF(1 * unit, 1 * unit, 28 * unit, 28 * unit));
    painter.setPen(QPen(Qt::white, 4 * unit, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(9 * unit, 9 * unit), QPointF(21 * unit, 21 * unit));
    painter.drawLine(QPointF(21 * unit, 9 * unit), QPointF(9 * unit, 21 * unit));
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QPixmap ErrorIcon(const QWidget& widget) {
    const QStyle* style = widget.style();
    const int slot = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &widget);
    const QIcon icon = style->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &widget);
    const QSize shown = icon.actualSize(QSize(slot, slot));
    const qreal ratio = widget.devicePixelRatioF();
    QPixmap styled = icon.pixmap(shown, ratio);
    const int needed = int(std::ceil(shown.width() * ratio));
    if (ratio <= 1 || styled.width() >= needed || shown.isEmpty())
        return styled;
    return PaintErrorIcon(needed, ratio);
}

} // namespace dentaku::app
