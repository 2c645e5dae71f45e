#pragma once

// One number that sums up the bits of every operation of Extended on a fixed run of operands.
// The x87 cross-check computes it on the hardware; every other platform must reproduce it.
#include "bit_cast.h"
#include "extended_operands.h"
#include "powers_of_ten.h"

#include <dentaku/extended.h>

#include <cstdint>

namespace dentaku {

inline constexpr int kDigestDraws = 100'000;

// The x87's result digest for kDigestDraws draws, as the cross-check computes it.
inline constexpr std::uint64_t kX87ResultDigest = 0x70dfac6aed329063;

// Operations as a value, so that the digest can be taken of other implementations too.
struct SoftOperations {
    Extended Add(Extended a, Extended b) const { return a + b; }
    Extended Subtract(Extended a, Extended b) const { return a - b; }
    Extended Multiply(Extended a, Extended b) const { return a * b; }
    Extended Divide(Extended a, Extended b) const { return a / b; }
    int Compare(Extended a, Extended b) const {
        return (a == b) | (a < b) << 1 | (a > b) << 2 | (a <= b) << 3 | (a >= b) << 4;
    }
    Extended RoundToInteger(Extended x) const { return x.RoundToInteger(); }
    double ToDouble(Extended x) const { return static_cast<double>(x); }
    Extended FromDouble(double x) const { return Extended(x); }
    Extended FromInteger(std::int64_t n) const { return Extended(n); }
    Extended Scale(Extended x, int scale) const { return ScaleByPowerOfTen(x, scale); }
};

template <class Operations> std::uint64_t ResultDigest(const Operations& operations, int draws) {
    OperandSource source(20261216);
    std::uint64_t digest = 14695981039346656037u; // FNV-1a over 64-bit words
    const auto mix = [&](std::uint64_t word) {
        digest = (digest ^ word) * 1099511628211u;
    };
    const auto mixExtended = [&](Extended x) {
        mix(x.SignExponent());
        mix(x.Significand());
    };
    const Pairing pairings[] = {Pairing::Additive, Pairing::Multiplicative, Pairing::Divisive};
    for (int i = 0; i < draws; ++i) {
        const auto [a, b] = source.Pair(pairings[i % 3]);
        mixExtended(operations.Add(a, b));
        mixExtended(operations.Subtract(a, b));
        mixExtended(operations.Multiply(a, b));
        mixExtended(operations.Divide(a, b));
        mix(static_cast<std::uint64_t>(operations.Compare(a, b)));
        mixExtended(operations.RoundToInteger(source.IntegerRounding()));
        mix(BitCast<std::uint64_t>(operations.ToDouble(source.DoubleRounding())));
        mixExtended(operations.FromDouble(source.Double()));
        mixExtended(operations.FromInteger(static_cast<std::int64_t>(source.Integer())));
        const auto [x, scale] = source.Scaling(kScaleLimit);
        mixExtended(operations.Scale(x, scale));
    }
    return digest;
}

} // namespace dentaku
