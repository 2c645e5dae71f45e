// Win32's floor for start-up time: a top-level window with the calculator's seven controls at
// their places and captions, and nothing else: no engine, no font choice, no icon, no manifest.
#include <windows.h>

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
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"Bare";
    if (RegisterClassW(&windowClass) == 0) {
        return 1;
    }
    HWND window = CreateWindowExW(0, L"Bare", L"Bare", WS_OVERLAPPEDWINDOW, 369, 107, 230, 169,
                                  nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }

    CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 24, 16,
                    177, 20, window, nullptr, instance, nullptr);
    struct Key {
        const wchar_t* caption;
        int left, top, width;
    };
    constexpr Key kKeys[] = {
        {L"＋", 24, 48, 33}, {L"＝", 120, 88, 81}, {L"－", 72, 48, 33},
        {L"×", 120, 48, 33}, {L"÷", 168, 48, 33},  {L"AC", 24, 88, 81},
    };
    for (const Key& key : kKeys) {
        CreateWindowExW(0, L"BUTTON", key.caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, key.left,
                        key.top, key.width, 33, window, nullptr, instance, nullptr);
    }

    ShowWindow(window, showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
