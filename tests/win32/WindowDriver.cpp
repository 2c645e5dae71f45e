/*
 * Drives a window from the thread that owns it: keys and characters are posted to the focused
 * control, and the queue is then emptied so that their effects are there when the call returns.
 * Three classes hook the thread while they exist: one records button clicks, one works a message
 * box step by step from a timer, and one reads a box and answers it with OK. Hook callbacks get no
 * object, so they find theirs through a file-wide pointer, which allows one live object of each
 * class at a time.
 */
#include "WindowDriver.h"

#include "win32/MessageLoop.h"
#include "win32/Text.h"

#include <oleacc.h>

#include <algorithm>
#include <string_view>
#include <utility>

// Handles what is queued for any window of the thread and returns without waiting once the queue
// is empty. A WM_QUIT is taken out and dropped, so no later loop sees it.
void ProcessMessages(HWND form) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        if (message.message != WM_QUIT)
            dentaku::win32::DispatchFormMessage(form, message);
}

void TypeKey(HWND form, WORD virtualKey, bool shift) {
    TypeKey(form, virtualKey, KeyModifiers{shift, false, false});
}

// Leaves the modifiers set, since the posted keys are handled later. The caller has to run the
// messages and then call ReleaseModifiers.
void PostKey(WORD virtualKey, KeyModifiers modifiers) {
    // Posted keys do not change the keyboard state that dialog navigation reads Shift from.
    BYTE state[256];
    // The state is read first so that the other keys keep theirs; 0x80 is the bit that marks a key
    // as down.
    GetKeyboardState(state);
    state[VK_SHIFT] = modifiers.shift ? 0x80 : 0;
    state[VK_MENU] = modifiers.alt ? 0x80 : 0;
    state[VK_CONTROL] = modifiers.ctrl ? 0x80 : 0;
    SetKeyboardState(state);
    // A key held with Alt comes as a system key, with the context bit (29) set.
    const UINT down = modifiers.alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    const UINT up = modifiers.alt ? WM_SYSKEYUP : WM_KEYUP;
    const LPARAM flags = (modifiers.extended ? 1 << 24 : 0) | (modifiers.alt ? 1 << 29 : 0);
    // Read once, so that the release goes to the same window as the press even if the press moves
    // the focus.
    const HWND focus = GetFocus();
    PostMessageW(focus, down, virtualKey, 1 | flags);
    // Repeat count 1 with bits 30 and 31, for a key that was down and is being released. With Alt
    // the value becomes 0xE0000001.
    PostMessageW(focus, up, virtualKey, 0xC0000001 | flags);
}

void ReleaseModifiers() {
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_SHIFT] = 0;
    state[VK_MENU] = 0;
    state[VK_CONTROL] = 0;
    SetKeyboardState(state);
}

// The order counts: releasing the modifiers before the queue is empty would let the posted key be
// handled without them.
void TypeKey(HWND form, WORD virtualKey, KeyModifiers modifiers) {
    PostKey(virtualKey, modifiers);
    ProcessMessages(form);
    ReleaseModifiers();
}

// Waits at most 100 times 50 ms, about five seconds; a wait ends early when a message arrives. The
// last comparison is made afresh, as the final round may have brought the activation.
bool AwaitActivation(HWND form) {
    for (int wait = 0; wait < 100 && GetActiveWindow() != form; ++wait) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        ProcessMessages(form);
    }
    return GetActiveWindow() == form;
}

// The other window belongs to this same thread, so GetActiveWindow can tell whether the switch
// took place. True only if the focus went away and came back.
bool SwitchWindows(HWND form) {
    const HWND other =
        CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                        100, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(other);
    ProcessMessages(form);
    const bool switched = GetActiveWindow() == other;
    SetForegroundWindow(form);
    const bool back = AwaitActivation(form);
    // Destroyed only after the form has been given the activation back, so that closing it is not
    // what returns the form to the front.
    DestroyWindow(other);
    ProcessMessages(form);
    return switched && back;
}

// Posts the characters themselves with no key presses, so the keyboard layout plays no part.
void TypeText(HWND form, std::wstring_view text) {
    const HWND focus = GetFocus();
    for (const wchar_t c : text)
        PostMessageW(focus, WM_CHAR, c, 1);
    ProcessMessages(form);
}

// Puts the text on the clipboard, or leaves it untouched without a word if it cannot be opened.
// The size counts the closing zero: "12" takes (2 + 1) * 2 = 6 bytes.
void Copy(HWND form, const std::wstring& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (OpenClipboard(form)) {
        EmptyClipboard();
        if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
            GlobalUnlock(memory);
            // On success the system owns the memory and it must not be freed here; on failure it
            // is still ours.
            if (!SetClipboardData(CF_UNICODETEXT, memory))
                GlobalFree(memory);
        }
        CloseClipboard();
    }
}

void CopyNoText(HWND form) {
    if (OpenClipboard(form)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

void Paste(HWND form, const std::wstring& text) {
    Copy(form, text);
    SendMessageW(GetFocus(), WM_PASTE, 0, 0);
    ProcessMessages(form);
}

// BM_CLICK returns only after the click has been handled. If that opens a message box, the call
// lasts until the box closes, so a watcher or driver has to be in place to answer it.
void Click(HWND form, HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
    ProcessMessages(form);
}

// Gives an empty reading when the window offers no accessible object; a name or role that cannot
// be read keeps its initial value.
AccessibleReading ReadAccessible(HWND window) {
    IAccessible* accessible = nullptr;
    if (AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&accessible)) != S_OK)
        return {};
    VARIANT self{};
    self.vt = VT_I4;
    // Asks about the object itself, not one of its children.
    self.lVal = CHILDID_SELF;
    AccessibleReading reading;
    BSTR name = nullptr;
    if (accessible->get_accName(self, &name) == S_OK && name)
        reading.name = name;
    // Also right when no name came back, as SysFreeString accepts null.
    SysFreeString(name);
    VARIANT role{};
    if (accessible->get_accRole(self, &role) == S_OK && role.vt == VT_I4)
        reading.role = role.lVal;
    accessible->Release();
    return reading;
}

