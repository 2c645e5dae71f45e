#pragma once

#include "GdiObject.h"

#include <windows.h>

namespace dentaku::win32 {

// A length of the stored layout, given for 96 dots per inch, at `dpi` dots per inch.
inline int ScaleForDpi(int length, UINT dpi) {
    return MulDiv(length, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

// The window's font at `dpi` dots per inch: the family in the Shift-JIS character set, so that
// where the family is missing Windows falls back to a Japanese font.
GdiObject<HFONT> WindowFont(const wchar_t* family, int points, UINT dpi);

} // namespace dentaku::win32
