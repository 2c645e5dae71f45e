#include "win32/Unit1.h"

#include "win32/Accessibility.h"
#include "win32/Dpi.h"
#include "win32/EntryPaste.h"
#include "win32/Text.h"
#include "win32/Unit1Binding.h"
#include "win32/WideLayout.h"

#include "layout/Unit1Layout.h"
#include "shell/ClickHandlers.h"
#include "shell/FailureGuard.h"
#include "shell/KeyPress.h"

#include <dentaku/errors.h>

#include <algorithm>
#include <string_view>

TForm1* Form1 = nullptr;

using namespace dentaku::win32;

namespace {

using dentaku::layout::kForm1;

// Control ids start above those that dialog navigation sends for Enter (IDOK) and Esc (IDCANCEL).
constexpr int kFirstControlId = 100;

void RegisterWindowClass(WNDPROC procedure) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const wchar_t* name = Form1Texts().windowClass.c_str();
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, name, &windowClass))
        return;
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    // The window has no icon of its own: it shows the program's, or Windows' default.
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    if (!windowClass.hIcon)
        windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

[[noreturn]] void ThrowLastError() {
    throw dentaku::Exception(SystemErrorText(GetLastError()));
}

// The extent of all controls from the client area's top left corner, at 96 dots per inch.
SIZE ControlsExtent() {
    SIZE extent{};
    for (const dentaku::layout::Control& control : kForm1.controls) {
        extent.cx = std::max<LONG>(extent.cx, control.rect.left + control.rect.width);
        extent.cy = std::max<LONG>(extent.cy, control.rect.top + control.rect.height);
    }
    return extent;
}

} // namespace

TForm1::TForm1(FormOwner& owner)
    : owner_(owner), fontFamily_(FirstInstalledFamily(Form1Texts().fontFamilies)) {
    RegisterWindowClass(&WindowProcedure);
    const dentaku::layout::Rect& outer = kForm1.outer;
    // Tab, the arrows, Enter and Space move between and press the controls through dialog
    // navigation, which the message loop runs for this window.
    if (!CreateWindowExW(
            WS_EX_CONTROLPARENT, Form1Texts().windowClass.c_str(), Form1Texts().title.c_str(),
            WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN, outer.left, outer.top,
            outer.width, outer.height, nullptr, nullptr, GetModuleHandleW(nullptr), this))
        ThrowLastError();
    try {
        CreateControls();
    } catch (...) {
        DestroyWindow(handle_);
        throw;
    }
    // The stored outer size is for 96 dots per inch, as everything else in the layout.
    const UINT dpi = GetDpiForWindow(handle_);
    if (dpi != USER_DEFAULT_SCREEN_DPI)
        SetWindowPos(handle_, nullptr, 0, 0, ScaleForDpi(outer.width, dpi),
                     ScaleForDpi(outer.height, dpi), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyDpi(dpi);
    focusOnActivation_ = this->*kControlFields.front();
}

TForm1::~TForm1() {
    if (handle_)
        DestroyWindow(handle_);
}

void TForm1::CreateControls() {
    for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
        const dentaku::layout::Control& control = kForm1.controls[i];
        const WideControl& texts = Form1Texts().controls[i];
        const bool isEdit = control.kind == dentaku::layout::ControlKind::Edit;
        // All controls are one group, so that the arrows move through them in tab order.
        const DWORD group = i == 0 ? WS_GROUP : 0;
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | group |
                            (isEdit ? ES_LEFT | ES_AUTOHSCROLL : BS_PUSHBUTTON);
        const HWND window = CreateWindowExW(
            isEdit ? WS_EX_CLIENTEDGE : 0, isEdit ? L"EDIT" : L"BUTTON", texts.caption.c_str(),
            style, control.rect.left, control.rect.top, control.rect.width, control.rect.height,
            handle_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i)),
            GetModuleHandleW(nullptr), nullptr);
        if (!window)
            ThrowLastError();
        this->*kControlFields[i] = window;
        if (isEdit) {
            // No limit of the box's own: zero asks for the largest Windows allows.
            SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
            PasteFirstLineOnly(window);
        }
        SetAccessibleName(window, texts.accessibleName.c_str());
    }
}

