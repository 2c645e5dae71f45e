#include "WindowDriver.h"

#include "MessageLoop.h"
#include "Text.h"

#include <algorithm>

void ProcessMessages(HWND form) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        if (message.message != WM_QUIT)
            dentaku::win32::DispatchFormMessage(form, message);
}

void TypeKey(HWND form, WORD virtualKey, bool shift) {
    // Posted keys do not change the keyboard state that dialog navigation reads Shift from.
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    const HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, virtualKey, 1);
    PostMessageW(focus, WM_KEYUP, virtualKey, 0xC0000001);
    ProcessMessages(form);
    state[VK_SHIFT] = 0;
    SetKeyboardState(state);
}

void Click(HWND form, HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
    ProcessMessages(form);
}

namespace {

ErrorBoxWatcher* watcher = nullptr;

} // namespace

ErrorBoxWatcher::ErrorBoxWatcher()
    : hook_(SetWindowsHookExW(WH_CBT, &Hook, nullptr, GetCurrentThreadId())) {
    watcher = this;
}

ErrorBoxWatcher::~ErrorBoxWatcher() {
    UnhookWindowsHookEx(hook_);
    watcher = nullptr;
}

LRESULT CALLBACK ErrorBoxWatcher::Hook(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    wchar_t className[32] = {};
    if (code == HCBT_ACTIVATE && watcher && GetClassNameW(window, className, 32) &&
        std::wstring_view(className) == L"#32770" &&
        std::find(watcher->seen_.begin(), watcher->seen_.end(), window) == watcher->seen_.end()) {
        watcher->seen_.push_back(window);
        Box box{dentaku::win32::WindowText(window), {}, 0, 0};
        // The message is the box's longest static text; the icon is a static without text.
        for (HWND child = GetWindow(window, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            GetClassNameW(child, className, 32);
            const std::wstring_view childClass(className);
            if (childClass == L"Static") {
                std::wstring text = dentaku::win32::WindowText(child);
                if (text.size() > box.text.size())
                    box.text = std::move(text);
                if (SendMessageW(child, STM_GETICON, 0, 0) ==
                    reinterpret_cast<LRESULT>(LoadIconW(nullptr, IDI_ERROR)))
                    box.icon = MB_ICONERROR;
            } else if (childClass == L"Button") {
                ++box.buttons;
            }
        }
        watcher->boxes_.push_back(std::move(box));
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
