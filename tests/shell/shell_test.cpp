#include <shell/ApplicationTitle.h>
#include <shell/KeyPress.h>
#include <shell/ReportText.h>
#include <shell/RunProgram.h>

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace dentaku::shell {
namespace {

struct ReportCase {
    const char* message;
    const char* text;
};

const ReportCase kReports[] = {
    {"浮動小数点数のオーバーフロー", "浮動小数点数のオーバーフロー."},
    {"Done.", "Done."},
    {"f(x)", "f(x)"},
    {"abc ", "abc "},
    {"a-", "a-"},
    {"a/", "a/."},
    {"why?", "why?."},
    {"café", "café."},
    {"", ""},
};

TEST(ReportTextTest, AppendsADotAfterACharacterSortingAfterIt) {
    for (const ReportCase& c : kReports)
        EXPECT_EQ(ReportText(c.message), c.text) << c.message;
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

TEST(KeyTableTest, ButtonsRunTheirKeys) {
    const std::vector<Key> keys = {ButtonKey(1), ButtonKey(2), ButtonKey(3),
                                   ButtonKey(4), ButtonKey(5), ButtonKey(6)};
    EXPECT_EQ(keys, (std::vector<Key>{Key::Plus, Key::Equals, Key::Minus, Key::Times, Key::Divide,
                                      Key::AllClear}));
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

TEST(PressKeyTest, AFailureIsReportedOnceAndTheEntryKeepsItsText) {
    Calculator calculator;
    RecordingOwner owner;
    PressKey(calculator, Key::Plus, "12", owner);
    EXPECT_EQ(PressKey(calculator, Key::Minus, "abc", owner), std::nullopt);
    EXPECT_EQ(owner.reports, std::vector<std::string>{"'abc' は浮動小数点数ではありません"});
    EXPECT_EQ(PressKey(calculator, Key::Equals, "30", owner), "42");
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