namespace {

ErrorBoxWatcher* watcher = nullptr;
ClickWatcher* clickWatcher = nullptr;
ReportDriver* reportDriver = nullptr;

// #32770 is the system's class for dialogs in general, so other dialogs on the thread match too.
bool IsMessageBox(HWND window) {
    wchar_t className[32] = {};
    return GetClassNameW(window, className, 32) && std::wstring_view(className) == L"#32770";
}

} // namespace

ClickWatcher::ClickWatcher()
    : hook_(SetWindowsHookExW(WH_CALLWNDPROC, &Hook, nullptr, GetCurrentThreadId())) {
    clickWatcher = this;
}

ClickWatcher::~ClickWatcher() {
    UnhookWindowsHookEx(hook_);
    clickWatcher = nullptr;
}

LRESULT CALLBACK ClickWatcher::Hook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // BN_CLICKED is 0, the same high word a menu command has. The control handle in lParam is what
    // tells a button's click from a menu's.
    if (code == HC_ACTION && clickWatcher && sent->message == WM_COMMAND &&
        HIWORD(sent->wParam) == BN_CLICKED && sent->lParam)
        clickWatcher->clicked_.push_back(reinterpret_cast<HWND>(sent->lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The function is called once a tick for as long as it returns true. When it returns false, the
// focus is recorded and the box is closed with OK.
ReportDriver::ReportDriver(std::function<bool(HWND box)> act)
    : act_(std::move(act)), hook_(SetWindowsHookExW(WH_CBT, &Hook, nullptr, GetCurrentThreadId())) {
    reportDriver = this;
}

ReportDriver::~ReportDriver() {
    Stop();
    UnhookWindowsHookEx(hook_);
    reportDriver = nullptr;
}

// Can be called again, since the timer is forgotten once killed. It also lets go of modifiers that
// the last step may have left down.
void ReportDriver::Stop() {
    if (timer_)
        KillTimer(nullptr, timer_);
    timer_ = 0;
    ReleaseModifiers();
}

LRESULT CALLBACK ReportDriver::Hook(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    // A box is activated again whenever it gets the focus back. The list of boxes seen keeps that
    // from starting a second timer.
    if (code == HCBT_ACTIVATE && reportDriver && IsMessageBox(window) &&
        std::find(reportDriver->seen_.begin(), reportDriver->seen_.end(), window) ==
            reportDriver->seen_.end()) {
        reportDriver->seen_.push_back(window);
        reportDriver->box_ = window;
        reportDriver->focus_.clear();
        // A thread's timer, which whatever message loop runs on the thread serves: the box's.
        reportDriver->timer_ = SetTimer(nullptr, 0, 20, &Tick);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK ReportDriver::Tick(HWND, UINT, UINT_PTR, DWORD) {
    ReportDriver* self = reportDriver;
    if (!self)
        return;
    // The keys of the tick before have been handled by now.
    ReleaseModifiers();
    // The box has been closed by the steps themselves, so there is nothing to answer and focus_
    // stays empty.
    if (!IsWindow(self->box_) || !IsWindowVisible(self->box_)) {
        self->Stop();
        return;
    }
    if (self->act_(self->box_))
        return;
    const HWND focus = GetFocus();
    wchar_t className[32] = {};
    GetClassNameW(focus, className, 32);
    const std::wstring_view focusClass(className);
    if (focus && focus == GetDlgItem(self->box_, IDOK))
        self->focus_ = "report.OK";
    else if (focus && GetParent(focus) == self->box_ && focusClass == L"Static")
        self->focus_ = "report.message";
    else
        self->focus_ = dentaku::win32::Utf8FromWide(focusClass);
    // The timer is stopped first so that no further tick calls the function while the box is
    // closing.
    self->Stop();
    PostMessageW(self->box_, WM_COMMAND, IDOK, 0);
}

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
        // Activation comes when the box already has its title and children, so everything can be
        // read here, before it is answered.
        Box box{dentaku::win32::WindowText(window), {}, 0, 0, ReadAccessible(window), {}};
        // The message is the box's longest static text; the icon is a static without text.
        for (HWND child = GetWindow(window, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            GetClassNameW(child, className, 32);
            const std::wstring_view childClass(className);
            if (childClass == L"Static") {
                if (AccessibleReading reading = ReadAccessible(child); !reading.name.empty())
                    box.accessibleTexts.push_back(std::move(reading));
                std::wstring text = dentaku::win32::WindowText(child);
                if (text.size() > box.text.size())
                    box.text = std::move(text);
                // LoadIconW returns the same shared handle for a system icon each time, so
                // comparing handles is enough to recognise it.
                if (SendMessageW(child, STM_GETICON, 0, 0) ==
                    reinterpret_cast<LRESULT>(LoadIconW(nullptr, IDI_ERROR)))
                    box.icon = MB_ICONERROR;
            } else if (childClass == L"Button") {
                ++box.buttons;
            }
        }
        watcher->boxes_.push_back(std::move(box));
        // Posted, not sent, so that the activation can finish and the box's own loop then closes
        // it.
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
