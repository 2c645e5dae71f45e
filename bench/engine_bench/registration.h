/*
 * Lets a caller register the parse, format and press benchmarks separately.
 */
#pragma once

namespace dentaku::bench {

void RegisterParseBenchmarks();
void RegisterFormatBenchmarks();
void RegisterPressBenchmarks();

} // namespace dentaku::bench
