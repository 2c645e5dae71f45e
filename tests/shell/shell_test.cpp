#include "contract/Messages.h"
#include "shell/ApplicationTitle.h"
#include "shell/ClickHandlers.h"
#include "shell/DecimalSeparator.h"
#include "shell/FailureGuard.h"
#include "shell/FirstLine.h"
#include "shell/KeyPress.h"
#include "shell/ReportText.h"
#include "shell/RunProgram.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dentaku::shell {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

struct ReportCase {
    std::string_view message;
    std::string_view text;
};

const ReportCase kReports[] = {
    {"Done.", "Done."},
    {"f(x)", "f(x)"},
    {"abc ", "abc "},
    {"a-", "a-"},
    {"a/", "a/."},
    {"why?", "why?."},
    {"café", "café."},
    {"", ""},
    // A NUL is a character like any other: the text goes on after it.
    {"'1\0"
     "2' x"sv,
     "'1\0"
     "2' x."sv},
};

TEST(ReportTextTest, AppendsADotAfterACharacterSortingAfterIt) {
    for (const ReportCase& c : kReports)
        EXPECT_EQ(ReportText(c.message), c.text) << c.message;
    for (const std::string& message : {contract::Overflow(), contract::NotANumber("1")})
        EXPECT_EQ(ReportText(message), contract::Report(message));
}

std::u16string AsciiLowerCase(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& c : lower)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return lower;
}

struct TitleCase {
    std::u16string_view fileName;
    std::u16string_view title;
};

const TitleCase kTitles[] = {
    {u"MyCalc.EXE", u"Mycalc"},
    {u"Dentaku.exe", u"Dentaku"},
    {u"tool.backup.exe", u"tool"},
    {u"dentaku", u"dentaku"},
    {u".hidden", u""},
    {u"", u""},
    // The first character keeps its case even where it takes two UTF-16 units.
    {u"\U0001D400BC.exe", u"\U0001D400bc"},
};

TEST(ApplicationTitleTest, NameUpToTheFirstDotWithAllButTheFirstLowerCased) {
    for (const TitleCase& c : kTitles)
        EXPECT_EQ(ApplicationTitle(c.fileName, AsciiLowerCase), c.title);
}

struct SeparatorCase {
    std::u16string_view locale;
    char separator;
};

const SeparatorCase kSeparators[] = {
    {u",", ','},
    {u".", '.'},
    {u"'", '\''},
    // Nothing, several characters, a NUL and characters beyond ASCII cannot be one byte of the
    // entry text.
    {u"", '.'},
    {u",,", '.'},
    {std::u16string_view(u"\0", 1), '.'},
    {u"\u066B", '.'}, // Arabic decimal separator
    {u"\u00B7", '.'}, // middle dot, two bytes in UTF-8
    {u"\U0001D7CE", '.'},
};

TEST(DecimalSeparatorTest, OneAsciiCharacterOrElseADot) {
    for (const SeparatorCase& c : kSeparators)
        EXPECT_EQ(DecimalSeparatorOf(c.locale), c.separator)
            << "locale separator of " << c.locale.size() << " UTF-16 units";
}

struct FirstLineCase {
    std::string_view pasted;
    std::string_view kept;
};

const FirstLineCase kFirstLines[] = {
    {"12", "12"},
    {"12\n", "12"},
    {"12\r\n34", "12"},
    {"12\r34", "12"},
    {"12\xE2\x80\xA8"
     "34",
     "12"}, // line separator
    {"12\xE2\x80\xA9"
     "34",
     "12"}, // paragraph separator
    {"\n12", ""},
    {"", ""},
    // Everything else stays: tabs, control characters, markup, full-width digits, and the other
    // characters whose UTF-8 begins with E2 80.
    {"1\t2 <b>\x01\xEF\xBC\x99", "1\t2 <b>\x01\xEF\xBC\x99"},
    {"\xE2\x80\xA6\xE2\x80\xAF", "\xE2\x80\xA6\xE2\x80\xAF"},
    {std::string_view("1\0"
                      "2\n3",
                      5),
     std::string_view("1\0"
                      "2",
                      3)},
};

