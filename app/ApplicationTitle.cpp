/*
 * Drops the directory from the path and hands the bare file name to the shell function as UTF-16,
 * with Qt's locale-independent lower-casing as the callback.
 */
#include "app/ApplicationTitle.h"

#include "shell/ApplicationTitle.h"

#include <QFileInfo>

namespace dentaku::app {

namespace {

std::u16string LowerCase(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size())).toLower().toStdU16String();
}

} // namespace

QString ApplicationTitle(const QString& executablePath) {
    const QString fileName = QFileInfo(executablePath).fileName();
    return QString::fromStdU16String(shell::ApplicationTitle(fileName.toStdU16String(), LowerCase));
}

} // namespace dentaku::app
