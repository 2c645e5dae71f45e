#include "extended_rounding.h"

#include <algorithm>

namespace dentaku {

namespace {

std::uint16_t SignBit(bool negative) {
    return negative ? Extended::kSignBit : 0;
}

} // namespace

Unpacked Unpack(Extended x) {
    const int biased = x.SignExponent() & Extended::kMaxBiasedExponent;
    return {x.IsNegative(), std::max(biased, 1), x.Significand()};
}

Extended Infinity(bool negative) {
    return Extended::FromBits(
        static_cast<std::uint16_t>(SignBit(negative) | Extended::kMaxBiasedExponent),
        Extended::kIntegerBit);
}

Extended Zero(bool negative) {
    return Extended::FromBits(SignBit(negative), 0);
}

Extended DefaultNaN() {
    return Extended::FromBits(0xFFFF, Extended::kIntegerBit | kQuietBit);
}

Extended RoundToExtended(bool negative, int exponent, Uint128 significand, bool sticky) {
    const int leadingZeros = CountLeadingZeros(significand);
    significand = ShiftLeft(significand, leadingZeros);
    exponent -= leadingZeros;
    if (exponent < 1) {
        // Below the normal range the value is first shifted to the smallest normal exponent,
        // then rounded once, as the x87 does with underflow masked.
        significand = ShiftRightSticky(significand, 1 - exponent, sticky);
        exponent = 1;
    }
    std::uint64_t result = significand.high;
    const bool roundBit = (significand.low >> 63) != 0;
    sticky = sticky || (significand.low << 1) != 0;
    if (roundBit && (sticky || (result & 1) != 0)) {
        IncrementSignificand(result, exponent);
    }
    if (exponent >= Extended::kMaxBiasedExponent) {
        return Infinity(negative);
    }
    // A subnormal keeps the biased exponent 0 unless rounding carried it into the normal range.
    const int biased = (result & Extended::kIntegerBit) != 0 ? exponent : 0;
    return Extended::FromBits(static_cast<std::uint16_t>(SignBit(negative) | biased), result);
}

std::uint64_t ShiftRightRounding(std::uint64_t x, int shift) {
    if (shift > 64) {
        return 0;
    }
    if (shift == 64) {
        // x / 2^64 lies below 1: it rounds to 1 only when above one half; a tie goes to 0.
        return x > Extended::kIntegerBit ? 1 : 0;
    }
    std::uint64_t kept = x >> shift;
    const std::uint64_t rest = x & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (kept & 1) != 0)) {
        ++kept;
    }
    return kept;
}

} // namespace dentaku
