/*
 * Prints the library's usual console report and then a table that sets the engine's times against
 * other parsers, other formatters and fixed limits. ReportRuns collects one time per benchmark
 * name in measured_; Finalize, called once the runs are over, looks the names up and prints rows
 * through PrintRow, which also records exceeded limits in missed_. A row needs its measurements,
 * so a filtered run prints a shorter table. The names used here must match those given at
 * registration.
 */
#include "ratio_summary.h"

#include "names.h"

#include <algorithm>
#include <initializer_list>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string_view>

namespace dentaku::bench {

namespace {

constexpr double kNanosecondsPerMicrosecond = 1e3;
constexpr double kNanosecondsPerMillisecond = 1e6;
// Widths pad but never cut: a label longer than this pushes its row's numbers out of line with the
// heading.
constexpr int kLabelWidth = 66;
constexpr int kNumberWidth = 12;
constexpr int kTargetWidth = 9;
// Per-character cost at 100,000 characters against 1,000, either way round.
constexpr double kLinearityLimit = 1.5;

// CPU time, not wall time: on a shared two-core machine the wall time of a run also counts
// whatever else was scheduled in its place.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
    // The accumulated time is in seconds over all iterations: 0.5 s over 1,000,000 iterations is
    // 5e-7 s each, or 500 ns.
    const double perIteration = run.cpu_accumulated_time / static_cast<double>(run.iterations);
    return perIteration * 1e9;
}

} // namespace

RatioSummary::RatioSummary() : ConsoleReporter(OO_Tabular) {}

void RatioSummary::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) {
            continue;
        }
        // With repetitions the median stands for the benchmark; without, its one run does.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Mean, standard deviation and other aggregates are skipped; a median, reported after the
        // repetitions it summarises, overwrites their entry under the same name.
        if (run.run_type != Run::RT_Iteration && !median) {
            continue;
        }
        Measurement& m = measured_[run.run_name.function_name];
        // The adjusted time is in the run's own unit, so it is divided by that unit's count per
        // second: 2.5 us gives 2.5 * 1e9 / 1e6 = 2500 ns.
        m.nanoseconds = median ? run.GetAdjustedCPUTime() * 1e9 /
                                     benchmark::GetTimeUnitMultiplier(run.time_unit)
                               : Nanoseconds(run);
        if (const auto chars = run.counters.find(kCharsCounter); chars != run.counters.end()) {
            m.chars = chars->second.value;
        }
    }
}

