// The latency rows: bench_latency run once under an Xvfb of its own, its pairs of samples (the
// editor's or the game's answer to real input against a bare widget's, each until the first
// changed pixel is read back from the server) read back into one row each.
#include "Fixture.h"
#include "Paired.h"
#include "VirtualScreen.h"

#include <QCoreApplication>
#include <QProcess>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bf::bench {

namespace {

using Pairs = std::vector<std::pair<double, double>>;

// Every row's pairs, measured once for all the rows; none when the server or the program failed.
const std::map<std::string, Pairs>& measured() {
    static const std::map<std::string, Pairs> rows = [] {
        std::map<std::string, Pairs> found;
        VirtualScreen screen({3300, 1150}); // the programs' windows and the bare ones side by side
        if (!screen.running())
            return found;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), screen.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_latency"), {});
        if (!child.waitForFinished(300000) || child.exitCode() != 0)
            return found;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 3)
                found[words[0].toStdString()].emplace_back(words[1].toDouble(),
                                                           words[2].toDouble());
        }
        return found;
    }();
    return rows;
}

void latencyRow(benchmark::State& state, const char* name, double target) {
    const auto found = measured().find(name);
    if (found == measured().end() || found->second.empty()) {
        state.SkipWithError("Xvfb or bench_latency failed, or the screen never changed");
        return;
    }
    Paired pair(state, target);
    for (auto _ : state) {
        for (const auto& [project, baseline] : found->second)
            pair.add(project, baseline);
        state.SetIterationTime(found->second.front().first);
    }
}

void Latency_BrushStep(benchmark::State& state) {
    latencyRow(state, "Latency_BrushStep", 1.5);
}
// Tiled's fill and undo of this map took 2.4 and 2.3 times the bare widget's repaint when both
// were measured side by side; the editor is held to that.
void Latency_Fill(benchmark::State& state) {
    latencyRow(state, "Latency_Fill", 2.4);
}
void Latency_Undo(benchmark::State& state) {
    latencyRow(state, "Latency_Undo", 2.3);
}
void Latency_Paste(benchmark::State& state) {
    latencyRow(state, "Latency_Paste", 1.5);
}
void Latency_Click(benchmark::State& state) {
    latencyRow(state, "Latency_Click", 1.5);
}
void Latency_RightClick(benchmark::State& state) {
    latencyRow(state, "Latency_RightClick", 1.5);
}

} // namespace

BENCHMARK(Latency_BrushStep)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(Latency_Fill)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(Latency_Undo)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(Latency_Paste)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(Latency_Click)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(Latency_RightClick)->UseManualTime()->Iterations(1)->Repetitions(1);

} // namespace bf::bench
