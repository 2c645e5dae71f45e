// The Windows window and application, driven in this process as a user would: the layout against
// the Designer file itself (StoredLayout.cpp reads it apart from the build, as the oracle), the
// error report, the decimal separator and the accessible names of the layout's description.
// What the keys do is the behaviour contract's (contract_test.cpp).
#include "StoredLayout.h"
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "win32/Text.h"
#include "win32/WideLayout.h"

#include "contract/Messages.h"
#include "layout/Unit1Layout.h"
#include "shell/KeyPress.h"

#include <gtest/gtest.h>

#include <initguid.h>
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string storedLayoutPath;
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

TEST_F(WindowTest, ShowsTheStoredLayoutAndFont) {
    const StoredLayout stored = ReadStoredLayout(storedLayoutPath);
    ASSERT_EQ(GetDpiForWindow(form), 96u) << "the stored layout is for 96 dots per inch";
    EXPECT_EQ(dentaku::win32::WindowText(form), stored.title);
    RECT outer;
    GetWindowRect(form, &outer);
    EXPECT_TRUE(SameRect(outer, stored.outer));

    const auto controls = ControlsInTabOrder();
    ASSERT_EQ(controls.size(), stored.controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const StoredControl& control = stored.controls[i];
        SCOPED_TRACE(dentaku::win32::Utf8FromWide(control.name));
        EXPECT_TRUE(SameRect(ClientRectOf(controls[i]), control.rect));
        EXPECT_EQ(dentaku::win32::WindowText(controls[i]), control.caption);
        wchar_t className[16] = {};
        GetClassNameW(controls[i], className, 16);
        EXPECT_STREQ(className, control.widgetClass == L"QLineEdit" ? L"Edit" : L"Button");

        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(controls[i], WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        // The stored family where it is installed, else the first of its fallbacks that is.
        const std::vector<std::wstring>& families = dentaku::win32::Form1Texts().fontFamilies;
        ASSERT_EQ(families.front(), stored.fontFamily);
        const auto chosen =
            std::find(families.begin(), families.end(), std::wstring(font.lfFaceName));
        ASSERT_NE(chosen, families.end()) << dentaku::win32::Utf8FromWide(font.lfFaceName);
        EXPECT_TRUE(Installed(*chosen) ||
                    std::none_of(families.begin(), families.end(), Installed));
        EXPECT_TRUE(std::none_of(families.begin(), chosen, Installed));
        EXPECT_EQ(font.lfHeight, -MulDiv(stored.fontPoints, 96, 72));
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
    }
    EXPECT_GE(SendMessageW(Form1->Edit1, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE)
        << "no limit of the box's own";
}

TEST_F(WindowTest, LayoutAndFontFollowTheWindowsDpi) {
    // What Windows sends when the window moves to a monitor of 144 dots per inch.
    constexpr int dpi = 144;
    const StoredLayout stored = ReadStoredLayout(storedLayoutPath);
    const auto scaled = [](LONG length) {
        return MulDiv(length, dpi, 96);
    };
    RECT suggested{stored.outer.left, stored.outer.top,
                   stored.outer.left + scaled(stored.outer.right - stored.outer.left),
                   stored.outer.top + scaled(stored.outer.bottom - stored.outer.top)};
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    ProcessMessages(form);

    RECT outer;
    GetWindowRect(form, &outer);
    EXPECT_TRUE(SameRect(outer, suggested));
    const auto controls = ControlsInTabOrder();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const RECT& rect = stored.controls[i].rect;
        EXPECT_TRUE(SameRect(ClientRectOf(controls[i]),
                             {scaled(rect.left), scaled(rect.top),
                              scaled(rect.left) + scaled(rect.right - rect.left),
                              scaled(rect.top) + scaled(rect.bottom - rect.top)}))
            << "control " << i;
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(controls[i], WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight, -MulDiv(stored.fontPoints, dpi, 72));
    }
}

TEST_F(WindowTest, ScrollBarsOnlyWhileTheClientAreaIsSmallerThanTheControls) {
    RECT client;
    const auto scrollBars = [&] {
        const LONG style = GetWindowLongW(form, GWL_STYLE);
        return std::pair<bool, bool>((style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0);
    };
    EXPECT_EQ(scrollBars(), std::make_pair(false, false));

    // The client area just too narrow, then just too low, for the controls' 201 x 121.
    RECT frame{0, 0, 200, 200};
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
    ASSERT_GT(client.right, 201);
    EXPECT_EQ(scrollBars(), std::make_pair(false, false));
    const StoredLayout stored = ReadStoredLayout(storedLayoutPath);
    EXPECT_TRUE(SameRect(ClientRectOf(Form1->Edit1), stored.controls.front().rect))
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
    const bool underWine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return underWine ? std::size_t{1} << 14 : std::size_t{1} << 20;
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

// Every front end gives its controls the accessible names of the layout's description, which
// the generator's test checks against the stored layout.
TEST_F(WindowTest, ControlsHaveTheDescribedAccessibleNames) {
    const auto& stored = dentaku::layout::kForm1.controls;
    const auto controls = ControlsInTabOrder();
    ASSERT_EQ(controls.size(), stored.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(stored[i].name);
        IAccessible* accessible = nullptr;
        ASSERT_EQ(AccessibleObjectFromWindow(controls[i], static_cast<DWORD>(OBJID_CLIENT),
                                             IID_IAccessible,
                                             reinterpret_cast<void**>(&accessible)),
                  S_OK);
        VARIANT self;
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        EXPECT_EQ(accessible->get_accName(self, &name), S_OK);
        EXPECT_EQ(std::wstring(name ? name : L""),
                  dentaku::win32::WideFromUtf8(stored[i].accessibleName));
        SysFreeString(name);
        IAccessible* standard = nullptr;
        ASSERT_EQ(CreateStdAccessibleObject(controls[i], static_cast<LONG>(OBJID_CLIENT),
                                            IID_IAccessible, reinterpret_cast<void**>(&standard)),
                  S_OK);
        VARIANT role{}, standardRole{};
        accessible->get_accRole(self, &role);
        standard->get_accRole(self, &standardRole);
        EXPECT_EQ(role.lVal, standardRole.lVal) << "the rest is the standard object's";
        standard->Release();
        accessible->Release();
    }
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
    if (argc >= 3) {
        storedLayoutPath = argv[1];
        programPath = argv[2];
    }
    return RUN_ALL_TESTS();
}
