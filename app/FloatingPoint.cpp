#include "app/FloatingPoint.h"

#include <cfenv>
#include <cstdint>

namespace dentaku::app {

void SetFloatingPointEnvironment() {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#ifdef DENTAKU_HAS_X87
    // Precision control 11 (64-bit significand), rounding control 00 (nearest), all six masks set.
    const std::uint16_t controlWord = 0x037F;
    asm volatile("fnclex\n\tfldcw %0" : : "m"(controlWord));
#endif
}

} // namespace dentaku::app
