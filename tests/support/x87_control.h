#pragma once

#include <cstdint>

// Reads and sets the x87 and SSE control registers, for tests that check what the program runs
// with or put the engine under other settings.
namespace dentaku::test {

inline std::uint16_t X87ControlWord() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

// Pending flags are cleared first, so that unmasking an exception does not raise it.
inline void SetX87ControlWord(std::uint16_t word) {
    asm volatile("fnclex\n\tfldcw %0" : : "m"(word));
}

inline std::uint32_t SseControlStatus() {
    std::uint32_t word = 0;
    asm volatile("stmxcsr %0" : "=m"(word));
    return word;
}

inline void SetSseControlStatus(std::uint32_t word) {
    asm volatile("ldmxcsr %0" : : "m"(word));
}

} // namespace dentaku::test
