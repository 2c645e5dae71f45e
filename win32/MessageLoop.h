#pragma once

#include <windows.h>

namespace dentaku::win32 {

// Hands one message to the form's dialog navigation (Tab, Shift+Tab, the arrows between keys,
// Enter and Space on a key, the box's text selected when Tab enters it) or else dispatches it.
void DispatchFormMessage(HWND form, MSG& message);

// Runs the message loop until the form's window is destroyed.
void RunMessageLoop(HWND form);

} // namespace dentaku::win32
