#pragma once

#include <string>

namespace dentaku::bench {

// Benchmarks are named group/set/implementation; the summary finds them by these names.
inline std::string BenchmarkName(const std::string& group, const std::string& set,
                                 const std::string& implementation) {
    return group + "/" + set + "/" + implementation;
}

// The user counter holding the number of characters an iteration reads.
inline constexpr const char* kCharsCounter = "chars";

} // namespace dentaku::bench
