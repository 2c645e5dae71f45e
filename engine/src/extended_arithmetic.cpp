#include "extended_rounding.h"
#include "wide_integer.h"

#include <dentaku/extended.h>

#include <bit>
#include <utility>

namespace dentaku {

namespace {

bool IsQuiet(Extended x) {
    return (x.Significand() & kQuietBit) != 0;
}

// The result of an operation with a NaN operand: the NaN itself, quieted; of two NaNs a quiet
// one before a signalling one, otherwise the one with the larger significand (the first on a
// tie).
Extended PropagatedNaN(Extended a, Extended b) {
    if (!a.IsNaN()) {
        return Quieted(b);
    }
    if (!b.IsNaN()) {
        return Quieted(a);
    }
    if (IsQuiet(a) != IsQuiet(b)) {
        return IsQuiet(a) ? a : b;
    }
    return Quieted(b.Significand() > a.Significand() ? b : a);
}

// a + b with b's sign flipped when negateB is set.
Extended Sum(Extended a, Extended b, bool negateB) {
    if (a.IsNaN() || b.IsNaN()) {
        return PropagatedNaN(a, b);
    }
    const bool negativeA = a.IsNegative();
    const bool negativeB = b.IsNegative() != negateB;
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsInfinite() && b.IsInfinite() && negativeA != negativeB) {
            return DefaultNaN();
        }
        return Infinity(a.IsInfinite() ? negativeA : negativeB);
    }
    if (b.IsZero()) {
        // Rounding to nearest, zeros of opposite signs add up to +0.
        return a.IsZero() ? Zero(negativeA && negativeB) : a;
    }
    if (a.IsZero()) {
        return negateB ? -b : b;
    }

    Unpacked larger = Unpack(a);
    Unpacked smaller = Unpack(b);
    larger.negative = negativeA;
    smaller.negative = negativeB;
    if (std::pair(smaller.exponent, smaller.significand) >
        std::pair(larger.exponent, larger.significand)) {
        std::swap(larger, smaller);
    }
    // The smaller operand is aligned in 128 bits; what it loses beyond them only ever counts as
    // a sticky bit, since the result keeps at least 62 bits of headroom below its 64th.
    bool sticky = false;
    const Uint128 big{larger.significand, 0};
    const Uint128 small =
        ShiftRightSticky({smaller.significand, 0}, larger.exponent - smaller.exponent, sticky);

    if (larger.negative == smaller.negative) {
        bool carry = false;
        Uint128 sum = AddWithCarry(big, small, carry);
        int exponent = larger.exponent;
        if (carry) {
            sum = ShiftRightSticky(sum, 1, sticky);
            sum.high |= Extended::kIntegerBit;
            ++exponent;
        }
        return RoundToExtended(larger.negative, exponent, sum, sticky);
    }
    Uint128 difference = Subtract(big, small);
    if (sticky) {
        // The lost bits made the subtrahend larger by a fraction of the last place: take one
        // place off and keep that fraction's complement as the sticky part.
        difference = Subtract(difference, {0, 1});
    }
    if (IsZero(difference) && !sticky) {
        return Zero(false);
    }
    return RoundToExtended(larger.negative, larger.exponent, difference, sticky);
}

} // namespace

Extended operator+(Extended a, Extended b) {
    return Sum(a, b, false);
}

Extended operator-(Extended a, Extended b) {
    return Sum(a, b, true);
}

Extended operator*(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN()) {
        return PropagatedNaN(a, b);
    }
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsInfinite() || b.IsInfinite()) {
        return a.IsZero() || b.IsZero() ? DefaultNaN() : Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) {
        return Zero(negative);
    }
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // (x.significand x y.significand) x 2^(x.exponent + y.exponent - 2 kBias - 126).
    return RoundToExtended(negative, x.exponent + y.exponent - Extended::kBias + 1,
                           MultiplyWide(x.significand, y.significand), false);
}

Extended operator/(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN()) {
        return PropagatedNaN(a, b);
    }
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsInfinite()) {
        return b.IsInfinite() ? DefaultNaN() : Infinity(negative);
    }
    if (b.IsInfinite()) {
        return Zero(negative);
    }
    if (b.IsZero()) {
        return a.IsZero() ? DefaultNaN() : Infinity(negative);
    }
    if (a.IsZero()) {
        return Zero(negative);
    }
    Unpacked x = Unpack(a);
    Unpacked y = Unpack(b);
    // Normalised significands make the quotient lie in (1/2, 2).
    const int shiftX = std::countl_zero(x.significand);
    const int shiftY = std::countl_zero(y.significand);
    x.significand <<= shiftX;
    y.significand <<= shiftY;
    const int exponent = (x.exponent - shiftX) - (y.exponent - shiftY) + Extended::kBias;

    // Two steps of long division give 128 quotient bits below the units; the remainder decides
    // the sticky bit.
    const bool atLeastOne = x.significand >= y.significand;
    const std::uint64_t remainder = atLeastOne ? x.significand - y.significand : x.significand;
    const Division upper = DivideWide(remainder, 0, y.significand);
    const Division lower = DivideWide(upper.remainder, 0, y.significand);
    bool sticky = lower.remainder != 0;
    Uint128 quotient{upper.quotient, lower.quotient};
    if (!atLeastOne) {
        return RoundToExtended(negative, exponent - 1, quotient, sticky);
    }
    quotient = ShiftRightSticky(quotient, 1, sticky);
    quotient.high |= Extended::kIntegerBit;
    return RoundToExtended(negative, exponent, quotient, sticky);
}

} // namespace dentaku