TEST(FirstLineTest, KeepsTheTextUpToTheFirstLineBreak) {
    for (const FirstLineCase& c : kFirstLines)
        EXPECT_EQ(FirstLine(c.pasted), c.kept) << c.pasted;
}

TEST(FailureGuardTest, RunsTheActionOrReportsWhatItThrew) {
    std::vector<std::string> reports;
    const auto report = [&](const Exception& failure) {
        reports.push_back(failure.Message());
    };
    int runs = 0;
    // The entry's text, NUL and all, is in the message, which reaches the report whole.
    const std::string withNul = "1\0"
                                "2"s;
    EXPECT_TRUE(RunGuarded([&] { ++runs; }, report));
    EXPECT_FALSE(RunGuarded([] { throw EOverflow(); }, report));
    EXPECT_FALSE(RunGuarded([&] { throw EConvertError(withNul); }, report));
    EXPECT_FALSE(RunGuarded([] { throw std::bad_alloc(); }, report));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(reports,
              (std::vector<std::string>{contract::Overflow(), contract::NotANumber(withNul),
                                        std::bad_alloc().what()}));
}

// A click runs the key of the handler that the stored layout binds to it; the entry box's click,
// and a name that is no control or no handler, run none.
TEST(ClickHandlersTest, EachKeyRunsTheKeyOfItsHandler) {
    const std::vector<std::pair<std::string_view, std::optional<Key>>> clicks = {
        {"Edit1", std::nullopt},    {"Button1", Key::Plus},  {"Button2", Key::Equals},
        {"Button3", Key::Minus},    {"Button4", Key::Times}, {"Button5", Key::Divide},
        {"Button6", Key::AllClear}, {"Form1", std::nullopt}, {"Button7", std::nullopt},
        {"", std::nullopt}};
    for (const auto& [control, key] : clicks)
        EXPECT_EQ(ClickKey(control), key) << control;
    EXPECT_EQ(HandlerKey("Button3Click"), Key::Minus);
    EXPECT_EQ(HandlerKey("Button3"), std::nullopt);
}

// Keeps the messages it is asked to show.
class RecordingOwner : public FormOwner {
public:
    explicit RecordingOwner(char separator = '.') : separator_(separator) {}

    void ShowException(const Exception& failure) override { reports.push_back(failure.Message()); }
    char DecimalSeparator() const override { return separator_; }

    std::vector<std::string> reports;

private:
    char separator_;
};

TEST(PressKeyTest, GivesTheNewEntryTextWithTheOwnersSeparator) {
    Calculator calculator;
    RecordingOwner owner(',');
    EXPECT_EQ(PressKey(calculator, Key::Plus, "1,5", owner), "");
    EXPECT_EQ(PressKey(calculator, Key::Equals, "1", owner), "2,5");
    EXPECT_TRUE(owner.reports.empty());
}

// Stands in for an application whose window cannot be created.
template <class Failure> class FailingApplication {
public:
    void Initialize() { steps.emplace_back("initialise"); }
    template <class Form> void CreateForm(Form*& form) {
        steps.emplace_back("create");
        form = nullptr;
        throw Failure();
    }
    void Run() { steps.emplace_back("run"); }
    void ShowException(const Exception& failure) { reports.push_back(failure.Message()); }

    std::vector<std::string> steps;
    std::vector<std::string> reports;
};

struct MissingLayout : Exception {
    MissingLayout() : Exception("TForm1 リソースが見つかりません") {}
};

TEST(RunProgramTest, AFailedCreationIsReportedAndEndsWithZero) {
    FailingApplication<MissingLayout> application;
    int* form = nullptr;
    EXPECT_EQ(RunProgram(application, form), 0);
    EXPECT_EQ(application.steps, (std::vector<std::string>{"initialise", "create"}));
    EXPECT_EQ(application.reports, std::vector<std::string>{"TForm1 リソースが見つかりません"});
}

TEST(RunProgramTest, OutOfMemoryWhileCreatingIsReportedAndEndsWithZero) {
    FailingApplication<std::bad_alloc> application;
    int* form = nullptr;
    EXPECT_EQ(RunProgram(application, form), 0);
    ASSERT_EQ(application.reports.size(), 1U);
    EXPECT_EQ(application.reports.front(), std::bad_alloc().what());
}

} // namespace
} // namespace dentaku::shell
