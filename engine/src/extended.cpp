#include "bit_cast.h"
#include "extended_rounding.h"

#include <dentaku/extended.h>

#include <bit>

namespace dentaku {

namespace {

constexpr int kDoubleBias = 1023;
constexpr int kDoubleFractionBits = 52;
constexpr std::uint64_t kDoubleSign = std::uint64_t{1} << 63;
constexpr std::uint64_t kDoubleInfinity = 0x7FF0000000000000;
constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << 51;
constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << kDoubleFractionBits) - 1;
// Bits by which a double's significand sits lower than an extended one.
constexpr int kSignificandGap = 63 - kDoubleFractionBits;

// |x| = significand x 2^(exponent - kBias - 63) for a normalised significand.
Extended FromParts(bool negative, int exponent, std::uint64_t significand) {
    const std::uint16_t sign = negative ? Extended::kSignBit : 0;
    return Extended::FromBits(static_cast<std::uint16_t>(sign | exponent), significand);
}

Extended FromMagnitude(bool negative, std::uint64_t n) {
    if (n == 0) {
        return Zero(negative);
    }
    const int shift = std::countl_zero(n);
    return FromParts(negative, Extended::kBias + 63 - shift, n << shift);
}

} // namespace

Extended::Extended(double x) {
    const auto bits = BitCast<std::uint64_t>(x);
    const bool negative = (bits & kDoubleSign) != 0;
    const int exponent = static_cast<int>((bits >> kDoubleFractionBits) & 0x7FF);
    const std::uint64_t fraction = bits & kDoubleFractionMask;
    if (exponent == 0x7FF) {
        // Loading a signalling NaN quiets it.
        const std::uint64_t quiet = fraction != 0 ? kQuietBit : 0;
        *this = FromParts(negative, kMaxBiasedExponent,
                          kIntegerBit | quiet | fraction << kSignificandGap);
    } else if (exponent == 0 && fraction == 0) {
        *this = Zero(negative);
    } else if (exponent == 0) {
        // A subnormal double, fraction x 2^-1074, is normal here.
        const int shift = std::countl_zero(fraction);
        *this = FromParts(negative, kBias + 63 - shift - 1074, fraction << shift);
    } else {
        *this = FromParts(negative, exponent - kDoubleBias + kBias,
                          kIntegerBit | fraction << kSignificandGap);
    }
}

Extended::Extended(std::int64_t n)
    : Extended(FromMagnitude(n < 0, n < 0 ? 0 - static_cast<std::uint64_t>(n)
                                          : static_cast<std::uint64_t>(n))) {}

Extended::Extended(std::uint64_t n) : Extended(FromMagnitude(false, n)) {}

Extended::operator double() const {
    const std::uint64_t sign = IsNegative() ? kDoubleSign : 0;
    if (IsNaN()) {
        return BitCast<double>(sign | kDoubleInfinity | kDoubleQuietBit |
                               Fraction() >> kSignificandGap);
    }
    if (IsInfinite() || IsZero()) {
        return BitCast<double>(sign | (IsInfinite() ? kDoubleInfinity : 0));
    }
    const Unpacked x = Unpack(*this);
    const int leadingZeros = std::countl_zero(x.significand);
    // The double exponent of the leading bit, biased.
    int exponent = x.exponent - leadingZeros - kBias + kDoubleBias;
    if (exponent >= 0x7FF) {
        return BitCast<double>(sign | kDoubleInfinity);
    }
    int shift = kSignificandGap;
    if (exponent < 1) {
        // Below the normal doubles: denormalise, then round once.
        shift += 1 - exponent;
        exponent = 1;
    }
    const std::uint64_t significand = ShiftRightRounding(x.significand << leadingZeros, shift);
    // Adding the significand with its integer bit lifts the exponent field by one; a carry out
    // of rounding lifts it once more, and a subnormal that rounds up becomes the smallest normal.
    std::uint64_t bits =
        (static_cast<std::uint64_t>(exponent - 1) << kDoubleFractionBits) + significand;
    if (bits >= kDoubleInfinity) {
        bits = kDoubleInfinity;
    }
    return BitCast<double>(sign | bits);
}

std::uint64_t Extended::ToUint64() const {
    if (IsZero()) {
        return 0;
    }
    const int shift = 63 - BinaryExponent();
    return shift >= 64 ? 0 : significand_ >> shift;
}

int Extended::BinaryExponent() const {
    const int biased = BiasedExponent();
    return biased != 0 ? biased - kBias : 1 - kBias - std::countl_zero(significand_);
}

Extended Extended::RoundToInteger() const {
    if (IsNaN()) {
        return Quieted(*this);
    }
    if (IsInfinite() || IsZero()) {
        return *this;
    }
    const Unpacked x = Unpack(*this);
    // The significand's last bit weighs 2^(exponent - kBias - 63): from 2^63 up x is an integer.
    const int shift = kBias + 63 - x.exponent;
    if (shift <= 0) {
        return *this;
    }
    return FromMagnitude(x.negative, ShiftRightRounding(x.significand, shift));
}

std::partial_ordering operator<=>(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN()) {
        return std::partial_ordering::unordered;
    }
    if (a.IsZero() && b.IsZero()) {
        return std::partial_ordering::equivalent;
    }
    if (a.IsNegative() != b.IsNegative()) {
        return a.IsNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // Canonical patterns order like their magnitudes: the biased exponent first, then the
    // significand (a subnormal's exponent 0 sits below every normal one).
    const int exponentA = a.SignExponent() & Extended::kMaxBiasedExponent;
    const int exponentB = b.SignExponent() & Extended::kMaxBiasedExponent;
    const std::partial_ordering order =
        exponentA != exponentB ? exponentA <=> exponentB : a.Significand() <=> b.Significand();
    return a.IsNegative() ? 0 <=> order : order;
}

} // namespace dentaku
