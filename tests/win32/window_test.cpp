// The Windows window and application, driven in this process as a user would: the layout, the
// error report and what a screen reader reads of them against the window table
// (tests/contract/window.json, written apart from the stored layout), and the decimal separator.
// What the keys do is the behaviour contract's (contract_test.cpp).
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "win32/Text.h"
#include "win32/WideLayout.h"

#include "contract/Messages.h"
#include "contract/WindowTable.h"
#include "shell/KeyPress.h"

#include <gtest/gtest.h>

#include <initguid.h>
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using dentaku::contract::kWindow;
using dentaku::win32::WideFromUtf8;

std::string programPath;

int CALLBACK MarkFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool Installed(const std::wstring& family) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, &MarkFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

RECT ClientRectOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The error box's text for a text that is not a number.
std::wstring NotANumberReport(const std::wstring& text) {
    using namespace dentaku::contract;
    return dentaku::win32::WideFromUtf8(Report(NotANumber(dentaku::win32::Utf8FromWide(text))));
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT RectOf(const dentaku::contract::Area& area) {
    return {area.left, area.top, area.left + area.width, area.top + area.height};
}

// The table's roles as Microsoft Active Accessibility names them, and the role of a message
// box's text. A message box is a dialog: a screen reader reads the static text in it when it is
// activated. Wine's oleacc gives the standard objects of buttons, static texts and dialogs no
// role of their own (ROLE_SYSTEM_CLIENT, measured with Wine 8); Windows gives each its own. The
// edit box's is its own on both.
long MsaaRole(std::string_view role) {
    if (role == "entry")
        return ROLE_SYSTEM_TEXT;
    if (UnderWine())
        return ROLE_SYSTEM_CLIENT;
    if (role == "push button")
        return ROLE_SYSTEM_PUSHBUTTON;
    return role == "alert" ? ROLE_SYSTEM_DIALOG : 0;
}
long MsaaStaticTextRole() {
    return UnderWine() ? ROLE_SYSTEM_CLIENT : ROLE_SYSTEM_STATICTEXT;
}

TEST_F(WindowTest, ShowsTheTablesLayoutAndFont) {
    ASSERT_EQ(GetDpiForWindow(form), 96u) << "the table is for 96 dots per inch";
    EXPECT_EQ(dentaku::win32::WindowText(form), WideFromUtf8(kWindow.title));
    RECT outer;
    GetWindowRect(form, &outer);
    EXPECT_TRUE(SameRect(outer, RectOf(kWindow.outer)));

    const auto controls = ControlsInTabOrder();
    ASSERT_EQ(controls.size(), kWindow.controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const dentaku::contract::WindowControl& control = kWindow.controls[i];
        SCOPED_TRACE(control.name);
        EXPECT_TRUE(SameRect(ClientRectOf(controls[i]), RectOf(control.rect)));
        EXPECT_EQ(dentaku::win32::WindowText(controls[i]), WideFromUtf8(control.caption));
        wchar_t className[16] = {};
        GetClassNameW(controls[i], className, 16);
        EXPECT_STREQ(className, control.role == "entry" ? L"Edit" : L"Button");

        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(controls[i], WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        // The table's family where it is installed, else the first of its fallbacks that is.
        const std::vector<std::wstring>& families = dentaku::win32::Form1Texts().fontFamilies;
        ASSERT_EQ(families.front(), WideFromUtf8(kWindow.font.family));
        const auto chosen =
            std::find(families.begin(), families.end(), std::wstring(font.lfFaceName));
        ASSERT_NE(chosen, families.end()) << dentaku::win32::Utf8FromWide(font.lfFaceName);
        EXPECT_TRUE(Installed(*chosen) ||
                    std::none_of(families.begin(), families.end(), Installed));
        EXPECT_TRUE(std::none_of(families.begin(), chosen, Installed));
        EXPECT_EQ(font.lfHeight, -kWindow.font.pixels);
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
    }
    EXPECT_GE(SendMessageW(Form1->Edit1, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE)
        << "no limit of the box's own";
}

TEST_F(WindowTest, LayoutAndFontFollowTheWindowsDpi) {
    // What Windows sends when the window moves to a monitor of 144 dots per inch.
    constexpr int dpi = 144;
    const auto scaled = [](LONG length) {
        return MulDiv(length, dpi, 96);
    };
    const dentaku::contract::Area& stored = kWindow.outer;
    RECT suggested{stored.left, stored.top, stored.left + scaled(stored.width),
                   stored.top + scaled(stored.height)};
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    ProcessMessages(form);

    RECT outer;
    GetWindowRect(form, &outer);
    EXPECT_TRUE(SameRect(outer, suggested));
    const auto controls = ControlsInTabOrder();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const dentaku::contract::Area& rect = kWindow.controls[i].rect;
        EXPECT_TRUE(SameRect(ClientRectOf(controls[i]), {scaled(rect.left), scaled(rect.top),
                                                         scaled(rect.left) + scaled(rect.width),
                                                         scaled(rect.top) + scaled(rect.height)}))
            << "control " << i;
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(controls[i], WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight, -MulDiv(kWindow.font.points, dpi, 72));
    }
}

TEST_F(WindowTest, ScrollBarsOnlyWhileTheClientAreaIsSmallerThanTheControls) {
    RECT client;
    const auto scrollBars = [&] {
        const LONG style = GetWindowLongW(form, GWL_STYLE);
        return std::pair<bool, bool>((style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0);
    };
    EXPECT_EQ(scrollBars(), std::make_pair(false, false));

    // The client area just too narrow for the controls.
    RECT frame{0, 0, kWindow.controlsExtent.width - 1, 200};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
    SetWindowPos(form, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    ProcessMessages(form);
    EXPECT_TRUE(scrollBars().first);

    SendMessageW(form, WM_HSCROLL, SB_LINEDOWN, 0);
    ProcessMessages(form);
    EXPECT_LT(ClientRectOf(Form1->Edit1).left, 24 * 96 / USER_DEFAULT_SCREEN_DPI)
        << "scrolled to the right";

    SetWindowPos(form, nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
    ProcessMessages(form);
    GetClientRect(form, &client);
    ASSERT_GT(client.right, kWindow.controlsExtent.width);
    EXPECT_EQ(scrollBars(), std::make_pair(false, false));
    EXPECT_TRUE(SameRect(ClientRectOf(Form1->Edit1), RectOf(kWindow.controls.front().rect)))
        << "the controls stay at the top left";
}

// What a failing key reports, and what the window does then, is the behaviour contract's; the box
// itself is the system's message box with the application's title, an error icon and OK.
TEST_F(WindowTest, FailingKeyShowsTheSystemsErrorBox) {
    Type(L"abc");
    ErrorBoxWatcher boxes;
    Click(form, Form1->Button1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const ErrorBoxWatcher::Box& box = boxes.Boxes().front();
    EXPECT_EQ(box.text, NotANumberReport(L"abc"));
    EXPECT_EQ(box.title, application.Title());
    EXPECT_EQ(box.icon, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(box.buttons, 1);
}

TEST_F(WindowTest, OddCharactersReachTheBoxWhole) {
    using namespace std::string_literals;
    {
        // A message that holds a NUL, through the guard that a key runs in (the window's box
        // cannot hold a NUL, so the key is given the text): the message box shows the symbol for
        // null in its place, and the rest of the text.
        dentaku::Calculator calculator;
        ErrorBoxWatcher boxes;
        dentaku::shell::PressKey(calculator, dentaku::Key::Plus,
                                 "1\0"
                                 "2"s,
                                 application);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes().front().text, NotANumberReport(L"1\u24002"));
    }
    // Half of a surrogate pair, no character, typed into the box: the report quotes it as the
    // replacement character, and the box keeps it.
    const std::wstring lone = {L'5', L'\xD800'};
    SetFocus(Form1->Edit1);
    TypeText(form, lone);
    ErrorBoxWatcher boxes;
    Click(form, Form1->Button1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes().front().text, NotANumberReport(L"5\uFFFD"));
    EXPECT_EQ(Entry(), lone);
}

TEST_F(WindowTest, TitleIsTheExecutablesNameUpToItsFirstDot) {
    EXPECT_EQ(application.Title(), L"win32_window_test");
}

// A change of the regional settings is followed at once: 1,5 is read with a comma as the user's
// separator, 1.5 after the change back. (A user's separator from the start is the behaviour
// contract's.)
TEST_F(WindowTest, DecimalSeparatorFollowsTheRegionalSettings) {
    {
        const RegionalDecimalSeparator comma(L",");
        ASSERT_TRUE(comma.Set());
        SendMessageW(form, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
        Type(L"1,5");
        Click(form, Form1->Button1);
    }
    SendMessageW(form, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    Type(L"1.5");
    Click(form, Form1->Button2);
    EXPECT_EQ(Entry(), L"3") << "1,5 read before, 1.5 now";
}

// Wine's edit control takes time quadratic in the text's length to take a text (measured: 32 KiB
// in 4 s, 128 KiB in 45 s), so under Wine the text is 16 KiB; a megabyte on Windows itself.
std::size_t LongEntryLength() {
    return UnderWine() ? std::size_t{1} << 14 : std::size_t{1} << 20;
}

TEST_F(WindowTest, MegabyteEntryFailsEveryKeyAndLosesNothing) {
    const std::wstring text(LongEntryLength(), L'9');
    const std::wstring megabyte = text.substr(0, text.size() - 1) + L"x";
    for (HWND key : {Form1->Button1, Form1->Button3, Form1->Button4, Form1->Button5}) {
        Type(megabyte);
        ErrorBoxWatcher boxes;
        Click(form, key);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_TRUE(boxes.Boxes().front().text == NotANumberReport(megabyte));
        EXPECT_EQ(Entry(), megabyte);
    }
    Type(L"2");
    Click(form, Form1->Button1);
    Type(L"3");
    Click(form, Form1->Button2);
    EXPECT_EQ(Entry(), L"5");
}

// What a screen reader reads of each control, through the accessibility objects it asks the
// window for.
TEST_F(WindowTest, ScreenReaderReadsEachControlAsTheTableSays) {
    const auto controls = ControlsInTabOrder();
    ASSERT_EQ(controls.size(), kWindow.controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const dentaku::contract::WindowControl& control = kWindow.controls[i];
        SCOPED_TRACE(control.name);
        const AccessibleReading reading = ReadAccessible(controls[i]);
        EXPECT_EQ(reading.name, WideFromUtf8(control.accessibleName));
        EXPECT_EQ(reading.role, MsaaRole(control.role));
    }
}

// The error report of the table's steps, as a screen reader reads it when it shows.
TEST_F(WindowTest, ScreenReaderReadsTheErrorReportAsTheTableSays) {
    ErrorBoxWatcher boxes;
    for (const std::string_view step : kWindow.report.steps) {
        const std::string_view text = step.substr(step.find(' ') + 1);
        if (step.starts_with("type ")) {
            Type(WideFromUtf8(text));
            continue;
        }
        for (std::size_t i = 0; i < kWindow.controls.size(); ++i)
            if (kWindow.controls[i].caption == text)
                Click(form, ControlsInTabOrder()[i]);
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const ErrorBoxWatcher::Box& box = boxes.Boxes().front();
    EXPECT_EQ(box.accessible.role, MsaaRole(kWindow.report.role));
    EXPECT_EQ(box.accessible.name, box.title) << "the box is named by its caption";
    ASSERT_EQ(box.accessibleTexts.size(), 1u) << "one static text: the message";
    EXPECT_EQ(box.accessibleTexts.front().name, WideFromUtf8(kWindow.report.message));
    EXPECT_EQ(box.accessibleTexts.front().role, MsaaStaticTextRole());
}

TEST(ProgramTest, ExitCodeIsZeroWhenTheWindowIsClosed) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + dentaku::win32::WideFromUtf8(programPath) + L"\"";
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    WaitForInputIdle(process.hProcess, 30000);
    HWND window = nullptr;
    for (int attempt = 0; attempt < 300 && !window; ++attempt) {
        struct Search {
            DWORD processId;
            HWND found;
        } search{process.dwProcessId, nullptr};
        EnumWindows(
            [](HWND candidate, LPARAM parameter) -> BOOL {
                auto* search = reinterpret_cast<Search*>(parameter);
                DWORD owner = 0;
                GetWindowThreadProcessId(candidate, &owner);
                wchar_t className[16] = {};
                GetClassNameW(candidate, className, 16);
                if (owner == search->processId && std::wstring_view(className) == L"TForm1")
                    search->found = candidate;
                return search->found == nullptr;
            },
            reinterpret_cast<LPARAM>(&search));
        window = search.found;
        if (!window)
            Sleep(100);
    }
    ASSERT_NE(window, nullptr) << "Dentaku.exe shows its window";
    EXPECT_EQ(dentaku::win32::WindowText(window), L"Form1");
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc >= 2)
        programPath = argv[1];
    return RUN_ALL_TESTS();
}
