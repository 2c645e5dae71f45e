// The behaviour contract (tests/contract/) on the Windows window: typing, pastes and keys through
// the window's message loop, the real error box.
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "contract/Tables.h"
#include "win32/Text.h"

#include <gtest/gtest.h>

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

class KeyboardTest : public WindowTest, public testing::WithParamInterface<KeyboardRow> {};

TEST_P(KeyboardTest, OnTheWindowsWindow) {
    const KeyboardRow& row = GetParam();
    Type(WideFromUtf8(row.entry));
    SetFocus(ControlOf(ControlNamed(row.focus)));
    ProcessMessages(form);
    ErrorBoxWatcher boxes;
    ClickWatcher clicks;

    const Press press = PressOf(row.press);
    TypeKey(form, press.virtualKey, press.modifiers);

    EXPECT_EQ(GetFocus(), ControlOf(ControlNamed(row.focusAfter)));
    const std::vector<HWND> pressed = row.pressed.empty()
                                          ? std::vector<HWND>{}
                                          : std::vector<HWND>{ControlOf(ControlNamed(row.pressed))};
    EXPECT_EQ(clicks.Clicked(), pressed);
    if (row.pressed.empty()) {
        EXPECT_EQ(Entry(), WideFromUtf8(row.entry));
    }
    if (row.selectsEntry) {
        EXPECT_EQ(SendMessageW(Form1->Edit1, EM_GETSEL, 0, 0),
                  MAKELRESULT(0, GetWindowTextLengthW(Form1->Edit1)));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Contract, KeyboardTest, testing::ValuesIn(kKeyboard),
                         [](const testing::TestParamInfo<KeyboardRow>& info) {
                             return std::string(info.param.testName);
                         });

} // namespace
