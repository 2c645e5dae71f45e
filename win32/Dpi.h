#pragma once

#include "win32/GdiObject.h"

#include <windows.h>

#include <string>
#include <vector>

namespace dentaku::win32 {

// A length of the stored layout, given for 96 dots per inch, at `dpi` dots per inch.
inline int ScaleForDpi(int length, UINT dpi) {
    return MulDiv(length, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

// The first of `families` that is installed; the first of them when none is, for which Windows
// then picks a font of the Shift-JIS character set.
std::wstring FirstInstalledFamily(const std::vector<std::wstring>& families);

// The window's font at `dpi` dots per inch: the family in the Shift-JIS character set, so that
// where the family is missing Windows falls back to a Japanese font.
GdiObject<HFONT> WindowFont(const std::wstring& family, int points, UINT dpi);

} // namespace dentaku::win32
