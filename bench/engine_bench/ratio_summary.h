#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dentaku::bench {

// The console report, followed by a table of the engine's CPU times as ratios to their anchors and
// to the targets it must meet. Rows whose benchmarks were filtered out are left out.
class RatioSummary : public benchmark::ConsoleReporter {
public:
    RatioSummary();

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Measurement {
        double nanoseconds = 0.0;
        double chars = 0.0;
    };

    std::optional<Measurement> Find(const std::string& name) const;
    void PrintRatio(const std::string& label, const std::string& subject, const std::string& anchor,
                    std::optional<double> limit);
    void PrintAbsolute(const std::string& label, const std::string& subject, double limitNs);
    void PrintLinearity(const std::string& shape);
    void PrintRow(const std::string& label, double subjectNs, double anchorNs, double ratio,
                  std::optional<double> limit);

    std::map<std::string, Measurement> measured_;
    std::vector<std::string> missed_;
};

} // namespace dentaku::bench
