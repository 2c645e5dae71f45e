#include "number.h"

#include "bit_cast.h"

#include <dentaku/errors.h>

#include <cstdint>

namespace dentaku {

namespace {

// Without the sign bit, so that either infinity matches.
constexpr std::uint64_t kInfinityBits = std::uint64_t{0x7FF} << 53;

} // namespace

bool IsZero(double x) {
    return (BitCast<std::uint64_t>(x) << 1) == 0;
}

double RoundToNumber(Extended x) {
    const double rounded = static_cast<double>(x);
    // Tested on the bits: comparing a subnormal in hardware would raise the caller's
    // denormal-operand flag.
    if ((BitCast<std::uint64_t>(rounded) << 1) == kInfinityBits) {
        throw EOverflow();
    }
    return rounded;
}

} // namespace dentaku
