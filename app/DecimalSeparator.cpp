/*
 * Measures the separator in UTF-8 bytes, so the two-byte Arabic U+066B yields '.'.
 */
#include "DecimalSeparator.h"

#include <QLocale>

namespace dentaku::app {

char DecimalSeparatorOf(const QLocale& locale) {
    const QByteArray separator = locale.decimalPoint().toUtf8();
    return separator.size() == 1 ? separator.front() : '.';
}

} // namespace dentaku::app
