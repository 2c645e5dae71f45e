#include "win32/MessageLoop.h"

namespace dentaku::win32 {

void DispatchFormMessage(HWND form, MSG& message) {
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
