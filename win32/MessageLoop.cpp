#include "win32/MessageLoop.h"

namespace dentaku::win32 {

namespace {

bool KeyHeld(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Tab or Shift+Tab, without Ctrl or Alt, on the window or one of its controls.
bool IsTabOn(HWND form, const MSG& message) {
    return message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
           (message.hwnd == form || IsChild(form, message.hwnd)) && !KeyHeld(VK_CONTROL) &&
           !KeyHeld(VK_MENU);
}

} // namespace

void DispatchFormMessage(HWND form, MSG& message) {
    // The window moves the focus for Tab itself, through WM_NEXTDLGCTL as for the arrows: dialog
    // navigation sends that for Tab to a dialog box only, and moves the focus by rules of its own
    // in any other window.
    if (IsTabOn(form, message)) {
        SendMessageW(form, WM_NEXTDLGCTL, KeyHeld(VK_SHIFT) ? 1 : 0, 0);
        return;
    }
    if (IsDialogMessageW(form, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void RunMessageLoop(HWND form) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchFormMessage(form, message);
}

} // namespace dentaku::win32