void TForm1::ApplyDpi(UINT dpi) {
    dpi_ = dpi;
    font_ = WindowFont(fontFamily_, kForm1.font.points, dpi);
    for (const auto field : kControlFields)
        SendMessageW(this->*field, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
    const SIZE extent = ControlsExtent();
    scroll_.SetExtent({ScaleForDpi(extent.cx, dpi), ScaleForDpi(extent.cy, dpi)});
    PlaceControls();
}

void TForm1::PlaceControls() {
    const POINT offset = scroll_.Offset();
    for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
        const dentaku::layout::Rect& rect = kForm1.controls[i].rect;
        if (this->*kControlFields[i])
            SetWindowPos(this->*kControlFields[i], nullptr, ScaleForDpi(rect.left, dpi_) - offset.x,
                         ScaleForDpi(rect.top, dpi_) - offset.y, ScaleForDpi(rect.width, dpi_),
                         ScaleForDpi(rect.height, dpi_), SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void TForm1::Press(dentaku::Key key) {
    const auto text =
        dentaku::shell::PressKey(calculator_, key, Utf8FromWide(WindowText(Edit1)), owner_);
    if (text)
        SetWindowTextW(Edit1, WideFromUtf8(*text).c_str());
}

void TForm1::Clicked(HWND control) {
    for (std::size_t i = 0; i < kControlFields.size(); ++i)
        if (this->*kControlFields[i] == control)
            if (const auto key = dentaku::shell::HandlerKey(kForm1.controls[i].click))
                Press(*key);
}

void TForm1::MoveFocus(WPARAM target, bool toControl) {
    const HWND next = toControl ? reinterpret_cast<HWND>(target)
                                : GetNextDlgTabItem(handle_, GetFocus(), target != 0);
    if (!next)
        return;
    // However the keyboard brings the focus to the box, by Tab or by an arrow, its whole text is
    // selected.
    if (next == Edit1)
        SendMessageW(Edit1, EM_SETSEL, 0, -1);
    SetFocus(next);
}

void TForm1::Activated(bool active) {
    if (!active) {
        const HWND focus = GetFocus();
        if (focus && IsChild(handle_, focus))
            focusOnActivation_ = focus;
    } else if (focusOnActivation_) {
        SetFocus(focusOnActivation_);
    }
}

LRESULT CALLBACK TForm1::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        form->scroll_.Attach(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->handle_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // Nothing may unwind through Windows' frames; a key's failures are caught where it runs, so
    // only a failure of the window's own work (out of memory, say) gets here.
    LRESULT result = 0;
    dentaku::shell::RunGuarded(
        [&] { result = form->HandleMessage(message, wParam, lParam); },
        [&](const dentaku::Exception& failure) { form->owner_.ShowException(failure); });
    return result;
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && lParam)
            Clicked(reinterpret_cast<HWND>(lParam));
        return 0;
    case DM_GETDEFID: {
        // Dialog navigation asks this when Enter is pressed: the focused key is the one Enter
        // presses, and in the box Enter presses nothing.
        const HWND focus = GetFocus();
        if (focus && focus != Edit1 && IsChild(handle_, focus))
            return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
        return 0;
    }
    case WM_NEXTDLGCTL:
        MoveFocus(wParam, LOWORD(lParam) != 0);
        return 0;
    case WM_ACTIVATE:
        Activated(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_SIZE:
        scroll_.Resized();
        PlaceControls();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        scroll_.Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        PlaceControls();
        return 0;
    case WM_DPICHANGED: {
        ApplyDpi(HIWORD(wParam));
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle_, nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SETTINGCHANGE:
        if (lParam && std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"intl")
            owner_.RegionalSettingsChanged();
        break;
    case WM_CLOSE:
        // Closing the window ends the program; destroying it from the program does not.
        PostQuitMessage(0);
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}
