// The Windows program started on a scaled screen (125 %, 150 % and 200 %): the window, its font
// and every control are at the screen's scale from the first frame, against the window table
// (tests/contract/window.json), and nothing is cut off. The screen's scale is read once, as a
// program starts, so each is a new process of this test program, started with the screen's
// dots per inch set for it and reading its own window from inside.
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "win32/Text.h"

#include "contract/WindowTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using dentaku::contract::kWindow;

// Set for the process that checks the window (StartedOnTheScreen): the dots per inch it must find,
// and the file it writes once it has checked the window, so that a process that ran no test (a
// filter that matches nothing) does not pass for one that checked.
constexpr const wchar_t* kDpiVariable = L"DENTAKU_TEST_SCREEN_DPI";
constexpr const wchar_t* kCheckedVariable = L"DENTAKU_TEST_SCREEN_CHECKED";

int Scaled(int length, UINT dpi) {
    return MulDiv(length, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

RECT ScaledRect(const dentaku::contract::Area& area, UINT dpi) {
    const int left = Scaled(area.left, dpi);
    const int top = Scaled(area.top, dpi);
    return {left, top, left + Scaled(area.width, dpi), top + Scaled(area.height, dpi)};
}

std::string Describe(const RECT& rect) {
    std::ostringstream text;
    text << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom
         << ')';
    return text.str();
}

// The window, its font and each control at `dpi` dots per inch, with the caption's text whole
// inside each control.
void ExpectAtScale(HWND form, const std::vector<HWND>& controls, UINT dpi) {
    EXPECT_EQ(GetDpiForWindow(form), dpi);
    RECT outer;
    GetWindowRect(form, &outer);
    EXPECT_EQ(outer.right - outer.left, Scaled(kWindow.outer.width, dpi));
    EXPECT_EQ(outer.bottom - outer.top, Scaled(kWindow.outer.height, dpi));
    RECT client;
    GetClientRect(form, &client);
    const LONG style = GetWindowLongW(form, GWL_STYLE);
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), 0)
        << "the window scrolls: its controls are cut off";

    ASSERT_EQ(controls.size(), kWindow.controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const dentaku::contract::WindowControl& control = kWindow.controls[i];
        SCOPED_TRACE(control.name);
        RECT rect;
        GetWindowRect(controls[i], &rect);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(Describe(rect), Describe(ScaledRect(control.rect, dpi)));
        RECT inside;
        EXPECT_TRUE(IntersectRect(&inside, &rect, &client) && EqualRect(&inside, &rect))
            << Describe(rect) << " is not inside the client area " << Describe(client);

        const auto font = reinterpret_cast<HFONT>(SendMessageW(controls[i], WM_GETFONT, 0, 0));
        LOGFONTW logical{};
        GetObjectW(font, sizeof logical, &logical);
        EXPECT_EQ(logical.lfHeight, -MulDiv(kWindow.font.points, static_cast<int>(dpi), 72));

        // The caption's text as drawn in the control's font, and a line of the box's, fit inside.
        const HDC dc = GetDC(controls[i]);
        const HGDIOBJ before = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        const std::wstring caption = dentaku::win32::WindowText(controls[i]);
        SIZE text{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
        SelectObject(dc, before);
        ReleaseDC(controls[i], dc);
        RECT controlClient;
        GetClientRect(controls[i], &controlClient);
        EXPECT_LE(metrics.tmHeight, controlClient.bottom) << "a line of text is cut off";
        EXPECT_LE(text.cx, controlClient.right) << "the caption is cut off";
    }
}

// The program in this process, on the screen it started on: as created (invisible, as the
// application shows it: what its first frame shows) and shown. It runs only in the processes that
// ScaledScreen starts, which set the screen's dots per inch and ask for the disabled tests.
TEST(StartedOnTheScreen, DISABLED_WindowFontAndControlsAreAtItsScale) {
    const wchar_t* wanted = _wgetenv(kDpiVariable);
    ASSERT_NE(wanted, nullptr) << "started by ScaledScreen only, with the screen's dots per inch";
    const auto dpi = static_cast<UINT>(std::wcstoul(wanted, nullptr, 10));
    // Aware of each screen's scale, as Dentaku.exe's manifest declares it; under Wine (8) every
    // program is.
    ASSERT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
    TApplication application;
    application.Initialize();
    application.CreateForm(Form1);
    const HWND form = Form1->Handle();
    const std::vector<HWND> controls = {Form1->Edit1,   Form1->Button1, Form1->Button2,
                                        Form1->Button3, Form1->Button4, Form1->Button5,
                                        Form1->Button6};
    {
        SCOPED_TRACE("as created, before its first frame");
        ExpectAtScale(form, controls, dpi);
    }
    ShowWindow(form, SW_SHOWNORMAL);
    ProcessMessages(form);
    {
        SCOPED_TRACE("shown");
        ExpectAtScale(form, controls, dpi);
    }
    if (const wchar_t* checked = _wgetenv(kCheckedVariable))
        CloseHandle(CreateFileW(checked, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    Form1 = nullptr;
}

class ScaledScreen : public testing::TestWithParam<DWORD> {};

TEST_P(ScaledScreen, StartsWithTheWindowAtItsScale) {
    if (!UnderWine())
        GTEST_SKIP() << "Windows applies the screen's dots per inch at the next sign-in";
    const ScreenDpi screen(GetParam());
    ASSERT_TRUE(screen.Set());

    std::wstring program(MAX_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
    std::wstring commandLine =
        L"\"" + program +
        L"\" --gtest_also_run_disabled_tests "
        L"--gtest_filter=StartedOnTheScreen.DISABLED_WindowFontAndControlsAreAtItsScale";
    std::wstring folder(MAX_PATH, L'\0');
    folder.resize(GetTempPathW(MAX_PATH, folder.data()));
    const std::wstring checked = folder + L"dentaku-scaled-screen-" + std::to_wstring(GetParam());
    DeleteFileW(checked.c_str());
    SetEnvironmentVariableW(kDpiVariable, std::to_wstring(GetParam()).c_str());
    SetEnvironmentVariableW(kCheckedVariable, checked.c_str());
    // Its report goes where this program's does.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableW(kDpiVariable, nullptr);
    SetEnvironmentVariableW(kCheckedVariable, nullptr);
    ASSERT_TRUE(started);
    const DWORD waited = WaitForSingleObject(process.hProcess, 120000);
    if (waited != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ASSERT_EQ(waited, WAIT_OBJECT_0) << "the program did not end within two minutes";
    EXPECT_EQ(exitCode, 0u) << "the window at " << GetParam() << " dots per inch: see above";
    EXPECT_TRUE(DeleteFileW(checked.c_str()))
        << "the program at " << GetParam() << " dots per inch ran no check of its window";
}

INSTANTIATE_TEST_SUITE_P(Dpi, ScaledScreen, testing::Values(120, 144, 192));

} // namespace
