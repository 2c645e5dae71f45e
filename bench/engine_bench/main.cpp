/*
 * Registers the parse, format and press benchmarks and runs them through a reporter that adds the
 * ratio table; unrecognized arguments end it with status 1.
 */
#include "ratio_summary.h"
#include "registration.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    dentaku::bench::RegisterParseBenchmarks();
    dentaku::bench::RegisterFormatBenchmarks();
    dentaku::bench::RegisterPressBenchmarks();

    dentaku::bench::RatioSummary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
    return 0;
}
