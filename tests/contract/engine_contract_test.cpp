// The behaviour contract on the engine, through the one dispatch point of a key: the entry box is
// a string, typing and pasting replace it, a report is the text the application would show. A
// row that edits inside the box (a caret, a selection, undo) is the box's to decide, and a row
// for a user's locale the platform's to read: both are skipped.
#include "contract/Tables.h"
#include "shell/ClickHandlers.h"
#include "shell/FirstLine.h"
#include "shell/KeyPress.h"
#include "shell/ReportText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace dentaku::contract {
namespace {

class EngineWindow : public shell::FormOwner {
public:
    void Run(const Step& step) {
        switch (step.kind) {
        case StepKind::Type:
            entry = step.text;
            break;
        case StepKind::Paste:
            entry = shell::FirstLine(step.text);
            break;
        case StepKind::Key: {
            const auto key = shell::ClickKey(ControlWithCaption(step.text).name);
            if (!key)
                throw std::logic_error("no handler runs the key " + std::string(step.text));
            if (const auto text = shell::PressKey(calculator_, *key, entry, *this))
                entry = *text;
            break;
        }
        case StepKind::Copy:
        case StepKind::CopyNoText:
        case StepKind::Press:
            ADD_FAILURE() << "the engine has no entry box to edit in";
            break;
        }
    }

    void ShowException(const Exception& failure) override {
        reports.push_back(shell::ReportText(failure.Message()));
    }
    char DecimalSeparator() const override { return '.'; }

    std::string entry;
    std::vector<std::string> reports;

private:
    Calculator calculator_;
};

class KeyScenarioTest : public testing::TestWithParam<KeyScenario> {};

TEST_P(KeyScenarioTest, OnTheEngine) {
    const KeyScenario& row = GetParam();
    if (EditsInTheBox(row))
        GTEST_SKIP() << "the entry box's own editing (its caret, selection, clipboard and undo): "
                        "the engine has no box";
    if (!row.locale.empty())
        GTEST_SKIP() << "the separator of the locale " << row.locale
                     << ": a platform reads it, the engine has none";
    EngineWindow window;
    for (const std::string_view step : row.steps)
        window.Run(ParseStep(step));
    EXPECT_EQ(window.entry, row.entry);
    EXPECT_EQ(window.reports, std::vector<std::string>(row.reports.begin(), row.reports.end()));
}

INSTANTIATE_TEST_SUITE_P(Contract, KeyScenarioTest, testing::ValuesIn(kKeyScenarios),
                         [](const testing::TestParamInfo<KeyScenario>& info) {
                             return std::string(info.param.testName);
                         });

} // namespace
} // namespace dentaku::contract
