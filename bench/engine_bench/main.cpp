#include "ratio_summary.h"
#include "registration.h"

#include <benchmark/benchmark.h>

// Everything runs under the x87 control word a process starts with, 0x037F (64-bit precision,
// rounding to nearest, every exception masked), which is also the one the calculator sets.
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
