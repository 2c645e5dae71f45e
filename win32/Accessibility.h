#pragma once

#include <windows.h>

namespace dentaku::win32 {

// Gives a control the name that screen readers announce, in place of the one Windows derives
// from its text (a key's caption "＋" is read as "プラス"). Needs COM on the calling thread; where
// Windows offers no way, the control keeps its derived name.
void SetAccessibleName(HWND control, const wchar_t* name);

} // namespace dentaku::win32
