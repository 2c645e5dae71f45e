#pragma once

#include <compare>
#include <cstdint>

namespace dentaku {

// A value of the x87 double-extended format, computed in software so that every platform gives
// the same bits: sign, 15-bit biased exponent, 64-bit significand with an explicit integer bit.
// Every operation rounds its exact result to this format, to nearest with ties to even, with
// gradual underflow (the exact value is denormalised, then rounded once) and infinity on
// overflow. Invalid operations give the x87's default NaN; NaN operands pass through as the
// x87 passes them. Operations expect canonical patterns, the only ones they produce: no
// unnormals, pseudo-denormals or pseudo-infinities.
class Extended {
public:
    constexpr Extended() = default; // +0

    // Exact conversions.
    explicit Extended(double x);
    explicit Extended(std::int64_t n);
    explicit Extended(std::uint64_t n);
    explicit Extended(int n) : Extended(static_cast<std::int64_t>(n)) {}

    // The raw 80-bit pattern: sign in bit 15 of signExponent, biased exponent in bits 0-14.
    static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        Extended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // Rounded to nearest, ties to even; beyond the double range gives infinity.
    explicit operator double() const;
    // The value of a non-negative integer below 2^64, exactly.
    std::uint64_t ToUint64() const;

    bool IsNegative() const { return (signExponent_ & kSignBit) != 0; }
    bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
    bool IsSubnormal() const { return BiasedExponent() == 0 && significand_ != 0; }
    bool IsInfinite() const { return BiasedExponent() == kMaxBiasedExponent && Fraction() == 0; }
    bool IsNaN() const { return BiasedExponent() == kMaxBiasedExponent && Fraction() != 0; }

    // e with 2^e <= |x| < 2^(e+1), for a finite non-zero x.
    int BinaryExponent() const;

    Extended Abs() const {
        return FromBits(static_cast<std::uint16_t>(signExponent_ & kMaxBiasedExponent),
                        significand_);
    }
    // The nearest integer, ties to even; the sign of a zero result is the sign of x.
    Extended RoundToInteger() const;

    friend Extended operator-(Extended x) {
        return FromBits(static_cast<std::uint16_t>(x.signExponent_ ^ kSignBit), x.significand_);
    }
    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);

    // IEEE comparison: -0 equals +0, a NaN is unordered with everything.
    friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }
    friend std::partial_ordering operator<=>(Extended a, Extended b);

    static constexpr int kBias = 16383;
    static constexpr int kMaxBiasedExponent = 0x7FFF;
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

private:
    constexpr int BiasedExponent() const { return signExponent_ & kMaxBiasedExponent; }
    constexpr std::uint64_t Fraction() const { return significand_ & ~kIntegerBit; }

    std::uint16_t signExponent_ = 0;
    std::uint64_t significand_ = 0;
};

} // namespace dentaku
