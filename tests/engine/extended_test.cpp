/*
 * Pins down the exact bits of Extended's conversions, arithmetic, rounding and comparisons at the
 * edges of the format, then over a long pseudo-random run. The arithmetic tables compute their
 * results while they are being initialised; the loops then compare them with literal patterns
 * through ExpectBits. The named constants serve both as operands and as expected values. The last
 * test drives the same operators through SoftOperations and compares a single digest.
 */
#include "extended_digest.h"
#include "extended_operands.h"

#include <dentaku/extended.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dentaku {
namespace {

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kOnes = ~std::uint64_t{0};

// Bit 15 of the first word is the sign, the rest the exponent biased by 0x3FFF; bit 63 of the
// significand is the integer bit. So Bits(0xC000, 0xC000000000000000) is -(1.5 x 2^1) = -3.
Extended Bits(std::uint16_t signExponent, std::uint64_t significand) {
    return Extended::FromBits(signExponent, significand);
}

// Equal bit patterns, so that the sign of a zero and a NaN's payload count.
void ExpectBits(Extended actual, Extended expected) {
    // Operator == would accept +0 for -0 and reject a NaN compared with itself.
    EXPECT_EQ(Hex(actual), Hex(expected));
}

const Extended kOne = Bits(0x3FFF, kTop);
const Extended kHalf = Bits(0x3FFE, kTop);
const Extended kLargest = Bits(0x7FFE, kOnes);
const Extended kSmallestNormal = Bits(0x0001, kTop);
const Extended kSmallestSubnormal = Bits(0x0000, 1);
const Extended kInfinity = Bits(0x7FFF, kTop);
const Extended kDefaultNaN = Bits(0xFFFF, kTop | kTop >> 1);

TEST(ExtendedTest, ConvertsExactly) {
    // The double nearest 0.1 has 53 significant bits, so the low 11 bits stay zero: conversion
    // must not invent the digits of a closer 0.1.
    ExpectBits(Extended(0.1), Bits(0x3FFB, 0xCCCCCCCCCCCCD000));
    ExpectBits(Extended(-0.0), Bits(0x8000, 0));
    ExpectBits(Extended(std::numeric_limits<double>::denorm_min()), Bits(0x3BCD, kTop));
    ExpectBits(Extended(std::numeric_limits<double>::infinity()), kInfinity);
    ExpectBits(Extended(std::numeric_limits<std::uint64_t>::max()), Bits(0x403E, kOnes));
    ExpectBits(Extended(std::numeric_limits<std::int64_t>::min()), Bits(0xC03E, kTop));
    ExpectBits(Extended(-3), Bits(0xC000, 0xC000000000000000));
    EXPECT_EQ(Extended(std::numeric_limits<std::uint64_t>::max()).ToUint64(),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Extended(1000).ToUint64(), 1000u);
    // Counts from the leading one bit, not the exponent field: field 0 has the weight of field 1,
    // so bit 0 is worth 2^(1 - 16383 - 63).
    EXPECT_EQ(kSmallestSubnormal.BinaryExponent(), -16445);
    EXPECT_EQ(Extended(0.75).BinaryExponent(), -1);
}

struct ArithmeticCase {
    const char* name;
    Extended result;
    Extended expected;
};

TEST(ExtendedTest, RoundsToNearestEven) {
    const Extended largestInteger(std::numeric_limits<std::uint64_t>::max()); // 2^64 - 1
    const Extended tiny = Bits(0x3FFF - 66, kTop);                            // 2^-66
    // Just above 1 the spacing is 2^-63 and just below it 2^-64. Hence 1 - 2^-64 is exact, 1 -
    // 2^-66 returns to 1, and 1 + 2^-64 + 2^-127 lies just past a tie and goes up. The product tie
    // is 1.5 + 1.5 x 2^-63, halfway between last bits 1 and 2, so the even 2 wins.
    const ArithmeticCase cases[] = {
        {"1/3", kOne / Extended(3), Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
        {"2/3", Extended(2) / Extended(3), Bits(0x3FFE, 0xAAAAAAAAAAAAAAAB)},
        {"carry into the exponent", largestInteger + kOne, Bits(0x403F, kTop)},
        {"tie, odd rounds up", largestInteger + kHalf, Bits(0x403F, kTop)},
        {"tie, even stays", (largestInteger - kOne) + kHalf, Bits(0x403E, kOnes - 1)},
        {"exact cancellation below one", kOne - Bits(0x3FFF - 64, kTop), Bits(0x3FFE, kOnes)},
        {"far operand only sticky", kOne - tiny, kOne},
        {"far operand past a tie", kOne + Bits(0x3FFF - 64, kTop | 1), Bits(0x3FFF, kTop | 1)},
        {"product tie", Bits(0x3FFF, kTop | 1) * Bits(0x3FFF, kTop | kTop >> 1),
         Bits(0x3FFF, 0xC000000000000002)},
        {"x - x is +0", Extended(5) - Extended(5), Bits(0x0000, 0)},
        {"-0 + -0", Extended(-0.0) + Extended(-0.0), Bits(0x8000, 0)},
        {"+0 + -0", Extended(0.0) + Extended(-0.0), Bits(0x0000, 0)},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectBits(c.result, c.expected);
    }
}

TEST(ExtendedTest, UnderflowsGraduallyAndOverflowsToInfinity) {
    // Subnormals are whole multiples of the smallest one, so 0.5 and 1.5 of it are ties, going to
    // 0 and 2. Adding one unit to the largest subnormal sets the integer bit, which must turn
    // exponent field 0 into 1.
    const ArithmeticCase cases[] = {
        {"half the smallest normal", kSmallestNormal / Extended(2), Bits(0x0000, kTop >> 1)},
        {"subnormals add exactly", kSmallestSubnormal + kSmallestSubnormal, Bits(0x0000, 2)},
        {"half the smallest subnormal, a tie to 0", kSmallestSubnormal * kHalf, Bits(0x0000, 0)},
        {"1.5 smallest subnormals, a tie to 2", kSmallestSubnormal * Extended(1.5),
         Bits(0x0000, 2)},
        {"rounds up into the normal range", Bits(0x0000, kOnes >> 1) + kSmallestSubnormal,
         kSmallestNormal},
        {"negative underflow keeps its sign", -kSmallestSubnormal / Extended(4), Bits(0x8000, 0)},
        {"product overflow", kLargest * Extended(2), kInfinity},
        {"sum overflow", -kLargest - kLargest, -kInfinity},
        {"division by zero", Extended(-1) / Extended(0.0), -kInfinity},
        {"infinity minus infinity", kInfinity - kInfinity, kDefaultNaN},
        {"zero over zero", Extended(0.0) / Extended(0.0), kDefaultNaN},
        {"zero times infinity", Extended(0.0) * kInfinity, kDefaultNaN},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectBits(c.result, c.expected);
    }
}

TEST(ExtendedTest, RoundsToIntegersWithTiesToEven) {
    // Results that vanish keep the operand's sign. The 0x403D row is 2^63 - 1/2, a tie whose even
    // neighbour 2^63 needs a carry into the exponent.
    const ArithmeticCase cases[] = {
        {"0.5", kHalf.RoundToInteger(), Bits(0x0000, 0)},
        {"-0.5", (-kHalf).RoundToInteger(), Bits(0x8000, 0)},
        {"1.5", Extended(1.5).RoundToInteger(), Extended(2)},
        {"2.5", Extended(2.5).RoundToInteger(), Extended(2)},
        {"0.75", Extended(0.75).RoundToInteger(), kOne},
        {"just below 2^63 + 1/2", Bits(0x403D, kOnes).RoundToInteger(), Bits(0x403E, kTop)},
        {"a subnormal", kSmallestSubnormal.RoundToInteger(), Bits(0x0000, 0)},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectBits(c.result, c.expected);
    }
}

TEST(ExtendedTest, RoundsToDoubles) {
    const double denormMin = std::numeric_limits<double>::denorm_min();
    // A double keeps 53 of the 64 bits, so 1 << 10 is half its last place at normal exponents.
    // Below 2^-1022 more bits drop out: 2^-1075 is exactly half the least double and goes to the
    // even 0.
    const struct {
        Extended x;
        double expected;
    } cases[] = {
        {Bits(0x3FFF, kTop | 1 << 10), 1.0},                   // tie, even
        {Bits(0x3FFF, kTop | 3 << 10), 1.0 + 2 * DBL_EPSILON}, // tie, odd
        {Bits(0x3FFF, kTop | 1 << 10 | 1), 1.0 + DBL_EPSILON}, // above the tie
        {Bits(0x43FE, kOnes << 11 | 0x3FF), DBL_MAX},          // below the overflow tie
        {Bits(0x43FE, kOnes << 10), HUGE_VAL},                 // at it
        {Bits(0x3BCC, kTop), 0.0},                             // half the least, a tie
        {Bits(0xBBCC, kTop | 1), -denormMin},                  // just above half
        {Bits(0x3C00, kOnes), DBL_MIN},                        // subnormal rounds up
        {Bits(0x0000, 1), 0.0},
    };
    for (const auto& c : cases) {
        const double result = static_cast<double>(c.x);
        EXPECT_EQ(result, c.expected) << Hex(c.x);
        // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(result), std::signbit(c.expected)) << Hex(c.x);
    }
}

TEST(ExtendedTest, ComparesAsNumbers) {
    const Extended nan = kDefaultNaN;
    EXPECT_TRUE(Extended(0.0) == Extended(-0.0));
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan < kOne || nan > kOne || nan <= kOne || nan >= kOne);
    EXPECT_LT(-kInfinity, -kLargest);
    EXPECT_LT(-kOne, Extended(-0.0));
    EXPECT_LT(kSmallestSubnormal, kSmallestNormal);
    EXPECT_LT(Bits(0x3FFF, kTop), Bits(0x3FFF, kTop | 1));
    // For negative values the larger significand is the smaller number.
    EXPECT_GT(Bits(0xBFFF, kTop), Bits(0xBFFF, kTop | 1));
    EXPECT_LT(kLargest, kInfinity);
}

// The same bits as the x87 gave for the same operands (see the x87 cross-check).
TEST(ExtendedTest, ReproducesTheX87Digest) {
    // The digest depends on the seed, the number and order of draws and the order of mixing, so
    // changing any of these in the shared headers changes the number even when the arithmetic is
    // right.
    EXPECT_EQ(ResultDigest(SoftOperations{}, kDigestDraws), kX87ResultDigest);
}

} // namespace
} // namespace dentaku
