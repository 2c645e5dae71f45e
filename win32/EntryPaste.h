#pragma once

#include <windows.h>

namespace dentaku::win32 {

// Makes a single-line edit control paste only the first line of what is on the clipboard, up to
// the first line break, with every other character as it was: the paste keys and the context
// menu's Paste both come to the control as WM_PASTE.
void PasteFirstLineOnly(HWND edit);

} // namespace dentaku::win32
