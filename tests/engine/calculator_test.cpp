#include <dentaku/engine.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

namespace dentaku {
namespace {

// Drives a calculator the way the window does: a number typed replaces the entry box, a key
// press hands it the box's text and writes back whatever text it returns. What the keys show for
// whole sequences is the behaviour contract's (tests/contract/); these tests look at the state.
class KeyPad {
public:
    // Tokens separated by spaces: + - * / = AC press keys, anything else is typed.
    void Run(const std::string& script) {
        std::istringstream tokens(script);
        std::string token;
        while (tokens >> token) {
            if (token == "+") {
                Press(Key::Plus);
            } else if (token == "-") {
                Press(Key::Minus);
            } else if (token == "*") {
                Press(Key::Times);
            } else if (token == "/") {
                Press(Key::Divide);
            } else if (token == "=") {
                Press(Key::Equals);
            } else if (token == "AC") {
                Press(Key::AllClear);
            } else {
                box = token;
            }
        }
    }

    void Press(Key key) {
        if (std::optional<std::string> text = calculator.Press(key, box)) {
            box = *text;
        }
    }

    Calculator calculator;
    std::string box;
};

// Every operation key under every pending operation, with a non-zero accumulator (6) and a zero
// one, folding the entry 2: the accumulator afterwards.
struct FoldCase {
    const char* setup;
    double plus, minus, times, divide;
};

const FoldCase kFolds[] = {
    {"6 +", 8, 8, 12, 3},    {"6 -", 4, 4, 12, 3}, {"6 *", 12, 12, 12, 3},
    {"6 /", 3, 3, 12, 3},    {"", 2, 2, 2, 2},     {"0 +", 2, 2, 2, 2},
    {"0 -", -2, -2, -2, -2}, {"0 *", 0, 0, 2, 0},  {"0 /", 0, 0, 0, 0},
};

TEST(CalculatorTest, EachKeyFoldsByThePendingOperation) {
    for (const FoldCase& f : kFolds) {
        const std::pair<Key, double> presses[] = {{Key::Plus, f.plus},
                                                  {Key::Minus, f.minus},
                                                  {Key::Times, f.times},
                                                  {Key::Divide, f.divide}};
        for (const auto& [key, accumulator] : presses) {
            KeyPad pad;
            pad.Run(f.setup);
            pad.calculator.Press(key, "2");
            EXPECT_EQ(pad.calculator.Accumulator(), accumulator)
                << f.setup << ", key " << static_cast<int>(key);
        }
    }
}

TEST(CalculatorTest, EqualsStoresNothing) {
    KeyPad pad;
    pad.Run("12 + 30 =");
    EXPECT_EQ(pad.calculator.Accumulator(), 12.0);
    EXPECT_EQ(pad.calculator.PendingOperation(), Operation::Add);
    pad.Run("*");
    EXPECT_EQ(pad.calculator.Accumulator(), 504.0);
    EXPECT_EQ(pad.calculator.PendingOperation(), Operation::Multiply);
    EXPECT_EQ(pad.box, "");
}

TEST(CalculatorTest, ZeroDivisorIsSkippedSilently) {
    for (const char* divisor : {"0", "-0", "1e-400"}) {
        KeyPad pad;
        pad.Run(std::string("8 / ") + divisor + " +");
        EXPECT_EQ(pad.calculator.Accumulator(), 8.0) << divisor;
        EXPECT_EQ(pad.calculator.PendingOperation(), Operation::Add) << divisor;
        EXPECT_EQ(pad.box, "") << divisor;
    }
}

TEST(CalculatorTest, FirstKeyStoresTheEntry) {
    for (const Key key : {Key::Plus, Key::Minus, Key::Times, Key::Divide}) {
        Calculator calculator;
        EXPECT_EQ(calculator.Press(key, "-2.5"), "");
        EXPECT_EQ(calculator.Accumulator(), -2.5);
    }
}

TEST(CalculatorTest, AllClearResetsWithoutReading) {
    KeyPad pad;
    pad.Run("7 * 6 /");
    EXPECT_EQ(pad.calculator.Press(Key::AllClear, "not a number"), "");
    EXPECT_EQ(pad.calculator.Accumulator(), 0.0);
    EXPECT_EQ(pad.calculator.PendingOperation(), Operation::None);
}

TEST(CalculatorTest, DecimalSeparatorAppliesToReadingAndShowing) {
    Calculator calculator;
    calculator.SetDecimalSeparator(',');
    calculator.Press(Key::Plus, "1,25");
    EXPECT_EQ(calculator.Press(Key::Equals, "2"), "3,25");
    EXPECT_THROW(calculator.Press(Key::Equals, "2.5"), EConvertError);
    calculator.Press(Key::AllClear, "");
    calculator.Press(Key::Minus, "1");
    EXPECT_EQ(calculator.Press(Key::Equals, "0,123456"), "0,87654");
}

struct FailingPress {
    const char* setup;
    Key key;
    const char* entry;
    bool overflow;
};

const FailingPress kFailingPresses[] = {
    {"", Key::Plus, "", false},
    {"", Key::Minus, "abc", false},
    {"5 +", Key::Times, "1.2.3", false},
    {"5 *", Key::Divide, "１", false},
    {"5 -", Key::Equals, "x", false},
    {"", Key::Plus, "1e400", true},
    {"1e308 +", Key::Times, "10", true},
    {"1e308 +", Key::Plus, "1e308", true},
    {"1e308 +", Key::Equals, "1e308", true},
    {"1e300 /", Key::Divide, "1e-300", true},
    {"1e300 /", Key::Equals, "1e-300", true},
    {"-1e308 -", Key::Minus, "1e308", true},
    {"-1e308 -", Key::Equals, "1e308", true},
    // The text of the largest double reads back beyond the double range.
    {"1.7976931348623157e308 -", Key::Minus, "0", true},
};

TEST(CalculatorTest, AFailingKeyChangesNothing) {
    for (const FailingPress& f : kFailingPresses) {
        KeyPad pad;
        pad.Run(f.setup);
        const double accumulator = pad.calculator.Accumulator();
        const Operation pending = pad.calculator.PendingOperation();
        if (f.overflow) {
            EXPECT_THROW(pad.calculator.Press(f.key, f.entry), EOverflow) << f.setup;
        } else {
            EXPECT_THROW(pad.calculator.Press(f.key, f.entry), EConvertError) << f.setup;
        }
        EXPECT_EQ(pad.calculator.Accumulator(), accumulator) << f.setup;
        EXPECT_EQ(pad.calculator.PendingOperation(), pending) << f.setup;
    }
}

} // namespace
} // namespace dentaku
