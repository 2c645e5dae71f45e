#include "DecimalSeparator.h"

#include <windows.h>

namespace dentaku::win32 {

char UserDecimalSeparator() {
    wchar_t separator[8] = {};
    // The length counts the terminating NUL.
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    if (length == 2 && separator[0] > 0 && separator[0] < 0x80)
        return static_cast<char>(separator[0]);
    return '.';
}

} // namespace dentaku::win32
