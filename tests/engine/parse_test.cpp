/*
 * Checks how text becomes a number: ParseEntryText gives a double, ParseExtended the wider
 * 64-bit-significand value. The cases separate three outcomes: a value, EConvertError for text
 * that is malformed or beyond the extended range, and EOverflow for a number that fits the
 * extended range but not a double. Both error messages are compared with the contract's wording.
 */
#include "contract/Messages.h"

#include <dentaku/engine.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace dentaku {
namespace {

std::string Repeat(char c, std::size_t count) {
    return std::string(count, c);
}

struct ValidCase {
    std::string text;
    double expected;
};

// An exponent mark without digits counts as exponent zero, and results too small for a double
// become zero with the sign kept, as "-1e-400" shows.
const ValidCase kValidCases[] = {
    {" 12 ", 12},
    {"+.5", 0.5},
    {"5.", 5},
    {"00012", 12},
    {".", 0.0},
    {"-0", -0.0},
    {"-.", -0.0},
    {"1e", 1},
    {"1E+", 1},
    {"1e-", 1},
    {"2.5e-3", 0.0025},
    {"1e0000000005", 100000},
    {"  -42.5E+1  ", -425},
    {"1e-400", 0.0},
    {"-1e-400", -0.0},
    {"1e-320", 1e-320},
    {"1e-4999", 0.0},
    {"0." + Repeat('0', 5100) + "1", 0.0},
    {"1" + Repeat('0', 300), 1e300},
    {"1.7976931348623157e308", DBL_MAX},
    // Read at extended precision, then rounded again to a double: the tail below the 64th bit
    // is lost first, leaving a tie that goes to even (a single rounding would give ...994).
    {"9007199254740993.00000000000000001", 9007199254740992.0},
};

TEST(ParseEntryTextTest, ReadsNumbers) {
    for (const ValidCase& c : kValidCases) {
        // Some texts run to thousands of characters, so failure output shows only the first 40.
        const std::string shown = c.text.substr(0, 40);
        const double value = ParseEntryText(c.text);
        EXPECT_EQ(value, c.expected) << shown;
        EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << shown;
    }
    EXPECT_EQ(std::fpclassify(ParseEntryText("1e-320")), FP_SUBNORMAL);
}

TEST(ParseEntryTextTest, RejectsTextsThatAreNotNumbers) {
    // "1e-5000" is refused although "1e-4999" reads as zero. 5000 ones with "e-4000" would be
    // about 1.1e999, but the digits alone already exceed the extended range. The last text is
    // given its length because a plain C string would end at the NUL.
    const std::string invalid[] = {
        "",
        " ",
        "+",
        "-",
        "e5",
        "--1",
        "+-1",
        "1 2",
        "1.2.3",
        "5e 5",
        "1,000",
        "0x10",
        "$10",
        "INF",
        "NAN",
        "\t1",
        "1\t",
        "１２",
        "1e4933",
        "1e4999",
        "1e5000",
        "1e-5000",
        Repeat('9', 4933),
        "12abc",
        "1e+-5",
        Repeat('1', 5000) + "e-4000",
        std::string("1\0"
                    "2",
                    3),
    };
    for (const std::string& text : invalid) {
        try {
            ParseEntryText(text);
            ADD_FAILURE() << "accepted: " << text.substr(0, 40);
        } catch (const EConvertError& error) {
            // The message must quote the whole text, including what follows an embedded NUL.
            EXPECT_EQ(error.Message(), contract::NotANumber(text));
        }
    }
}

TEST(ParseEntryTextTest, OverflowsBeyondTheDoubleRange) {
    // 4932 nines stay just below 1e4932 and so fit the extended range; one more nine makes the
    // text an EConvertError instead.
    for (const std::string& text :
         {std::string("1e400"), std::string("1e4932"), std::string("-1e309"), Repeat('9', 4932),
          std::string("1.79769313486232E308")}) {
        try {
            ParseEntryText(text);
            ADD_FAILURE() << "accepted: " << text.substr(0, 40);
        } catch (const EOverflow& error) {
            EXPECT_EQ(error.what(), contract::Overflow());
        }
    }
}

TEST(ParseEntryTextTest, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(ParseEntryText("1,5", ','), 1.5);
    EXPECT_EQ(ParseEntryText(",", ','), 0.0);
    EXPECT_THROW(ParseEntryText("1.5", ','), EConvertError);
    EXPECT_THROW(ParseEntryText("1,5"), EConvertError);
}

TEST(ParseExtendedTest, KeepsExtendedPrecisionAndRange) {
    // Exponent 0x3FFB is 16379 - 16383 = -4 and the significand stands for about 1.6, giving 1.6 /
    // 16 = 0.1. The final D comes from rounding the repeating C digits up.
    EXPECT_EQ(ParseExtended("0.1"), Extended::FromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD));
    EXPECT_EQ(ParseExtended("18446744073709551615"),
              Extended(std::uint64_t{18446744073709551615u}));
    EXPECT_EQ(ParseExtended("1e4932"), Extended::FromBits(0x7FFE, 0xD72CB2A95C7EF6CD));
    EXPECT_TRUE(ParseExtended("1e-4940").IsSubnormal());
    EXPECT_TRUE(ParseExtended("-0").IsNegative());
}

TEST(ParseEntryTextTest, HandlesLongTexts) {
    // Digits accumulate before the scale applies: past the extended range the text is invalid,
    // fraction or not.
    const std::string digits = Repeat('7', 100000);
    EXPECT_THROW(ParseEntryText(digits), EConvertError);
    EXPECT_THROW(ParseEntryText("0." + digits), EConvertError);
    EXPECT_EQ(ParseEntryText("0." + Repeat('7', 4000)), 0.7777777777777778);
    EXPECT_EQ(ParseEntryText(Repeat(' ', 100000) + "3" + Repeat(' ', 100000)), 3.0);
}

} // namespace
} // namespace dentaku
