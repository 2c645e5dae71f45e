/*
 * Chooses the window's font family by asking GDI for each candidate in order of preference, and
 * creates the font at a given size and resolution.
 */
#include "win32/Dpi.h"

#include <cwchar>

namespace dentaku::win32 {

namespace {

int CALLBACK MarkFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // One match settles the question, and 0 ends the enumeration.
    return 0;
}

bool IsInstalled(HDC screen, const std::wstring& family) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // lfFaceName holds 32 characters with its NUL, so a name of 32 or more cannot fit, and a
    // shortened one might match another family.
    if (family.size() >= LF_FACESIZE)
        return false;
    std::wcsncpy(wanted.lfFaceName, family.c_str(), LF_FACESIZE - 1);
    bool found = false;
    EnumFontFamiliesExW(screen, &wanted, &MarkFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

} // namespace

std::wstring FirstInstalledFamily(const std::vector<std::wstring>& families) {
    const HDC screen = GetDC(nullptr);
    // `families` must not be empty, as front() needs an element.
    std::wstring chosen = families.front();
    for (const std::wstring& family : families) {
        if (IsInstalled(screen, family)) {
            chosen = family;
            break;
        }
    }
    ReleaseDC(nullptr, screen);
    return chosen;
}

GdiObject<HFONT> WindowFont(const std::wstring& family, int points, UINT dpi) {
    // A negative height asks for the character height, without the internal leading: 9 points
    // are 12 pixels at 96 dots per inch.
    const int height = -MulDiv(points, static_cast<int>(dpi), 72);
    // At 144 dots per inch, 9 points give a height of -18.
    return GdiObject<HFONT>(CreateFontW(
        height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family.c_str()));
}

} // namespace dentaku::win32
