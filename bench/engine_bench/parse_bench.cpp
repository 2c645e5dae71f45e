/*
 * Times ParseEntryText against strtold, strtod and fast_float on typical, rejected and very long
 * texts. The wrappers share one signature, so one table and one loop serve all four, and each
 * iteration parses one text of the set. The long sets come in two lengths, from which the summary
 * compares the cost per character.
 */
#include "corpora.h"
#include "cycle.h"
#include "names.h"
#include "registration.h"

#include <dentaku/conversions.h>
#include <dentaku/errors.h>

#include <benchmark/benchmark.h>
#include <fast_float/fast_float.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace dentaku::bench {

namespace {

// Every parser is called as the calculator would need it: the whole text must be a number.
void Engine(const std::string& text) {
    // A rejected text is reported by an exception, so on the bad set the time includes throwing
    // and catching it.
    try {
        benchmark::DoNotOptimize(ParseEntryText(text));
    } catch (const Exception&) {
        benchmark::ClobberMemory();
    }
}

void StrToLongDouble(const std::string& text) {
    char* end = nullptr;
    benchmark::DoNotOptimize(std::strtold(text.c_str(), &end));
    // The end pointer shows whether the whole text was consumed: for "12a" it stops at the "a",
    // one short of the end, and the comparison is false.
    benchmark::DoNotOptimize(end == text.c_str() + text.size());
}

void StrToDouble(const std::string& text) {
    char* end = nullptr;
    benchmark::DoNotOptimize(std::strtod(text.c_str(), &end));
    benchmark::DoNotOptimize(end == text.c_str() + text.size());
}

void FastFloat(const std::string& text) {
    double value = 0.0;
    const char* last = text.data() + text.size();
    const auto result = fast_float::from_chars(text.data(), last, value);
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(result.ptr == last);
}

struct Parser {
    const char* name;
    void (*parse)(const std::string&);
};

constexpr Parser kParsers[] = {
    {"ParseEntryText", Engine},
    {"strtold", StrToLongDouble},
    {"strtod", StrToDouble},
    {"fast_float", FastFloat},
};

void Run(benchmark::State& state, const Parser& parser, const std::vector<std::string>& texts) {
    Cycle<std::string> cycle(texts);
    for (auto _ : state) {
        parser.parse(cycle.Next());
    }
    // The sets of long texts hold one text each.
    state.counters[kCharsCounter] = static_cast<double>(texts.front().size());
}

void RegisterSet(const std::string& set,
                 const std::shared_ptr<const std::vector<std::string>>& texts) {
    for (const Parser& parser : kParsers) {
        // The closure runs after this function has returned; its copy of the shared pointer keeps
        // the texts alive until then.
        benchmark::RegisterBenchmark(
            BenchmarkName("parse", set, parser.name).c_str(),
            [texts, parser](benchmark::State& state) { Run(state, parser, *texts); });
    }
}

} // namespace

void RegisterParseBenchmarks() {
    RegisterSet("typical", std::make_shared<std::vector<std::string>>(TypicalEntries()));
    RegisterSet("bad", std::make_shared<std::vector<std::string>>(BadEntries()));
    for (const std::size_t length : {1'000, 100'000}) {
        const std::string size = std::to_string(length);
        // Names such as fraction-1000 must keep this form, since PrintLinearity rebuilds them from
        // the shape and the length.
        RegisterSet("fraction-" + size,
                    std::make_shared<std::vector<std::string>>(1, LongFraction(length)));
        RegisterSet("padded-" + size,
                    std::make_shared<std::vector<std::string>>(1, LongPadded(length)));
    }
}

} // namespace dentaku::bench
