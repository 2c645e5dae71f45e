#include <dentaku/engine.h>

#include <gtest/gtest.h>

#include "x87_control.h"

#include <cfenv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace dentaku {
namespace {

using test::SetSseControlStatus;
using test::SetX87ControlWord;
using test::SseControlStatus;
using test::X87ControlWord;

// Hexadecimal digits of a double's bits, written without floating-point instructions.
std::string BitPattern(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, bits >>= 4) {
        text[static_cast<std::size_t>(i)] = "0123456789abcdef"[bits & 0xF];
    }
    return text;
}

// A run of conversions and key presses whose every result depends on 64-bit rounding to
// nearest, recorded as text so that it can be compared bit for bit.
std::vector<std::string> Workload() {
    std::vector<std::string> results;
    auto record = [&](auto&& action) {
        try {
            results.push_back(action());
        } catch (const Exception& error) {
            results.push_back(std::string("error: ") + error.what());
        }
    };
    for (const char* text : {"0.1", "9007199254740993.00000000000000001", "1e-320", "1e400",
                             "2.000005", "144.7524561903235", "abc"}) {
        record([&] { return BitPattern(ParseEntryText(text)); });
        record([&] { return FormatGeneral(ParseEntryText(text)); });
        record([&] { return FormatFivePlaces(ParseEntryText(text)); });
        record([&] { return FormatGeneral(FivePlaceRoundTrip(ParseEntryText(text))); });
    }
    Calculator calculator;
    const std::pair<Key, const char*> presses[] = {
        {Key::Plus, "1"},      {Key::Divide, "3"}, {Key::Equals, "7"},      {Key::Times, "0.1"},
        {Key::Minus, "1e308"}, {Key::Times, "10"}, {Key::Equals, "2.5e-3"},
    };
    for (const auto& press : presses) {
        record([&] { return calculator.Press(press.first, press.second).value_or("(unchanged)"); });
    }
    return results;
}

struct HostileEnvironment {
    const char* name;
    std::uint16_t x87;
    std::uint32_t sse;
};

// x87: 53-bit precision; rounding toward zero; overflow, zero-divide and invalid traps enabled.
// SSE: rounding toward zero with flush-to-zero; traps enabled.
const HostileEnvironment kEnvironments[] = {
    {"53-bit precision", 0x027F, 0x1F80},
    {"round toward zero", 0x0F7F, 0x7F80},
    {"traps enabled", 0x1332, 0x1D00},
    {"24-bit precision, round up", 0x087F, 0x9F80},
};

TEST(FloatingPointEnvironmentTest, ResultsDoNotDependOnTheCallersSettings) {
    const std::vector<std::string> expected = Workload();
    const std::uint16_t defaultX87 = X87ControlWord();
    const std::uint32_t defaultSse = SseControlStatus();
    for (const HostileEnvironment& environment : kEnvironments) {
        SetX87ControlWord(environment.x87);
        SetSseControlStatus(environment.sse);
        // Read back rather than assumed: the x87 reports its reserved bit 6 as set.
        const std::uint16_t x87Before = X87ControlWord();
        const std::uint32_t sseBefore = SseControlStatus();
        const std::vector<std::string> results = Workload();
        const std::uint16_t x87After = X87ControlWord();
        const std::uint32_t sseAfter = SseControlStatus();
        const int flagsAfter = std::fetestexcept(FE_ALL_EXCEPT);
        SetX87ControlWord(defaultX87);
        SetSseControlStatus(defaultSse);

        EXPECT_EQ(results, expected) << environment.name;
        EXPECT_EQ(x87After, x87Before) << environment.name;
        EXPECT_EQ(sseAfter, sseBefore) << environment.name;
        EXPECT_EQ(flagsAfter, 0) << environment.name;
    }
}

TEST(FloatingPointEnvironmentTest, CallersFlagsAreKept) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_INEXACT);
    EXPECT_THROW(ParseEntryText("1e400"), EOverflow);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
    std::feclearexcept(FE_ALL_EXCEPT);
}

} // namespace
} // namespace dentaku
