#pragma once

#include <windows.h>

namespace dentaku::win32 {

// Hands one message to the form's dialog navigation (Tab, Shift+Tab, the arrows between keys,
// Enter and Space on a key; Tab through the form's own focus move, WM_NEXTDLGCTL) or else
// dispatches it.
void DispatchFormMessage(HWND form, MSG& message);

// Runs the message loop until the form's window is destroyed.
void RunMessageLoop(HWND form);

} // namespace dentaku::win32
