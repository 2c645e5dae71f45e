#pragma once

#include <bit>
#include <cstdint>

// The compiler's 128-bit integer is used where it has one; DENTAKU_PORTABLE_WIDE_ARITHMETIC
// forces the portable code, so that it can be tested on such a compiler too.
#if defined(__SIZEOF_INT128__) && !defined(DENTAKU_PORTABLE_WIDE_ARITHMETIC)
#define DENTAKU_HAS_UINT128 1
#endif

namespace dentaku {

#ifdef DENTAKU_HAS_UINT128
// __extension__ keeps -Wpedantic quiet about the compiler's own type.
__extension__ typedef unsigned __int128 NativeUint128;
#endif

// An unsigned 128-bit integer as two 64-bit halves.
struct Uint128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend bool operator==(Uint128, Uint128) = default;
};

inline bool IsZero(Uint128 x) {
    return x.high == 0 && x.low == 0;
}

inline int CountLeadingZeros(Uint128 x) {
    return x.high != 0 ? std::countl_zero(x.high) : 64 + std::countl_zero(x.low);
}

// x << shift for 0 <= shift < 128.
inline Uint128 ShiftLeft(Uint128 x, int shift) {
    if (shift == 0) {
        return x;
    }
    if (shift >= 64) {
        return {x.low << (shift - 64), 0};
    }
    return {(x.high << shift) | (x.low >> (64 - shift)), x.low << shift};
}

// x >> shift for any shift >= 0; sticky is set when a one bit is shifted out.
inline Uint128 ShiftRightSticky(Uint128 x, int shift, bool& sticky) {
    if (shift == 0) {
        return x;
    }
    if (shift >= 128) {
        sticky = sticky || !IsZero(x);
        return {};
    }
    if (shift >= 64) {
        const int s = shift - 64;
        const std::uint64_t lost = s == 0 ? x.low : x.low | (x.high << (64 - s));
        sticky = sticky || lost != 0;
        return {0, x.high >> s};
    }
    sticky = sticky || (x.low << (64 - shift)) != 0;
    return {x.high >> shift, (x.low >> shift) | (x.high << (64 - shift))};
}

// a + b; carry receives the bit beyond the 128th.
inline Uint128 AddWithCarry(Uint128 a, Uint128 b, bool& carry) {
    const std::uint64_t low = a.low + b.low;
    const std::uint64_t lowCarry = low < a.low ? 1 : 0;
    const std::uint64_t high = a.high + b.high + lowCarry;
    carry = high < a.high || (high == a.high && lowCarry != 0);
    return {high, low};
}

// a - b for a >= b.
inline Uint128 Subtract(Uint128 a, Uint128 b) {
    const std::uint64_t borrow = a.low < b.low ? 1 : 0;
    return {a.high - b.high - borrow, a.low - b.low};
}

// The full 128-bit product of two 64-bit integers.
inline Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
#ifdef DENTAKU_HAS_UINT128
    const NativeUint128 product = static_cast<NativeUint128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    // Four 32x32 products; the middle sum of the three terms below 2^64 cannot overflow.
    const std::uint64_t aLow = a & 0xFFFFFFFF;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFF;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFF) + (highLow & 0xFFFFFFFF);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFF)};
#endif
}

struct Division {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// (high:low) / divisor for a divisor with its top bit set and high < divisor, so that the
// quotient fits 64 bits.
inline Division DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
#ifdef DENTAKU_HAS_UINT128
    const NativeUint128 dividend = (static_cast<NativeUint128>(high) << 64) | low;
    return {static_cast<std::uint64_t>(dividend / divisor),
            static_cast<std::uint64_t>(dividend % divisor)};
#else
    // Long division in base 2^32 (two quotient digits), each digit estimated from the top two
    // digits of the partial remainder and the top digit of the divisor, then corrected; with
    // the divisor normalised the estimate is at most two too large.
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & 0xFFFFFFFF;
    auto digit = [&](std::uint64_t remainder, std::uint64_t nextDigit, std::uint64_t& rest) {
        std::uint64_t q = remainder / divisorHigh;
        std::uint64_t r = remainder - q * divisorHigh;
        while (q >= kBase || q * divisorLow > ((r << 32) | nextDigit)) {
            --q;
            r += divisorHigh;
            if (r >= kBase) {
                break;
            }
        }
        rest = ((remainder << 32) | nextDigit) - q * divisor;
        return q;
    };
    std::uint64_t rest = 0;
    const std::uint64_t q1 = digit(high, low >> 32, rest);
    const std::uint64_t q0 = digit(rest, low & 0xFFFFFFFF, rest);
    return {(q1 << 32) | q0, rest};
#endif
}

} // namespace dentaku