std::optional<RatioSummary::Measurement> RatioSummary::Find(const std::string& name) const {
    const auto found = measured_.find(name);
    if (found == measured_.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Without a limit the row is for information: target and verdict stay empty and nothing can be
// missed. With one, a ratio equal to the limit still meets it.
void RatioSummary::PrintRow(const std::string& label, double subjectNs, double anchorNs,
                            double ratio, std::optional<double> limit) {
    // The target gets its own stream so that setw pads "<= 1.00" as one piece; written directly,
    // the width would apply to "<= " alone.
    std::ostringstream target;
    const char* verdict = "";
    if (limit) {
        target << "<= " << std::fixed << std::setprecision(2) << *limit;
        const bool met = ratio <= *limit;
        verdict = met ? "met" : "MISSED";
        if (!met) {
            missed_.push_back(label);
        }
    }
    GetOutputStream() << std::left << std::setw(kLabelWidth) << label << std::right << std::fixed
                      << std::setprecision(1) << std::setw(kNumberWidth) << subjectNs
                      << std::setw(kNumberWidth) << anchorNs << std::setprecision(3)
                      << std::setw(kNumberWidth) << ratio << "  " << std::left
                      << std::setw(kTargetWidth) << target.str() << verdict << "\n";
}

void RatioSummary::PrintRatio(const std::string& label, const std::string& subject,
                              const std::string& anchor, std::optional<double> limit) {
    const auto s = Find(subject);
    const auto a = Find(anchor);
    // If either was not measured, say because a filter left it out, the row is dropped and counts
    // as neither met nor missed.
    if (s && a) {
        PrintRow(label, s->nanoseconds, a->nanoseconds, s->nanoseconds / a->nanoseconds, limit);
    }
}

void RatioSummary::PrintAbsolute(const std::string& label, const std::string& subject,
                                 double limitNs) {
    if (const auto s = Find(subject)) {
        // The limit takes the anchor's column, so the ratio is the share of it used: 250 ns
        // against 1000 ns prints 0.250 and meets the target of 1.00.
        PrintRow(label, s->nanoseconds, limitNs, s->nanoseconds / limitNs, 1.0);
    }
}

void RatioSummary::PrintLinearity(const std::string& shape) {
    const auto shortText = Find(BenchmarkName("parse", Join({shape, "-1000"}), "ParseEntryText"));
    const auto longText = Find(BenchmarkName("parse", Join({shape, "-100000"}), "ParseEntryText"));
    if (!shortText || !longText || shortText->chars == 0.0 || longText->chars == 0.0) {
        return;
    }
    const double shortPerChar = shortText->nanoseconds / shortText->chars;
    const double longPerChar = longText->nanoseconds / longText->chars;
    // Dividing the larger by the smaller keeps the ratio at 1 or more whichever length costs more:
    // 2,000 ns for 1,000 characters and 360,000 ns for 100,000 are 2.0 and 3.6 ns each, a ratio of
    // 1.8, over the limit of 1.5.
    PrintRow(Join({"parse ", shape, ": ns/char at 100,000 vs at 1,000 (larger/smaller)"}),
             longPerChar, shortPerChar,
             std::max(longPerChar, shortPerChar) / std::min(longPerChar, shortPerChar),
             kLinearityLimit);
}

void RatioSummary::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\n"
        << std::left << std::setw(kLabelWidth) << "Engine against its anchors (CPU time)"
        << std::right << std::setw(kNumberWidth) << "engine ns" << std::setw(kNumberWidth)
        << "anchor ns" << std::setw(kNumberWidth) << "ratio"
        << "  " << std::left << std::setw(kTargetWidth) << "target"
        << "\n";

    const auto parse = [](const std::string& set, const char* implementation) {
        return BenchmarkName("parse", set, implementation);
    };
    for (const char* anchor : {"strtold", "strtod", "fast_float"}) {
        const bool target = std::string(anchor) == "strtold";
        PrintRatio(Join({"parse typical: ParseEntryText / ", anchor}),
                   parse("typical", "ParseEntryText"), parse("typical", anchor),
                   target ? std::optional<double>(1.0) : std::nullopt);
    }
    for (const char* anchor : {"strtold", "fast_float"}) {
        PrintRatio(Join({"parse bad: ParseEntryText / ", anchor}), parse("bad", "ParseEntryText"),
                   parse("bad", anchor), std::nullopt);
    }
    for (const std::string shape : {"fraction", "padded"}) {
        for (const std::string length : {"1000", "100000"}) {
            const std::string set = Join({shape, "-", length});
            PrintRatio(Join({"parse ", set, ": ParseEntryText / strtold"}),
                       parse(set, "ParseEntryText"), parse(set, "strtold"), std::nullopt);
        }
        PrintAbsolute(Join({"parse ", shape, "-100000: ParseEntryText / 1 ms"}),
                      parse(Join({shape, "-100000"}), "ParseEntryText"),
                      kNanosecondsPerMillisecond);
        PrintLinearity(shape);
    }

    for (const std::string set : {"random", "typical"}) {
        const auto format = [&](const char* implementation) {
            return BenchmarkName("format", set, implementation);
        };
        PrintRatio(Join({"format ", set, ": FormatGeneral / snprintf(%.15Lg)"}),
                   format("FormatGeneral"), format("snprintf(%.15Lg)"), 1.0);
        PrintRatio(Join({"format ", set, ": FormatGeneral / to_chars(general,15)"}),
                   format("FormatGeneral"), format("to_chars(general,15)"), std::nullopt);
        PrintRatio(Join({"format ", set, ": FormatFivePlaces / snprintf(%.5Lf)"}),
                   format("FormatFivePlaces"), format("snprintf(%.5Lf)"), 1.0);
        PrintRatio(Join({"format ", set, ": FormatFivePlaces / to_chars(general,15)"}),
                   format("FormatFivePlaces"), format("to_chars(general,15)"), std::nullopt);
    }

    // These repeat the action names in press_bench.cpp; a key added there is shown in this table
    // only if it is added here too.
    for (const char* key :
         {"plus", "minus", "times", "divide", "equals-sum", "equals-difference"}) {
        PrintAbsolute(Join({"press ", key, ": Calculator::Press / 1 us"}),
                      BenchmarkName("press", key, "Calculator::Press"), kNanosecondsPerMicrosecond);
    }

    // There is one entry in missed_ per row over its limit, so one benchmark can count twice, as a
    // long parse can in the 1 ms and linearity rows.
    out << (missed_.empty() ? "\nEvery target shown was met.\n"
                            : Join({"\nTargets missed: ", std::to_string(missed_.size()), "\n"}));
}

} // namespace dentaku::bench
