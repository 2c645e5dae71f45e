#pragma once

#include <windows.h>

namespace dentaku::win32 {

// Gives a control the name that accessibility clients (screen readers) read, in place of the one
// Windows derives from its text: the key "＋" is read as "プラス". `name` must outlive the
// control. The control answers the clients' WM_GETOBJECT with its standard accessible object
// under that name.
void SetAccessibleName(HWND control, const wchar_t* name);

} // namespace dentaku::win32
