#pragma once

#include <cstdint>

namespace dentaku {

// Runs the x87 at 64-bit precision, rounding to nearest, every exception masked, and the SSE unit
// at round-to-nearest with exceptions masked, for the lifetime of the scope. The caller's control
// words and exception flags come back exactly as they were when the scope ends, however it ends.
class ExtendedPrecisionScope {
public:
    ExtendedPrecisionScope();
    ~ExtendedPrecisionScope();

    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

    // The x87 environment as fnstenv stores it in 32-bit format.
    struct X87Environment {
        std::uint16_t controlWord;
        std::uint16_t reserved1;
        std::uint16_t statusWord;
        std::uint16_t reserved2;
        std::uint32_t rest[5];
    };

private:
    X87Environment savedX87_{};
    std::uint32_t savedSse_ = 0;
};

} // namespace dentaku
