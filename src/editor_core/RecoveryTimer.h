// When the recovery of unsaved changes is written: a short while after the last edit, not much
// later than the first edit not yet written, and never more often than every few seconds.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>

namespace bf::editor {

struct RecoverySchedule {
    static constexpr qint64 QuietMs = 2000;
    static constexpr qint64 LongestMs = 10000;
    static constexpr qint64 GapMs = 5000;
    // Milliseconds from an edit just made to the write: QuietMs, or less where the first edit
    // not yet written was made LongestMs ago; but at least GapMs after the last write (none:
    // nothing was written yet).
    static qint64 delay(qint64 sinceFirstUnwritten, std::optional<qint64> sinceWrite);
};

class RecoveryTimer : public QObject {
    Q_OBJECT
public:
    explicit RecoveryTimer(QObject* parent = nullptr);
    // An edit was made: the write is due by the schedule.
    void edited();
    // The recovery was written or removed: nothing is due until the next edit.
    void written();
    // The timer itself, for a look; a test fires `due` by calling what it is connected to.
    const QTimer& timer() const { return timer_; }

Q_SIGNALS:
    void due();

private:
    QTimer timer_;
    QElapsedTimer firstUnwritten_;
    QElapsedTimer lastWrite_;
};

} // namespace bf::editor
