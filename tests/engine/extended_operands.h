#pragma once

// Operands for checking Extended, drawn reproducibly on every platform and weighted towards
// the cases where rounding is hard: ties at the 64th bit, carries into the exponent,
// cancellation, subnormals, the edges of overflow and underflow, and exact powers of ten.
#include <dentaku/extended.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>

namespace dentaku {

inline std::string Hex(Extended x) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text = "0x";
    for (int i = 12; i >= 0; i -= 4) {
        text += kDigits[(x.SignExponent() >> i) & 0xF];
    }
    text += ':';
    for (int i = 60; i >= 0; i -= 4) {
        text += kDigits[(x.Significand() >> i) & 0xF];
    }
    return text;
}

// Lets GoogleTest print an Extended as its bits.
inline void PrintTo(Extended x, std::ostream* out) {
    *out << Hex(x);
}

// How the second operand of a pair relates to the first.
enum class Pairing { Additive, Multiplicative, Divisive };

class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    // Any canonical value, finite ones most of the time.
    Extended Operand() {
        const int kind = Below(20);
        if (kind == 0) {
            return Special();
        }
        if (kind == 1) {
            return Make(0, Significand() >> (1 + Below(63)));
        }
        const int exponent = Exponent();
        return Make(exponent, Significand());
    }

    std::pair<Extended, Extended> Pair(Pairing pairing) {
        const Extended a = Operand();
        const int exponentA = a.SignExponent() & 0x7FFF;
        switch (Below(5)) {
        case 0:
            return {a, Operand()};
        case 1: {
            // Close in size: carries, cancellation, exact differences.
            const int exponent = Clamp(exponentA + Below(9) - 4);
            return {a, Make(exponent, Nudged(a.Significand()))};
        }
        case 2: {
            // Short significands make the exact result a tie or an exact value more often.
            const Extended shortA = Shortened(a);
            const int exponent = Clamp(exponentA + Below(141) - 70);
            return {shortA, Make(exponent, Short())};
        }
        case 3:
            if (pairing != Pairing::Additive) {
                return SubnormalTie(pairing);
            }
            break;
        default:
            break;
        }
        // The result's exponent near the edges: overflow, the smallest normal, the subnormals,
        // below the smallest subnormal.
        const int targets[] = {0x7FFE - Below(4), 0x7FFF, Below(4), -Below(70), -60 - Below(10)};
        const int target = targets[Below(5)];
        const int bias = Extended::kBias;
        int exponentB = 0;
        switch (pairing) {
        case Pairing::Additive:
            // Far apart: the smaller operand lands at or just below the 64th bit, where a
            // subtraction from a power of two must round with the bits shifted out.
            exponentB = exponentA - 60 - Below(10);
            if (Below(2) == 0) {
                const std::uint64_t powerOfTwo = Below(2) == 0 ? Extended::kIntegerBit : Short();
                const int exponent = Clamp(exponentA - 63 - Below(4));
                return {Extended::FromBits(a.SignExponent(), exponentA == 0 ? 0 : powerOfTwo),
                        Make(exponent, Significand())};
            }
            break;
        case Pairing::Multiplicative:
            exponentB = target + bias - exponentA;
            break;
        case Pairing::Divisive:
            exponentB = exponentA - target + bias;
            break;
        }
        return {a, Make(Clamp(exponentB), Mixed())};
    }

    // An exact result that lands in the subnormal range with its bit `place` as the rounding
    // bit, so that denormalising must keep what lies below it: a significand with just the
    // integer bit, that bit and perhaps the last one, times or over a power of two.
    std::pair<Extended, Extended> SubnormalTie(Pairing pairing) {
        const int place = Below(63);
        const int bias = Extended::kBias;
        const std::uint64_t significand = Extended::kIntegerBit | std::uint64_t{1} << place |
                                          static_cast<std::uint64_t>(Below(2));
        const int exponent = 1 + Below(bias - place - 2);
        const int powerExponent =
            pairing == Pairing::Multiplicative ? bias - place - exponent : exponent + bias + place;
        return {Make(exponent, significand), Make(powerExponent, Extended::kIntegerBit)};
    }

    // Values around the integers and half-integers, and beyond 2^63 where all are integers.
    Extended IntegerRounding() {
        if (Below(8) == 0) {
            return Operand();
        }
        const int exponent = Extended::kBias - 3 + Below(70);
        return Make(exponent, Mixed());
    }

    // Values around the doubles' rounding points, overflow edge and subnormal range.
    Extended DoubleRounding() {
        if (Below(8) == 0) {
            return Operand();
        }
        const int bias = Extended::kBias;
        const int exponents[] = {bias + 1023 - Below(3), bias + 1024,
                                 bias - 1022 + Below(3), bias - 1022 - Below(56),
                                 bias - 1075 - Below(3), bias - 1100 + Below(2200)};
        std::uint64_t significand = Significand();
        if (Below(2) == 0) {
            // A tie, or a tie plus or minus a little, at the 53rd bit.
            significand = (significand & ~std::uint64_t{0x7FF}) | 0x400;
            significand += static_cast<std::uint64_t>(Below(3)) - 1;
        }
        return Make(exponents[Below(6)], significand | Extended::kIntegerBit);
    }

    double Double() {
        std::uint64_t bits = random_();
        switch (Below(4)) {
        case 0:
            bits &= 0x800FFFFFFFFFFFFF; // subnormal or zero
            bits >>= Below(53);
            break;
        case 1:
            bits |= 0x7FF0000000000000; // infinity or NaN
            if (Below(2) == 0) {
                bits &= 0xFFF0000000000000;
            }
            break;
        default:
            break;
        }
        double x;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }

    std::uint64_t Integer() { return random_() >> Below(64); }

    // A finite value and a scale with |scale| < limit.
    std::pair<Extended, int> Scaling(int limit) {
        Extended x = Operand();
        while (x.IsNaN() || x.IsInfinite()) {
            x = Operand();
        }
        switch (Below(3)) {
        case 0:
            return {x, Below(2 * limit - 1) - (limit - 1)};
        case 1: {
            const int scale = Below(81) - 40;
            const int exponent = Extended::kBias + Below(64);
            return {Make(exponent, Mixed()), scale};
        }
        default: {
            // Near the limit, where one more factor of ten overflows or underflows.
            const int sign = Below(2) == 0 ? 1 : -1;
            return {x, sign * (limit - 1 - Below(300))};
        }
        }
    }

