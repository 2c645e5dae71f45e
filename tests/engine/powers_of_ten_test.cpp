/*
 * Recomputes powers of ten in exact integer arithmetic and compares them with the lookup tables,
 * so the check does not lean on the floating-point code under test. ExactPowerOfTen builds the
 * integer, RoundedPowerOfTen cuts it to 64 bits, and ExpectCorrectlyRounded compares the parts. A
 * last test pins the order in which ScaleByPowerOfTen combines the tables.
 */
#include "powers_of_ten.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace dentaku {
namespace {

// 10^k as an exact binary integer, least significant 32-bit limb first.
std::vector<std::uint32_t> ExactPowerOfTen(int k) {
    std::vector<std::uint32_t> limbs{1};
    for (int i = 0; i < k; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            // The carry never exceeds 9, so the product fits easily in 64 bits. 10^10 ends as the
            // limbs {1410065408, 2}.
            const std::uint64_t product = std::uint64_t{limb} * 10 + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        // Adding only nonzero limbs keeps the top limb nonzero, which __builtin_clz requires.
        if (carry != 0) {
            limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    }
    return limbs;
}

// Negative indexes read as zero, which pads powers shorter than 64 bits on the right.
bool Bit(const std::vector<std::uint32_t>& limbs, long index) {
    return index >= 0 && (limbs[static_cast<std::size_t>(index / 32)] >> (index % 32)) & 1U;
}

// 10^k rounded to a 64-bit significand, to nearest with ties to even, as (significand, exponent)
// with value = significand x 2^exponent.
std::pair<std::uint64_t, long> RoundedPowerOfTen(int k) {
    const std::vector<std::uint32_t> limbs = ExactPowerOfTen(k);
    // For 10^3 = 1000, one limb with 22 leading zeros gives 32 - 1 - 22 = 9.
    const long top = static_cast<long>(limbs.size()) * 32 - 1 -
                     __builtin_clz(limbs.back()); // index of the leading one bit
    std::uint64_t significand = 0;
    for (long i = top; i > top - 64; --i) {
        significand = (significand << 1) | (Bit(limbs, i) ? 1 : 0);
    }
    long exponent = top - 63;
    const long guard = top - 64;
    bool sticky = false;
    for (long i = guard - 1; i >= 0 && !sticky; --i) {
        sticky = Bit(limbs, i);
    }
    if (Bit(limbs, guard) && (sticky || (significand & 1))) {
        // Rounding up a significand of all ones wraps to zero; the value is then 2^63 with the
        // exponent one higher.
        if (++significand == 0) {
            significand = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    return {significand, exponent};
}

void ExpectCorrectlyRounded(Extended power, int k) {
    const auto [significand, exponent] = RoundedPowerOfTen(k);
    EXPECT_EQ(power.Significand(), significand) << "10^" << k;
    // The significand's last bit weighs 2^(biased exponent - 16383 - 63).
    EXPECT_EQ(power.SignExponent() - 16383 - 63, exponent) << "10^" << k;
}

TEST(PowersOfTenTest, EveryEntryIsCorrectlyRounded) {
    // The three tables step by 1, 32 and 512, so one entry from each multiplies to any power up to
    // 10^5119.
    for (int i = 0; i < 32; ++i) {
        ExpectCorrectlyRounded(kPowersOfTen[static_cast<std::size_t>(i)], i);
    }
    for (int i = 0; i < 16; ++i) {
        ExpectCorrectlyRounded(kPowersOfTenBy32[static_cast<std::size_t>(i)], 32 * i);
    }
    for (int i = 0; i < 10; ++i) {
        ExpectCorrectlyRounded(kPowersOfTenBy512[static_cast<std::size_t>(i)], 512 * i);
    }
}

TEST(PowersOfTenTest, ScalesOneRankAtATime) {
    EXPECT_EQ(ScaleByPowerOfTen(Extended(3), 5), Extended(300000));
    EXPECT_EQ(ScaleByPowerOfTen(Extended(300000), -5), Extended(3));
    // 4932 = 4 + 32 * 10 + 512 * 9. Each product is rounded, so the grouping is part of the
    // expected result.
    EXPECT_EQ(ScaleByPowerOfTen(Extended(1), 4932),
              (kPowersOfTen[4] * kPowersOfTenBy32[10]) * kPowersOfTenBy512[9]);
    EXPECT_EQ(ScaleByPowerOfTen(Extended(1), -600),
              ((Extended(1) / kPowersOfTen[24]) / kPowersOfTenBy32[2]) / kPowersOfTenBy512[1]);
    EXPECT_TRUE(ScaleByPowerOfTen(Extended(10), 4932).IsInfinite());
}

} // namespace
} // namespace dentaku
