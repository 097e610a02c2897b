// The editor's peak memory over repeated fills and undos of a world with 10 000 characters: the
// peak after 40 cycles against the peak after 10, in the editor's window (offscreen, every dock
// where a first start puts it), the window following each step until it is idle. From the
// second fill on, the undone fill is still kept while the next is made (the stack drops it
// when the new one is pushed), so the peak climbs by two fills' records over the first cycles
// and is steady from there; the counters show it after 1, 2, 5, 10, 20 and 40.
#include "Fixture.h"
#include "Paired.h"

#include "editor_core/CellCommands.h"
#include "editor_window/EditorWindow.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSettings>
#include <QWindow>
#include <fstream>
#include <string>

namespace bf::bench {

namespace {

// The peak resident memory since the last reset, in bytes.
double peakBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return double(std::stol(line.substr(6))) * 1024;
    return -1;
}

// The peak starts again from what the process holds now, so that earlier rows do not count.
bool resetPeak() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    refs.flush();
    return bool(refs);
}

void settle() {
    QAbstractEventDispatcher* const events = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 20 && events->processEvents(QEventLoop::AllEvents); ++pass) {
    }
}

void FillUndo_peakMemory(benchmark::State& state) {
    SilentDialogs dialogs;
    QSettings settings(scratch().filePath(QStringLiteral("memory.ini")), QSettings::IniFormat);
    editor_window::EditorWindow window(dialogs, dataDir(), settings);
    window.setRecoveryFolder(scratch().filePath(QStringLiteral("memory-recovery")));
    window.show();
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    editor::MapDocument& document = window.document();
    QUndoStack& stack = document.undoStack();
    // A character on every cell, put there as one step that is then forgotten.
    stack.push(new editor::FillCommand(document, {editor::Layer::Characters, Gopnik}, {5, 5}));
    stack.clear();
    settle();
    if (!resetPeak()) {
        state.SkipWithError("the peak memory cannot be reset");
        return;
    }
    // A cycle: the whole map filled with Wall, which takes the 10 000 characters off, and undone.
    const auto cycle = [&] {
        stack.push(new editor::FillCommand(document, {editor::Layer::Terrain, Wall}, {5, 5}));
        settle();
        stack.undo();
        settle();
    };
    Paired pair(state, 1.02, Measure::Bytes);
    for (auto _ : state) {
        double peaks[41] = {};
        for (int n = 1; n <= 40; ++n) {
            cycle();
            peaks[n] = peakBytes();
        }
        for (const int n : {1, 2, 5, 10, 20, 40})
            state.counters["peak" + std::to_string(n) + "_MiB"] = peaks[n] / (1024 * 1024);
        pair.add(peaks[40], peaks[10]);
        state.SetIterationTime(1);
    }
    if (document.world().Heroes[5][5].Kind != Gopnik)
        state.SkipWithError("the undo did not bring the characters back");
}

} // namespace

BENCHMARK(FillUndo_peakMemory)->UseManualTime()->Iterations(1)->Repetitions(1);

} // namespace bf::bench
