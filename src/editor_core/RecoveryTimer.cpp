// The schedule's arithmetic and one single-shot timer restarted at each edit.
#include "editor_core/RecoveryTimer.h"

#include <algorithm>

namespace bf::editor {

// Each edit restarts the timer with a fresh delay, until written() stops it and starts the gap.
// With the first unwritten edit 9000 ms old the wait is 1000 ms; 500 ms old, with a write 1000 ms
// ago, it is max(2000, 4000) = 4000 ms.
qint64 RecoverySchedule::delay(qint64 sinceFirstUnwritten, std::optional<qint64> sinceWrite) {
    const qint64 wait = std::min(QuietMs, std::max<qint64>(0, LongestMs - sinceFirstUnwritten));
    const qint64 gap = sinceWrite ? std::max<qint64>(0, GapMs - *sinceWrite) : 0;
    return std::max(wait, gap);
}

RecoveryTimer::RecoveryTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryTimer::due);
}

void RecoveryTimer::edited() {
    // Started only by the first edit after a write; restarting it at each edit would let steady
    // editing postpone the write forever.
    if (!firstUnwritten_.isValid())
        firstUnwritten_.start();
    const std::optional<qint64> sinceWrite =
        lastWrite_.isValid() ? std::optional(lastWrite_.elapsed()) : std::nullopt;
    timer_.start(int(RecoverySchedule::delay(firstUnwritten_.elapsed(), sinceWrite)));
}

void RecoveryTimer::written() {
    timer_.stop();
    firstUnwritten_.invalidate();
    lastWrite_.start();
}

} // namespace bf::editor
