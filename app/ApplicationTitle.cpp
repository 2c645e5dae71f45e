#include "ApplicationTitle.h"

namespace dentaku::app {

QString ApplicationTitle(const QString& executablePath) {
    const QString fileName = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

} // namespace dentaku::app
