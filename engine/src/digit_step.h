#pragma once

#include "extended_rounding.h"
#include "wide_integer.h"

#include <dentaku/extended.h>

#include <bit>
#include <cstdint>

namespace dentaku {

// (accumulator x 10, rounded) + digit, rounded: one step of reading a decimal digit (0 to 9),
// bit for bit what the two operations give. Inline and fast for the positive accumulators from
// 2^64 up that long digit strings reach, and for +infinity, which stays; any other goes
// through the two operations.
inline Extended TimesTenPlusDigit(Extended accumulator, int digit) {
    // The biased exponent from which the significand's last bit weighs 2 or more.
    constexpr int kLargeExponent = Extended::kBias + 64;
    const int exponent = accumulator.SignExponent();
    if (exponent == Extended::kMaxBiasedExponent && accumulator.IsInfinite()) {
        return accumulator;
    }
    if (exponent < kLargeExponent || exponent >= Extended::kMaxBiasedExponent) {
        return accumulator * Extended(10) + Extended(digit);
    }
    // The product lies in [10 x 2^63, 10 x 2^64): 67 or 68 bits, of which 64 are kept.
    const Uint128 product = MultiplyWide(accumulator.Significand(), 10);
    const int shift = 64 - std::countl_zero(product.high);
    const std::uint64_t rest = product.low & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    std::uint64_t significand = (product.high << (64 - shift)) | (product.low >> shift);
    int productExponent = exponent + shift;
    if (rest > half || (rest == half && (significand & 1) != 0)) {
        IncrementSignificand(significand, productExponent);
    }
    if (productExponent >= Extended::kMaxBiasedExponent) {
        return Extended::FromBits(Extended::kMaxBiasedExponent, Extended::kIntegerBit);
    }
    // The product's last bit now weighs 16 or more, so the digit is less than one unit in the
    // last place: only at exactly 16 may it reach half of one (8, a tie, or 9).
    const bool lastBitWeighs16 = productExponent == kLargeExponent + 3;
    if (lastBitWeighs16 && (digit > 8 || (digit == 8 && (significand & 1) != 0))) {
        IncrementSignificand(significand, productExponent);
    }
    return Extended::FromBits(static_cast<std::uint16_t>(productExponent), significand);
}

} // namespace dentaku
