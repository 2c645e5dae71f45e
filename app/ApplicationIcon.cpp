#include "app/ApplicationIcon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

namespace dentaku::app {

namespace {

// Each image is read as what it is: guessing the format of a name without a suffix would load
// every image plugin, which costs the start-up about a tenth.
QPixmap Read(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon ApplicationIcon() {
    QIcon icon(Read(QStringLiteral(":/MAINICON"), "PNG"));
    // The build draws the larger sizes from MAINICON's scalable picture into this folder.
    const QDir scaled(QStringLiteral(":/MAINICON-scaled"));
    for (const QString& name : scaled.entryList(QDir::Files))
        icon.addPixmap(Read(scaled.filePath(name), "PNG"));
    return icon;
}

} // namespace dentaku::app
