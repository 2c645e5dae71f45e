#pragma once

#include <QByteArray>
#include <QString>

namespace dentaku::ui {

// Text of the window, in the UTF-8 that the engine and the shell read. A QString may hold a lone
// surrogate (half of a pair, no character at all); it becomes U+FFFD, the replacement character,
// as in Windows' and the browsers' conversions, where QString::toUtf8() would write "?".
QByteArray Utf8Of(const QString& text);

} // namespace dentaku::ui
