/*
 * Times two engine formatters against snprintf and std::to_chars on two sets of doubles, one call
 * on one number per iteration. Registration only builds the sets and stores closures; the timing
 * happens later, when the library runs them. Each closure shares ownership of its set, and the
 * names registered are the ones the summary looks up.
 */
#include "corpora.h"
#include "cycle.h"
#include "names.h"
#include "registration.h"

#include <dentaku/conversions.h>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace dentaku::bench {

namespace {

// Wide enough for "%.5Lf" of the largest double: 309 integer digits and five decimals.
using Buffer = char[400];

void General(double x) {
    benchmark::DoNotOptimize(FormatGeneral(x));
}

void FivePlaces(double x) {
    benchmark::DoNotOptimize(FormatFivePlaces(x));
}

void PrintfGeneral(double x) {
    Buffer buffer;
    benchmark::DoNotOptimize(
        std::snprintf(buffer, sizeof buffer, "%.15Lg", static_cast<long double>(x)));
    // The buffer is handed over as well as the length, so the compiler must treat the written
    // characters as used.
    benchmark::DoNotOptimize(buffer);
}

void PrintfFivePlaces(double x) {
    Buffer buffer;
    benchmark::DoNotOptimize(
        std::snprintf(buffer, sizeof buffer, "%.5Lf", static_cast<long double>(x)));
    benchmark::DoNotOptimize(buffer);
}

void ToChars(double x) {
    Buffer buffer;
    // Fifteen significant digits, the same precision as the %.15Lg anchor, but from a double
    // without widening.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
    benchmark::DoNotOptimize(result.ptr);
    benchmark::DoNotOptimize(buffer);
}

struct Formatter {
    const char* name;
    void (*format)(double);
};

// RatioSummary::Finalize spells these names out again; a name changed only here makes its rows
// disappear without an error.
constexpr Formatter kFormatters[] = {
    {"FormatGeneral", General},          {"FormatFivePlaces", FivePlaces},
    {"snprintf(%.15Lg)", PrintfGeneral}, {"snprintf(%.5Lf)", PrintfFivePlaces},
    {"to_chars(general,15)", ToChars},
};

void Run(benchmark::State& state, const Formatter& formatter, const std::vector<double>& numbers) {
    Cycle<double> cycle(numbers);
    for (auto _ : state) {
        formatter.format(cycle.Next());
    }
}

void RegisterSet(const std::string& set,
                 const std::shared_ptr<const std::vector<double>>& numbers) {
    for (const Formatter& formatter : kFormatters) {
        benchmark::RegisterBenchmark(
            BenchmarkName("format", set, formatter.name).c_str(),
            [numbers, formatter](benchmark::State& state) { Run(state, formatter, *numbers); });
    }
}

} // namespace

void RegisterFormatBenchmarks() {
    RegisterSet("random", std::make_shared<std::vector<double>>(DoublesAcrossTheRange()));
    RegisterSet("typical", std::make_shared<std::vector<double>>(TypicalResults()));
}

} // namespace dentaku::bench
