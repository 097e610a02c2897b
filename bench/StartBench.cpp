// Start-up under Xvfb: the game's start to its first paint and its peak memory, at the menu and
// with the town loaded, against two baselines: the same window built from bare Qt, and an empty
// window that shows one maximised widget. Each sample starts the three programs afresh, one
// after the other.
#include "Fixture.h"
#include "Paired.h"
#include "VirtualScreen.h"

#include <QCoreApplication>
#include <QProcess>
#include <chrono>
#include <optional>

namespace bf::bench {

namespace {

// An odd count, so the sorted samples have a single middle one. Each sample is a round of three
// starts, 63 in all.
constexpr int Samples = 21;

VirtualScreen& screen() {
    static VirtualScreen server({1280, 1024}); // for the whole run, stopped at exit
    return server;
}

// A field stays 0 when the probe prints no line for it. Only the paint time is checked before a
// sample is accepted.
struct Start {
    double toFirstPaint = 0; // seconds
    double menuBytes = 0, townBytes = 0;
};

// Starts a program beside this one and reads what its probe prints.
std::optional<Start> startProgram(const QString& name, bool loadTown) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), screen().display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (loadTown)
        env.insert(QStringLiteral("BF_PROBE_TOWN"), sourcePath(QStringLiteral("maps")));
    child.setProcessEnvironment(env);
    // Taken before the start, so that creating the process counts too. The probe's paint value is
    // read as nanoseconds on this same steady clock, which on Linux all processes share:
    // 5000000000 here and 5250000000 from the probe give 0.25 s.
    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    child.start(QCoreApplication::applicationDirPath() + u'/' + name, {});
    // False after 20 seconds without an exit, or when the program could not start; a child still
    // running is killed as the QProcess goes out of scope.
    if (!child.waitForFinished(20000))
        return std::nullopt;
    Start start;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        // The probe's lines are a name and a number. Anything else is passed over, as is the empty
        // piece after the last newline.
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 2)
            continue;
        // The two memory values are in KiB, so 2048 is stored as 2097152 bytes.
        const double value = words[1].toDouble();
        if (words[0] == "paint")
            start.toFirstPaint = (value - std::chrono::nanoseconds(started).count()) * 1e-9;
        else if (words[0] == "menu")
            start.menuBytes = value * 1024;
        else if (words[0] == "town")
            start.townBytes = value * 1024;
    }
    // Catches a missing paint line, and an unreadable number too: that parses as 0 and leaves the
    // difference negative.
    if (start.toFirstPaint <= 0)
        return std::nullopt;
    return start;
}

struct StartSamples {
    std::vector<Start> game, bare, empty;
};

// Measured once for the three rows.
const StartSamples* samples() {
    // The static keeps a failure as well, so later rows skip at once and start no programs again.
    static const std::optional<StartSamples> measured = []() -> std::optional<StartSamples> {
        if (!screen().running())
            return std::nullopt;
        StartSamples s;
        for (int i = 0; i < Samples; ++i) {
            const auto empty = startProgram(QStringLiteral("bench_minimal_window"), false);
            const auto bare = startProgram(QStringLiteral("bench_bare_window"), false);
            const auto game = startProgram(QStringLiteral("bench_game_start"), true);
            // A round is stored whole or the measurement is given up, so the three lists stay
            // equally long and one index means one round in each.
            if (!empty || !bare || !game)
                return std::nullopt;
            s.empty.push_back(*empty);
            s.bare.push_back(*bare);
            s.game.push_back(*game);
        }
        return s;
    }();
    return measured ? &*measured : nullptr;
}

enum class Baseline { BareWindow, EmptyWindow };

// The value function picks the figure out of a sample; its flag is true for the baseline's sample.
template <class Value>
void startRow(benchmark::State& state, Baseline against, Measure measure, Value value) {
    const StartSamples* s = samples();
    if (!s) {
        state.SkipWithError("Xvfb could not start, or a program did not reach its first paint");
        return;
    }
    const bool bare = against == Baseline::BareWindow;
    const std::vector<Start>& baseline = bare ? s->bare : s->empty;
    Paired pair(state, bare ? 1.15 : 1.25, measure);
    for (auto _ : state) {
        // One iteration adds every stored pair, so a second would only add the same pairs again.
        for (std::size_t i = 0; i < s->game.size(); ++i)
            pair.add(value(s->game[i], false), value(baseline[i], true));
        // Manual timing needs a time for each iteration, in memory rows too. The row's medians
        // come from the pairs, not from this.
        state.SetIterationTime(s->game.front().toFirstPaint);
    }
}

double firstPaint(const Start& s, bool) {
    return s.toFirstPaint;
}
double menuPeak(const Start& s, bool) {
    return s.menuBytes;
}
// The baselines have no town to load: their peak is the same.
double townPeak(const Start& s, bool baseline) {
    return baseline ? s.menuBytes : s.townBytes;
}

void StartToFirstPaint(benchmark::State& state) {
    startRow(state, Baseline::BareWindow, Measure::Seconds, firstPaint);
}
void PeakMemory_menu(benchmark::State& state) {
    startRow(state, Baseline::BareWindow, Measure::Bytes, menuPeak);
}
void PeakMemory_town(benchmark::State& state) {
    startRow(state, Baseline::BareWindow, Measure::Bytes, townPeak);
}
void StartToFirstPaint_emptyWindow(benchmark::State& state) {
    startRow(state, Baseline::EmptyWindow, Measure::Seconds, firstPaint);
}
void PeakMemory_menu_emptyWindow(benchmark::State& state) {
    startRow(state, Baseline::EmptyWindow, Measure::Bytes, menuPeak);
}
void PeakMemory_town_emptyWindow(benchmark::State& state) {
    startRow(state, Baseline::EmptyWindow, Measure::Bytes, townPeak);
}

} // namespace

// One iteration and one repetition, as every row reads samples already taken and running it again
// would measure nothing new.
BENCHMARK(StartToFirstPaint)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(PeakMemory_menu)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(PeakMemory_town)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(StartToFirstPaint_emptyWindow)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(PeakMemory_menu_emptyWindow)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(PeakMemory_town_emptyWindow)->UseManualTime()->Iterations(1)->Repetitions(1);

} // namespace bf::bench
