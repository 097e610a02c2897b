// A private PulseAudio server with a null sink, and recordings of what that sink plays, timed on
// the steady clock so that a test can compare when a sound was heard with when it was asked for.
#pragma once

#include "support/ChildProcess.h"

#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace bf::test {

using SteadyClock = std::chrono::steady_clock;

// Sample indices of one loud stretch; end is one past its last loud sample.
struct LoudSpan {
    qsizetype first = 0;
    qsizetype end = 0;
    bool operator==(const LoudSpan&) const = default;
};

// The loud stretches of mono samples: runs of samples louder than threshold, joined across
// quiet gaps shorter than minGap samples (a tone's own zero crossings).
std::vector<LoudSpan> loudSpans(const std::vector<qint16>& samples, int threshold,
                                qsizetype minGap);

// A sound as the sink played it, timed to a few milliseconds: the null sink renders that far ahead
// of the clock, and its monitor hands each block over at once.
struct HeardSound {
    SteadyClock::time_point start;
    std::chrono::microseconds length;
};

// The null sink's rate and channels.
struct SinkFormat {
    int rate = 44100;
    int channels = 1;
};

// What desktop sound servers run at.
inline constexpr SinkFormat kDesktopSink{48000, 2};

class PulseServer {
public:
    // The test program's one daemon, started at the first call with HOME and XDG_RUNTIME_DIR in a
    // temporary folder and stopped at exit, its null sink in the first call's format. From then
    // on this process's PulseAudio clients connect to it; Qt's audio output connects once per
    // process, so call this before the first QtSound.
    static PulseServer& shared(SinkFormat sink = {});

    int rate() const { return sink_.rate; }
    bool running() const { return failure_.isEmpty(); }
    // Why the daemon could not start; for the skip message.
    const QString& failure() const { return failure_; }
    // What the daemon's command-line clients need in their environment.
    const QStringList& clientEnvironment() const { return clientEnvironment_; }

private:
    explicit PulseServer(SinkFormat sink);

    SinkFormat sink_;
    QTemporaryDir dir_;
    ChildProcess daemon_;
    QStringList clientEnvironment_;
    QString failure_;
};

class PulseRecorder {
public:
    // Starts recording the null sink, its channels mixed into one at the sink's rate; the sink is
    // kept playing silence meanwhile so that the recording runs at the pace of the clock, also
    // between sounds.
    explicit PulseRecorder(const PulseServer& server);
    ~PulseRecorder();

    bool running() const { return failure_.isEmpty(); }
    const QString& failure() const { return failure_; }
    // Waits until the recording ends in `quiet` of silence, or until `timeout`; true when it did.
    bool waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);
    // Waits until `count` sounds have been heard to their end (the quiet that parts two sounds
    // has followed the last), or until `timeout`; true when they were.
    bool waitForSounds(std::size_t count, std::chrono::milliseconds timeout);
    // Stops recording (wait for the last sound to end first) and returns the sounds heard.
    std::vector<HeardSound> stop();

private:
    void read();
    // Under mutex_: the loud stretches recorded so far.
    std::vector<LoudSpan> spans() const;
    template <class Done> bool waitUntil(std::chrono::milliseconds timeout, Done done);

    int rate_;
    ChildProcess silence_;
    ChildProcess parec_;
    int pipe_ = -1;
    std::thread reader_;
    QString failure_;

    std::mutex mutex_;
    std::condition_variable arrived_; // a block of samples came
    std::vector<qint16> samples_;
    // The latest moment at which sample 0 can have been played: every block of samples arrives
    // after the last of them was played, so each arrival bounds it.
    std::optional<SteadyClock::time_point> origin_;
};

} // namespace bf::test
