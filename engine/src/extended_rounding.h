#pragma once

#include "wide_integer.h"

#include <dentaku/extended.h>

#include <cstdint>

namespace dentaku {

// A finite operand taken apart: |x| = significand x 2^(exponent - kBias - 63). A subnormal
// keeps the exponent 1 of the smallest normal, and its significand lacks the integer bit.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Unpacked Unpack(Extended x);

// Adds one unit in the last place; a significand of all ones carries into the exponent.
inline void IncrementSignificand(std::uint64_t& significand, int& exponent) {
    if (significand == ~std::uint64_t{0}) {
        significand = Extended::kIntegerBit;
        ++exponent;
    } else {
        ++significand;
    }
}

Extended Infinity(bool negative);
Extended Zero(bool negative);

constexpr std::uint64_t kQuietBit = Extended::kIntegerBit >> 1;

// A NaN with its quiet bit set, as an operation passes it on.
inline Extended Quieted(Extended x) {
    return Extended::FromBits(x.SignExponent(), x.Significand() | kQuietBit);
}

// The x87's default NaN, the result of an invalid operation.
Extended DefaultNaN();

// The value (-1)^negative x (significand + f) x 2^(exponent - kBias - 127), where f lies
// strictly between 0 and 1 when sticky is set and is 0 otherwise, rounded to the format: to
// nearest with ties to even, denormalised first where it lies below the normal range, infinity
// beyond the largest finite value. The significand is not zero.
Extended RoundToExtended(bool negative, int exponent, Uint128 significand, bool sticky);

// x / 2^shift rounded to an integer, to nearest with ties to even, for shift >= 1.
std::uint64_t ShiftRightRounding(std::uint64_t x, int shift);

} // namespace dentaku
