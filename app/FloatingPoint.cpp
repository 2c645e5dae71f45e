#include "FloatingPoint.h"

#include <cstdint>

namespace dentaku::app {

void SetFloatingPointEnvironment() {
    // Precision control 11 (64-bit significand), rounding control 00 (nearest), all six masks set.
    const std::uint16_t controlWord = 0x037F;
    asm volatile("fnclex\n\tfldcw %0" : : "m"(controlWord));
}

} // namespace dentaku::app
