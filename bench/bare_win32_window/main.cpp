// Win32's floors for start-up time: a top-level window with the calculator's seven controls at
// their stored places and captions, and nothing else: no engine, no icon, no COM, no DPI scaling.
// Built twice: bare_win32_window without a manifest or font, and bare_win32_window_themed
// (THEMED_FLOOR) with Dentaku.exe's manifest, which asks for common controls 6, and its font,
// chosen as the program chooses it.
#include "win32/WideLayout.h"

#include <layout/Unit1Layout.h>

#include <windows.h>

#include <cstddef>

#ifdef THEMED_FLOOR
#include "win32/Dpi.h"
#endif

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    const dentaku::layout::Window& form = dentaku::layout::kForm1;
    const dentaku::win32::WideLayout& texts = dentaku::win32::Form1Texts();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = texts.windowClass.c_str();
    if (RegisterClassW(&windowClass) == 0) {
        return 1;
    }
    HWND window = CreateWindowExW(
        0, texts.windowClass.c_str(), texts.title.c_str(), WS_OVERLAPPEDWINDOW, form.outer.left,
        form.outer.top, form.outer.width, form.outer.height, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
#ifdef THEMED_FLOOR
    // At 96 dots per inch, the scale the program starts at under Wine.
    const auto font =
        dentaku::win32::WindowFont(dentaku::win32::FirstInstalledFamily(texts.fontFamilies),
                                   form.font.points, USER_DEFAULT_SCREEN_DPI);
#endif

    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const dentaku::layout::Control& control = form.controls[i];
        const bool isEdit = control.kind == dentaku::layout::ControlKind::Edit;
        const HWND child =
            CreateWindowExW(isEdit ? WS_EX_CLIENTEDGE : 0, isEdit ? L"EDIT" : L"BUTTON",
                            texts.controls[i].caption.c_str(),
                            WS_CHILD | WS_VISIBLE | (isEdit ? ES_AUTOHSCROLL : BS_PUSHBUTTON),
                            control.rect.left, control.rect.top, control.rect.width,
                            control.rect.height, window, nullptr, instance, nullptr);
        if (child == nullptr) {
            return 1;
        }
#ifdef THEMED_FLOOR
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
#endif
    }

    ShowWindow(window, showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
