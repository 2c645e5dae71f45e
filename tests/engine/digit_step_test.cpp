#include "digit_step.h"
#include "extended_operands.h"

#include <dentaku/extended.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace dentaku {
namespace {

// The fused step against the two operations it stands for, on accumulators from below 2^64
// (the general path) through the last bit's weights 2, 4, 8 and 16 (where a digit of 8 is a
// tie) up to the overflow edge, with every digit.
TEST(DigitStepTest, EqualsMultiplyingThenAdding) {
    OperandSource source(64);
    const int bias = Extended::kBias;
    for (int i = 0; i < 20000; ++i) {
        const int exponents[] = {bias + 60 + i % 8, bias + 64 + i % 4, 0x7FFE - i % 4,
                                 bias + 64 + i % 16000};
        const std::uint64_t significand = source.Operand().Significand() | Extended::kIntegerBit;
        for (const int exponent : exponents) {
            const Extended accumulator =
                Extended::FromBits(static_cast<std::uint16_t>(exponent), significand);
            for (int digit = 0; digit <= 9; ++digit) {
                const Extended expected = accumulator * Extended(10) + Extended(digit);
                ASSERT_EQ(Hex(TimesTenPlusDigit(accumulator, digit)), Hex(expected))
                    << Hex(accumulator) << " digit " << digit;
            }
        }
    }
}

TEST(DigitStepTest, OverflowsToInfinity) {
    const Extended largest = Extended::FromBits(0x7FFE, ~std::uint64_t{0});
    EXPECT_TRUE(TimesTenPlusDigit(largest, 9).IsInfinite());
    EXPECT_TRUE(
        TimesTenPlusDigit(Extended::FromBits(0x7FFF, Extended::kIntegerBit), 0).IsInfinite());
}

} // namespace
} // namespace dentaku
