#include "app/ErrorIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QStyle>
#include <QWidget>

#include <cmath>

namespace dentaku::app {

namespace {

// The error picture at `pixels` device pixels. The build draws it from icons/error.svg into
// :/error-icon/<size>.png at the sizes of the usual display scales; the nearest larger one (or,
// beyond them all, the largest) is scaled to fit.
QPixmap DrawnErrorIcon(int pixels, qreal devicePixelRatio) {
    const QDir drawn(QStringLiteral(":/error-icon"));
    int chosen = 0;
    for (const QString& name : drawn.entryList(QDir::Files)) {
        const int size = QFileInfo(name).baseName().toInt();
        if (chosen < pixels ? size > chosen : size >= pixels && size < chosen)
            chosen = size;
    }
    QImageReader reader(drawn.filePath(QStringLiteral("%1.png").arg(chosen)), "PNG");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.width() != pixels)
        image = image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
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
    return DrawnErrorIcon(needed, ratio);
}

} // namespace dentaku::app