private:
    // Every draw is a statement of its own or an operand whose order the language fixes, so
    // that all platforms draw the same operands (function arguments are not ordered).
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    static int Clamp(int exponent) {
        return exponent < 0 ? 0 : exponent > 0x7FFE ? 0x7FFE : exponent;
    }

    // A biased exponent of a finite value, often near the middle or the edges of the range.
    int Exponent() {
        switch (Below(5)) {
        case 0:
            return 1 + Below(0x7FFE);
        case 1:
            return Extended::kBias - 70 + Below(141);
        case 2:
            return 0x7FFE - Below(70);
        case 3:
            return 1 + Below(70);
        default:
            return Extended::kBias - 1100 + Below(2200);
        }
    }

    // A significand with its integer bit, in patterns that rounding finds hard.
    std::uint64_t Significand() {
        const std::uint64_t top = Extended::kIntegerBit;
        switch (Below(6)) {
        case 0:
            return Short();
        case 1:
            return top | (random_() >> Below(64)); // just above a power of two
        case 2:
            return ~std::uint64_t{0} << Below(64); // runs of ones
        case 3: {
            const std::uint64_t bit = std::uint64_t{1} << Below(63);
            return top | bit | static_cast<std::uint64_t>(Below(2));
        }
        default:
            return top | random_();
        }
    }

    std::uint64_t Mixed() { return Below(2) == 0 ? Short() : Significand(); }

    // The integer bit and up to 16 random bits below it, the rest zero.
    std::uint64_t Short() {
        const int bits = Below(17);
        const std::uint64_t fraction = random_() & ((std::uint64_t{1} << bits) - 1);
        return Extended::kIntegerBit | fraction << (63 - bits);
    }

    Extended Shortened(Extended x) {
        if ((x.SignExponent() & 0x7FFF) == 0 || (x.SignExponent() & 0x7FFF) == 0x7FFF) {
            return x;
        }
        return Extended::FromBits(x.SignExponent(), Short());
    }

    // A significand a few units away from the given one.
    std::uint64_t Nudged(std::uint64_t significand) {
        const std::uint64_t nudged = significand + static_cast<std::uint64_t>(Below(9)) - 4;
        return nudged | Extended::kIntegerBit;
    }

    // A canonical pattern with a random sign: subnormals (biased exponent 0) lose the integer
    // bit, normal values keep it.
    Extended Make(int biased, std::uint64_t significand) {
        if (biased == 0) {
            significand &= ~Extended::kIntegerBit;
        } else {
            significand |= Extended::kIntegerBit;
        }
        const auto sign = static_cast<std::uint16_t>(Below(2) == 0 ? 0 : Extended::kSignBit);
        return Extended::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
    }

    Extended Special() {
        const Extended tenToThe19 = Extended(std::uint64_t{10'000'000'000'000'000'000u});
        const std::uint64_t top = Extended::kIntegerBit;
        const std::uint16_t sign = Below(2) == 0 ? 0 : Extended::kSignBit;
        switch (Below(8)) {
        case 0:
            return Extended::FromBits(sign, 0);
        case 1:
            return Extended::FromBits(sign | 0x7FFF, top);
        case 2:
            // NaNs, quiet and signalling, with payloads.
            return Extended::FromBits(sign | 0x7FFF, top | (random_() >> 1) | 1);
        case 3:
            return Extended::FromBits(sign | 0x7FFE, ~std::uint64_t{0});
        case 4:
            return Extended::FromBits(sign | 1, top);
        case 5:
            return Extended::FromBits(sign, 1);
        default: {
            // An exact power of ten, or one rounded to the format.
            Extended power(1);
            const int k = Below(40);
            for (int i = 0; i < k; ++i) {
                power = power * Extended(10);
            }
            return Below(2) == 0 ? power : power * tenToThe19;
        }
        }
    }

    std::mt19937_64 random_;
};

} // namespace dentaku
