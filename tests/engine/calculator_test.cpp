/*
 * Presses keys on a Calculator with given entry texts and checks the accumulator, the pending
 * operation and the text each press returns. After() brings a calculator to a starting state, and
 * the tests then press the key they are about. Together they show which keys store a result, which
 * only show one, and how zero and the decimal separator are treated.
 */
#include <dentaku/engine.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>

namespace dentaku {
namespace {

// A key pressed with the entry box's text. What the keys show for whole sequences, and that a
// failing key changes nothing, is the behaviour contract's (tests/contract/); these tests look
// at the state the keys leave.
struct Press {
    Key key;
    const char* entry;
};

// Drops the texts the presses return, so it suits setup only; a press that throws ends the test.
Calculator After(std::initializer_list<Press> presses) {
    Calculator calculator;
    for (const Press& press : presses)
        calculator.Press(press.key, press.entry);
    return calculator;
}

// Every operation key under every pending operation, with a non-zero accumulator (6) and a zero
// one, folding the entry 2: the accumulator afterwards.
struct FoldCase {
    std::optional<Press> setup;
    double plus, minus, times, divide;
};

// With 6 stored, the Times and Divide keys give 12 and 3 whatever is pending, while Plus and Minus
// carry out the pending operation: after Minus, both give 6 - 2 = 4. A stored zero differs: after
// Minus all four keys give 0 - 2 = -2, and after Times only the Times key takes over the 2.
const FoldCase kFolds[] = {
    {Press{Key::Plus, "6"}, 8, 8, 12, 3},
    {Press{Key::Minus, "6"}, 4, 4, 12, 3},
    {Press{Key::Times, "6"}, 12, 12, 12, 3},
    {Press{Key::Divide, "6"}, 3, 3, 12, 3},
    {std::nullopt, 2, 2, 2, 2},
    {Press{Key::Plus, "0"}, 2, 2, 2, 2},
    {Press{Key::Minus, "0"}, -2, -2, -2, -2},
    {Press{Key::Times, "0"}, 0, 0, 2, 0},
    {Press{Key::Divide, "0"}, 0, 0, 0, 0},
};

TEST(CalculatorTest, EachKeyFoldsByThePendingOperation) {
    for (const FoldCase& f : kFolds) {
        const std::pair<Key, double> presses[] = {{Key::Plus, f.plus},
                                                  {Key::Minus, f.minus},
                                                  {Key::Times, f.times},
                                                  {Key::Divide, f.divide}};
        for (const auto& [key, accumulator] : presses) {
            // A new calculator for each key, since the previous press has changed both the
            // accumulator and the pending operation.
            Calculator calculator;
            if (f.setup)
                calculator.Press(f.setup->key, f.setup->entry);
            calculator.Press(key, "2");
            EXPECT_EQ(calculator.Accumulator(), accumulator)
                << (f.setup ? f.setup->entry : "nothing") << " first, key "
                << static_cast<int>(key);
        }
    }
}

TEST(CalculatorTest, EqualsStoresNothing) {
    Calculator calculator = After({{Key::Plus, "12"}});
    EXPECT_EQ(calculator.Press(Key::Equals, "30"), "42");
    EXPECT_EQ(calculator.Accumulator(), 12.0);
    EXPECT_EQ(calculator.PendingOperation(), Operation::Add);
    // Works on the stored 12, not on the 42 just shown: 12 * 42 = 504. Had Equals stored its
    // result, this would be 1764.
    EXPECT_EQ(calculator.Press(Key::Times, "42"), "");
    EXPECT_EQ(calculator.Accumulator(), 504.0);
    EXPECT_EQ(calculator.PendingOperation(), Operation::Multiply);
}

TEST(CalculatorTest, ZeroDivisorIsSkippedSilently) {
    // The last text is too small for a double and reads as zero, so it is skipped like the others.
    for (const char* divisor : {"0", "-0", "1e-400"}) {
        Calculator calculator = After({{Key::Divide, "8"}});
        EXPECT_EQ(calculator.Press(Key::Plus, divisor), "") << divisor;
        EXPECT_EQ(calculator.Accumulator(), 8.0) << divisor;
        // The division is dropped, yet the new key still becomes the pending operation.
        EXPECT_EQ(calculator.PendingOperation(), Operation::Add) << divisor;
    }
}

TEST(CalculatorTest, FirstKeyStoresTheEntry) {
    for (const Key key : {Key::Plus, Key::Minus, Key::Times, Key::Divide}) {
        Calculator calculator;
        // The entry keeps its sign under each key: Minus stores -2.5, not 2.5.
        EXPECT_EQ(calculator.Press(key, "-2.5"), "");
        EXPECT_EQ(calculator.Accumulator(), -2.5);
    }
}

TEST(CalculatorTest, AllClearResetsWithoutReading) {
    Calculator calculator = After({{Key::Times, "7"}, {Key::Divide, "6"}});
    // Other keys would have to convert this text; here it must neither throw nor matter.
    EXPECT_EQ(calculator.Press(Key::AllClear, "not a number"), "");
    EXPECT_EQ(calculator.Accumulator(), 0.0);
    EXPECT_EQ(calculator.PendingOperation(), Operation::None);
}

TEST(CalculatorTest, DecimalSeparatorAppliesToReadingAndShowing) {
    Calculator calculator;
    calculator.SetDecimalSeparator(',');
    calculator.Press(Key::Plus, "1,25");
    EXPECT_EQ(calculator.Press(Key::Equals, "2"), "3,25");
    EXPECT_THROW(calculator.Press(Key::Equals, "2.5"), EConvertError);
    calculator.Press(Key::AllClear, "");
    calculator.Press(Key::Minus, "1");
    // AllClear has kept the comma, or this entry could not be read. 1 - 0.123456 is 0.876544,
    // shown rounded.
    EXPECT_EQ(calculator.Press(Key::Equals, "0,123456"), "0,87654");
}

} // namespace
} // namespace dentaku
