#pragma once

#include <cstdint>

namespace dentaku::bench {

// For its lifetime, the x87 runs as the calculator program runs it: control word 0x1332
// (64-bit precision, rounding to nearest, invalid-operation, zero-divide and overflow trapping).
// The engine's cost of switching to its own settings depends on the settings it finds, so the
// engine is measured under the program's. The library anchors run under the C library's
// default, where their own overflows on bad or huge texts cannot trap.
class ProgramEnvironment {
public:
    ProgramEnvironment() {
        asm volatile("fnstcw %0" : "=m"(saved_) : : "memory");
        asm volatile("fnclex\n\tfldcw %0" : : "m"(kProgramControlWord) : "memory");
    }
    ~ProgramEnvironment() { asm volatile("fnclex\n\tfldcw %0" : : "m"(saved_) : "memory"); }

    ProgramEnvironment(const ProgramEnvironment&) = delete;
    ProgramEnvironment& operator=(const ProgramEnvironment&) = delete;

private:
    static constexpr std::uint16_t kProgramControlWord = 0x1332;
    std::uint16_t saved_ = 0;
};

} // namespace dentaku::bench
