#include "fp_environment.h"

namespace dentaku {

namespace {

// All six exceptions masked, precision control 64-bit significand, rounding to nearest.
constexpr std::uint16_t kX87ControlWord = 0x037F;
// All six exceptions masked, rounding to nearest, no flush-to-zero or denormals-are-zero.
constexpr std::uint32_t kSseControlStatus = 0x1F80;
// The x87 status word's exception flags, stack fault and error summary.
constexpr std::uint16_t kX87StatusFlags = 0x00FF;

} // namespace

ExtendedPrecisionScope::ExtendedPrecisionScope() {
    const std::uint16_t controlWord = kX87ControlWord;
    const std::uint32_t sse = kSseControlStatus;
    asm volatile("fnstenv %0" : "=m"(savedX87_) : : "memory");
    asm volatile("stmxcsr %0" : "=m"(savedSse_) : : "memory");
    // Flags are cleared before the new control word: any a caller left pending under an
    // unmasked trap would otherwise fire inside the engine.
    asm volatile("fnclex\n\tfldcw %0" : : "m"(controlWord) : "memory");
    asm volatile("ldmxcsr %0" : : "m"(sse) : "memory");
}

ExtendedPrecisionScope::~ExtendedPrecisionScope() {
    // Only the control word and the flags go back: the register stack's tags and top stay as
    // they are now.
    X87Environment current;
    asm volatile("fnstenv %0" : "=m"(current) : : "memory");
    current.controlWord = savedX87_.controlWord;
    current.statusWord = static_cast<std::uint16_t>((current.statusWord & ~kX87StatusFlags) |
                                                    (savedX87_.statusWord & kX87StatusFlags));
    asm volatile("fldenv %0" : : "m"(current) : "memory");
    asm volatile("ldmxcsr %0" : : "m"(savedSse_) : "memory");
}

} // namespace dentaku
