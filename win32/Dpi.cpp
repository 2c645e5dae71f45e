#include "Dpi.h"

namespace dentaku::win32 {

GdiObject<HFONT> WindowFont(const wchar_t* family, int points, UINT dpi) {
    // A negative height asks for the character height, without the internal leading: 9 points
    // are 12 pixels at 96 dots per inch.
    const int height = -MulDiv(points, static_cast<int>(dpi), 72);
    return GdiObject<HFONT>(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                        SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family));
}

} // namespace dentaku::win32
