// The behaviour contract (tests/contract/) on the Windows window: typing, pastes and keys through
// the window's message loop, the real error box.
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "contract/Tables.h"
#include "win32/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace dentaku::contract;
using dentaku::win32::WideFromUtf8;

HWND ControlOf(const dentaku::layout::Control& control) {
    const std::vector<HWND> controls = {Form1->Edit1,   Form1->Button1, Form1->Button2,
                                        Form1->Button3, Form1->Button4, Form1->Button5,
                                        Form1->Button6};
    for (std::size_t i = 0; i < dentaku::layout::kForm1.controls.size(); ++i)
        if (dentaku::layout::kForm1.controls[i].name == control.name)
            return controls[i];
    return nullptr;
}

// Clicks into the entry box and selects its whole text, as a user about to type over it does.
void ClickIntoTheEntry() {
    SetFocus(Form1->Edit1);
    SendMessageW(Form1->Edit1, EM_SETSEL, 0, -1);
}

// The virtual key and modifiers of a row's `press` ("shift+Tab", "KP_Enter", "ctrl+z",
// "a", ...).
struct Press {
    WORD virtualKey;
    KeyModifiers modifiers;
};

Press PressOf(std::string_view press) {
    KeyModifiers modifiers;
    modifiers.shift = press.starts_with("shift+");
    modifiers.alt = press.starts_with("alt+");
    modifiers.ctrl = press.starts_with("ctrl+");
    const std::string_view name = press.substr(press.find('+') + 1);
    const std::pair<std::string_view, WORD> named[] = {
        {"Tab", VK_TAB},     {"Return", VK_RETURN}, {"KP_Enter", VK_RETURN},
        {"space", VK_SPACE}, {"Escape", VK_ESCAPE}, {"Left", VK_LEFT},
        {"Right", VK_RIGHT}, {"Up", VK_UP},         {"Down", VK_DOWN},
    };
    for (const auto& [keyName, virtualKey] : named) {
        if (name == keyName) {
            modifiers.extended = name == "KP_Enter" || virtualKey == VK_LEFT ||
                                 virtualKey == VK_RIGHT || virtualKey == VK_UP ||
                                 virtualKey == VK_DOWN;
            return {virtualKey, modifiers};
        }
    }
    // A letter's or a digit's virtual key is its upper-case character.
    const char c = name.front();
    return {static_cast<WORD>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c), modifiers};
}

class KeyScenarioTest : public WindowTest, public testing::WithParamInterface<KeyScenario> {
protected:
    // A row's locale is the user's regional settings as the application starts: its decimal
    // separator, which is what the application reads of them; the fixture puts the one before
    // back after the row, also when it fails.
    void SetUp() override {
        const std::string_view locale = GetParam().locale;
        if (!locale.empty()) {
            wchar_t separator[8] = {};
            ASSERT_GT(GetLocaleInfoEx(WideFromUtf8(locale).c_str(), LOCALE_SDECIMAL, separator, 8),
                      0)
                << "no locale " << locale;
            regional_ = std::make_unique<RegionalDecimalSeparator>(separator);
            ASSERT_TRUE(regional_->Set());
        }
        WindowTest::SetUp();
    }

    void Run(const Step& step) {
        switch (step.kind) {
        case StepKind::Type:
            ClickIntoTheEntry();
            if (step.text.empty())
                SendMessageW(Form1->Edit1, WM_CLEAR, 0, 0);
            else
                TypeText(form, WideFromUtf8(step.text));
            break;
        case StepKind::Paste:
            ClickIntoTheEntry();
            Paste(form, WideFromUtf8(step.text));
            break;
        case StepKind::Key: {
            const HWND key = ControlOf(ControlWithCaption(step.text));
            // A click gives a key the focus, then presses it.
            SetFocus(key);
            Click(form, key);
            break;
        }
        case StepKind::Copy:
            Copy(form, WideFromUtf8(step.text));
            break;
        case StepKind::CopyNoText:
            CopyNoText(form);
            break;
        case StepKind::Press: {
            const Press press = PressOf(step.text);
            TypeKey(form, press.virtualKey, press.modifiers);
            break;
        }
        }
    }

private:
    std::unique_ptr<RegionalDecimalSeparator> regional_;
};

TEST_P(KeyScenarioTest, OnTheWindowsWindow) {
    const KeyScenario& row = GetParam();
    ErrorBoxWatcher boxes;
    for (const std::string_view step : row.steps)
        Run(ParseStep(step));

    EXPECT_EQ(Entry(), WideFromUtf8(row.entry));
    std::vector<std::wstring> shown;
    for (const ErrorBoxWatcher::Box& box : boxes.Boxes())
        shown.push_back(box.text);
    std::vector<std::wstring> expected;
    for (const std::string_view report : row.reports)
        expected.push_back(WideFromUtf8(report));
    EXPECT_EQ(shown, expected);
    if (!row.focus.empty()) {
        EXPECT_EQ(GetFocus(), ControlOf(ControlWithCaption(row.focus)));
    }
}

