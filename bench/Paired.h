// Paired timing: every benchmark row runs the game's code and its bare baseline alternately in
// the same iterations, so both see the same machine load, and reports the ratio of the medians.
#pragma once

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace bf::bench {

// The row's counters: project and baseline medians (seconds, or bytes for a memory row), their
// ratio and the target ratio the row is held to. The table printer reads them back by name.
inline constexpr const char* ProjectCounter = "project";
inline constexpr const char* BaselineCounter = "baseline";
inline constexpr const char* RatioCounter = "ratio";
inline constexpr const char* TargetCounter = "target";
inline constexpr const char* BytesCounter = "bytes";

enum class Measure { Seconds, Bytes };

class Paired {
public:
    Paired(benchmark::State& state, double target, Measure measure = Measure::Seconds)
        : state_(state), target_(target), measure_(measure) {}
    ~Paired();

    // Times one run of each, in alternating order; reports the project's time to the library.
    template <class Project, class Baseline> void run(Project&& project, Baseline&& baseline) {
        const bool baselineFirst = (project_.size() % 2) == 0;
        double p = 0, b = 0;
        if (baselineFirst)
            b = timed(baseline);
        p = timed(project);
        if (!baselineFirst)
            b = timed(baseline);
        project_.push_back(p);
        baseline_.push_back(b);
        state_.SetIterationTime(p);
    }

    // One pair measured elsewhere (in child processes); the caller reports iteration times.
    void add(double project, double baseline) {
        project_.push_back(project);
        baseline_.push_back(baseline);
    }

private:
    template <class Body> static double timed(Body&& body) {
        const double start = now();
        body();
        return now() - start;
    }
    static double now();

    benchmark::State& state_;
    double target_;
    Measure measure_;
    std::vector<double> project_, baseline_;
};

// Prints the usual console lines, then one table of every row with its ratio and target; with
// --benchmark_repetitions each figure is the median over the repetitions.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Row {
        std::string name;
        std::vector<double> project, baseline, ratio; // one per repetition
        double target;
        bool bytes;
    };
    std::vector<Row> rows_;
};

} // namespace bf::bench
