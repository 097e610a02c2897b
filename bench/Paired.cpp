// Medians, counters and the table of rows.
#include "Paired.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bf::bench {

namespace {

// Sorts its own copy, so the caller's samples keep their order. An even count takes the mean of
// the middle two: 1, 2, 3, 10 gives 2.5.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

double Paired::now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Runs as the row's function returns, after its timing loop, when all the pairs are in. With no
// pairs the medians are 0, and the ratio is set to 0 instead of dividing by zero.
Paired::~Paired() {
    const double p = median(project_), b = median(baseline_);
    state_.counters[ProjectCounter] = p;
    state_.counters[BaselineCounter] = b;
    state_.counters[BytesCounter] = measure_ == Measure::Bytes;
    state_.counters[RatioCounter] = b > 0 ? p / b : 0;
    state_.counters[TargetCounter] = target_;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const auto counter = [&](const char* name) {
            const auto it = run.counters.find(name);
            return it == run.counters.end() ? 0.0 : double(it->second);
        };
        // Aggregate runs are left out because they only summarise repetitions already counted
        // here.
        if (run.run_type != Run::RT_Iteration || run.error_occurred ||
            !run.counters.count(RatioCounter))
            continue;
        const std::string& name = run.run_name.function_name;
        auto row =
            std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.name == name; });
        // The first run of a name opens its row and fixes its target and unit; later repetitions
        // only add samples.
        if (row == rows_.end())
            row = rows_.insert(
                rows_.end(),
                Row{name, {}, {}, {}, counter(TargetCounter), counter(BytesCounter) != 0});
        row->project.push_back(counter(ProjectCounter));
        row->baseline.push_back(counter(BaselineCounter));
        row->ratio.push_back(counter(RatioCounter));
    }
}

void TableReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n| row | project | baseline | ratio | target | met | runs |\n");
    std::printf("| --- | ---: | ---: | ---: | ---: | --- | ---: |\n");
    // Times arrive in seconds: 0.0025 prints as 2.50 ms, 0.0004 as 400.0 µs.
    const auto amount = [](double value, bool bytes) {
        char text[32];
        if (bytes)
            std::snprintf(text, sizeof text, "%.1f MiB", value / (1 << 20));
        else if (value >= 1e-3)
            std::snprintf(text, sizeof text, "%.2f ms", value * 1e3);
        else
            std::snprintf(text, sizeof text, "%.1f µs", value * 1e6);
        return std::string(text);
    };
    for (const Row& row : rows_) {
        // The median of the runs' ratios, not the quotient of the two medians printed beside it:
        // projects 1, 2, 9 over baselines 1, 4, 3 give 1.00, not 0.67.
        const double ratio = median(row.ratio);
        // The unrounded ratio is compared, so 1.204 against 1.2 prints as 1.20 and still says no.
        std::printf("| %s | %s | %s | %.2f × | ≤ %.2f × | %s | %zu |\n", row.name.c_str(),
                    amount(median(row.project), row.bytes).c_str(),
                    amount(median(row.baseline), row.bytes).c_str(), ratio, row.target,
                    ratio <= row.target ? "yes" : "no", row.ratio.size());
    }
    std::fflush(stdout);
}

} // namespace bf::bench