INSTANTIATE_TEST_SUITE_P(Contract, KeyScenarioTest, testing::ValuesIn(kKeyScenarios),
                         [](const testing::TestParamInfo<KeyScenario>& info) {
                             return std::string(info.param.testName);
                         });

class KeyboardTest : public WindowTest, public testing::WithParamInterface<KeyboardRow> {
protected:
    // Windows' message box takes the focus only on its buttons, so Tab never reaches its text
    // there (Windows copies the whole box with Ctrl+C instead, Wine 8 not at all).
    void SetUp() override {
        const KeyboardRow& row = GetParam();
        if (row.opensReport && std::any_of(row.then.begin(), row.then.end(), [](auto action) {
                return PressOf(action).virtualKey == VK_TAB;
            }))
            GTEST_SKIP() << "a message box's text is no stop of Tab";
        WindowTest::SetUp();
    }

    // Does one of a row's actions in the window: a key where the focus is, or another window
    // made active and then this one again.
    void Act(std::string_view action) {
        if (action == "switch windows") {
            EXPECT_TRUE(SwitchWindows(form)) << "another window did not become active";
            return;
        }
        const Press press = PressOf(action);
        TypeKey(form, press.virtualKey, press.modifiers);
    }

    // Does one of a row's actions in the error box, for its own message loop to handle: a key
    // where its focus is, a click on OK or on its close box.
    static void ActInTheReport(std::string_view action, HWND box) {
        if (action == "click OK") {
            const HWND ok = GetDlgItem(box, IDOK);
            PostMessageW(ok, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
            PostMessageW(ok, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        } else if (action == "close box") {
            PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else {
            const Press press = PressOf(action);
            PostKey(press.virtualKey, press.modifiers);
        }
    }
};

TEST_P(KeyboardTest, OnTheWindowsWindow) {
    const KeyboardRow& row = GetParam();
    Type(WideFromUtf8(row.entry));
    SetFocus(ControlOf(ControlNamed(row.focus)));
    ProcessMessages(form);
    ClickWatcher clicks;

    // The row's press and what follows it, each done by whoever runs next: this test, or, while
    // the press that brought the error report waits for it to close, the report's driver.
    std::vector<std::string_view> actions{row.press};
    actions.insert(actions.end(), row.then.begin(), row.then.end());
    std::size_t next = 0;
    const ReportDriver report([&](HWND box) {
        if (next == actions.size())
            return false;
        ActInTheReport(actions[next++], box);
        return true;
    });
    while (next < actions.size())
        Act(actions[next++]);

    EXPECT_EQ(report.BoxesSeen(), row.opensReport ? 1 : 0);
    if (row.focusAfter.starts_with("report.")) {
        EXPECT_EQ(report.FocusInTheReport(), row.focusAfter);
    } else {
        EXPECT_EQ(report.FocusInTheReport(), "") << "the report was left open";
        EXPECT_TRUE(AwaitActivation(form)) << "the window was not activated again";
        EXPECT_EQ(GetFocus(), ControlOf(ControlNamed(row.focusAfter)));
    }
    const std::vector<HWND> pressed = row.pressed.empty()
                                          ? std::vector<HWND>{}
                                          : std::vector<HWND>{ControlOf(ControlNamed(row.pressed))};
    // The report's OK is clicked too, and is no key of the window.
    const std::vector<HWND> keys = ControlsInTabOrder();
    std::vector<HWND> clicked;
    std::copy_if(
        clicks.Clicked().begin(), clicks.Clicked().end(), std::back_inserter(clicked),
        [&](HWND control) { return std::find(keys.begin(), keys.end(), control) != keys.end(); });
    EXPECT_EQ(clicked, pressed);
    if (row.pressed.empty() || row.opensReport) {
        EXPECT_EQ(Entry(), WideFromUtf8(row.entry));
    }
    if (row.selectsEntry) {
        EXPECT_EQ(SendMessageW(Form1->Edit1, EM_GETSEL, 0, 0),
                  MAKELRESULT(0, GetWindowTextLengthW(Form1->Edit1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Contract, KeyboardTest, testing::ValuesIn(kKeyboard),
                         [](const testing::TestParamInfo<KeyboardRow>& info) {
                             return std::string(info.param.testName);
                         });

} // namespace
