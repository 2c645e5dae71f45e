#include "names.h"
#include "registration.h"

#include <dentaku/calculator.h>

#include <benchmark/benchmark.h>

#include <string>

namespace dentaku::bench {

namespace {

struct KeyAction {
    const char* name;
    // The state the key finds: 1234.5 typed, then this key.
    Key pending;
    Key key;
    const char* entry;
};

// Each operation key with a fold pending, and "=" showing a sum and a difference: the
// difference is the heaviest, formatting to five places and, for "-", parsing that back.
constexpr KeyAction kActions[] = {
    {"plus", Key::Plus, Key::Plus, "30"},
    {"minus", Key::Minus, Key::Minus, "0.123456"},
    {"times", Key::Plus, Key::Times, "2.5"},
    {"divide", Key::Plus, Key::Divide, "7"},
    {"equals-sum", Key::Plus, Key::Equals, "30"},
    {"equals-difference", Key::Minus, Key::Equals, "0.123456"},
};

} // namespace

void RegisterPressBenchmarks() {
    for (const KeyAction& action : kActions) {
        Calculator prepared;
        prepared.Press(action.pending, "1234.5");
        benchmark::RegisterBenchmark(
            BenchmarkName("press", action.name, "Calculator::Press").c_str(),
            [prepared, action](benchmark::State& state) {
                for (auto _ : state) {
                    // Every press starts from the same state.
                    Calculator calculator = prepared;
                    benchmark::DoNotOptimize(calculator.Press(action.key, action.entry));
                }
            });
    }
}

} // namespace dentaku::bench
