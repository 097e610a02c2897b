// The daemon is the one the test command line names; pacat keeps the sink running, parec records
// its monitor as raw 16-bit mono.
#include "support/PulseRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace bf::test {

namespace {

using namespace std::chrono_literals;

// Starts a private sound daemon, records its null sink through a pipe and turns the samples into
// timed sounds. PulseServer must be up first: its constructor points this process and the
// command-line clients at the daemon. PulseRecorder then runs a silence player, a recorder process
// and a reader thread that appends to samples_ and updates origin_ under mutex_. The waiting
// methods sleep on arrived_ and look at the samples again after each block, and stop ends the
// thread before it converts loud spans to clock times. Failures are kept as text in failure_,
// which running tests.
constexpr int kThreshold = 1000; // of 32767; the sink's silence is exactly 0

// The shortest quiet that parts two sounds: 20 ms; a tone's own zero crossings are shorter.
qsizetype minGap(int rate) {
    return rate / 50;
}

// Raw 16-bit mono at the sink's rate: the sink mixes its channels down without resampling.
QStringList rawFormat(int rate) {
    return {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
            QStringLiteral("--rate=%1").arg(rate), QStringLiteral("--channels=1")};
}

QString logTail(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    return QString::fromUtf8(text.right(600)).trimmed();
}

} // namespace

std::vector<LoudSpan> loudSpans(const std::vector<qint16>& samples, int threshold,
                                qsizetype minGap) {
    std::vector<LoudSpan> spans;
    // With threshold 10 and minGap 3, the samples 50 0 0 50 0 0 0 50 give {0, 4} and {7, 8}: the
    // gap of two is joined, the gap of three is not.
    for (qsizetype i = 0; i < qsizetype(samples.size()); ++i) {
        // Widened to int first, since the absolute value of -32768 does not fit in 16 bits.
        if (std::abs(int(samples[std::size_t(i)])) <= threshold)
            continue;
        if (!spans.empty() && i - spans.back().end < minGap)
            spans.back().end = i + 1;
        else
            spans.push_back({i, i + 1});
    }
    return spans;
}

// At exit the members go in reverse order of declaration, so daemon_ is stopped before dir_
// deletes the folder it works in.
PulseServer& PulseServer::shared(SinkFormat sink) {
    static PulseServer server(sink);
    return server;
}

PulseServer::PulseServer(SinkFormat sink) : sink_(sink) {
    const QString home = dir_.filePath(QStringLiteral("home"));
    const QString runtime = dir_.filePath(QStringLiteral("run"));
    // PulseAudio expects its runtime folder to be private to its user, so the permissions are set
    // explicitly and not left to the umask.
    if (!dir_.isValid() || !QDir().mkpath(home) || !QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner)) {
        failure_ = QStringLiteral("no temporary folder for the PulseAudio daemon");
        return;
    }
    const QString log = dir_.filePath(QStringLiteral("pulseaudio.log"));
    // No display and no session bus: the daemon must not reach out to the desktop it runs on.
    const QStringList daemonEnvironment = {QStringLiteral("HOME=") + home,
                                           QStringLiteral("XDG_RUNTIME_DIR=") + runtime,
                                           QStringLiteral("XDG_CONFIG_HOME"),
                                           QStringLiteral("PULSE_SERVER"),
                                           QStringLiteral("PULSE_RUNTIME_PATH"),
                                           QStringLiteral("PULSE_STATE_PATH"),
                                           QStringLiteral("DISPLAY"),
                                           QStringLiteral("WAYLAND_DISPLAY"),
                                           QStringLiteral("DBUS_SESSION_BUS_ADDRESS")};
    // --daemonize=no keeps the daemon in the process that start forked, so daemon_ holds the right
    // id to watch and stop. -n skips the default script, so the sink and the socket come from the
    // modules loaded here.
    const QStringList command = {
        QStringLiteral("pulseaudio"), QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
        QStringLiteral("--exit-idle-time=10"),
        // Without norewinds the sink rewrites the few milliseconds it has rendered ahead when a
        // sound starts, and its monitor, having sent them already, loses the sound's beginning.
        QStringLiteral("--load=module-null-sink sink_name=null rate=%1 channels=%2 norewinds=1")
            .arg(sink.rate)
            .arg(sink.channels),
        QStringLiteral("--load=module-native-protocol-unix")};
    if (!daemon_.start(command, daemonEnvironment, -1, log)) {
        failure_ = QStringLiteral("pulseaudio is not installed (scripts/setup-deps installs it)");
        return;
    }
    const QString server = QStringLiteral("unix:") + runtime + QStringLiteral("/pulse/native");
    // The cookie lies under home because XDG_CONFIG_HOME was removed from the daemon's environment
    // above.
    const QString cookie = home + QStringLiteral("/.config/pulse/cookie");
    clientEnvironment_ = {QStringLiteral("PULSE_SERVER=") + server,
                          QStringLiteral("PULSE_COOKIE=") + cookie};

    const auto deadline = SteadyClock::now() + 10s;
    for (;;) {
        // A successful start proves only that the fork worked. Checking the process before each
        // try reports a daemon that quit at once, with its log, and does not sit out the ten
        // seconds.
        if (!daemon_.running()) {
            failure_ = QStringLiteral("the PulseAudio daemon did not start: ") + logTail(log);
            return;
        }
        if (runCommand({QStringLiteral("pactl"), QStringLiteral("info")}, clientEnvironment_,
                       2000) == 0) {
            break;
        }
        // Tested only after a failed try, so the last pactl call can run past the deadline by its
        // own limit.
        if (SteadyClock::now() > deadline) {
            failure_ = QStringLiteral("the PulseAudio daemon did not answer: ") + logTail(log);
            daemon_.stop();
            return;
        }
        std::this_thread::sleep_for(50ms);
    }
    // Set only once the daemon has answered, so a failed start leaves this process's own
    // environment as it was.
    qputenv("PULSE_SERVER", server.toLocal8Bit());
    qputenv("PULSE_COOKIE", cookie.toLocal8Bit());
}

PulseRecorder::PulseRecorder(const PulseServer& server) : rate_(server.rate()) {
    if (!server.running()) {
        failure_ = server.failure();
        return;
    }
    const QStringList& environment = server.clientEnvironment();
    int fds[2];
    // Close-on-exec, so that no other child holds the write end open after parec ends.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        failure_ = QStringLiteral("no pipe for parec");
        return;
    }
    // The silence player comes first, and parec is not started if it fails.
    const bool started = silence_.start(QStringList{QStringLiteral("pacat")} + rawFormat(rate_) +
                                            QStringList{QStringLiteral("--latency-msec=5"),
                                                        QStringLiteral("/dev/zero")},
                                        environment) &&
                         parec_.start(QStringList{QStringLiteral("parec")} + rawFormat(rate_) +
                                          QStringList{QStringLiteral("--device=null.monitor"),
                                                      QStringLiteral("--latency-msec=10")},
                                      environment, fds[1]);
    // The parent must give up its copy of the write end: while it stayed open, read() would never
    // see the end of the pipe and joining the thread would hang.
    close(fds[1]);
    pipe_ = fds[0];
    if (!started) {
        failure_ = QStringLiteral("pacat or parec is not installed (pulseaudio-utils)");
        return;
    }
    // Started after the last check of the child processes, so a recorder that failed to start them
    // has no thread to join.
    reader_ = std::thread([this] { read(); });

    const auto deadline = SteadyClock::now() + 5s;
    for (;;) {
        {
            // The lock lives in its own block so that it is released before the sleep; read()
            // needs it to add the first samples.
            std::lock_guard lock(mutex_);
            if (!samples_.empty())
                return;
        }
        if (SteadyClock::now() > deadline || !parec_.running()) {
            failure_ = QStringLiteral("parec recorded nothing from null.monitor");
            return;
        }
        std::this_thread::sleep_for(5ms);
    }
}

// The order matters: ending parec closes the last write end, which ends read() and lets the join
// return, and only then is the pipe closed. After an earlier stop() these steps find nothing left
// to do except closing the pipe.
PulseRecorder::~PulseRecorder() {
    parec_.stop();
    if (reader_.joinable())
        reader_.join();
    silence_.stop();
    if (pipe_ >= 0)
        close(pipe_);
}

std::vector<LoudSpan> PulseRecorder::spans() const {
    return loudSpans(samples_, kThreshold, minGap(rate_));
}

// done runs with mutex_ held, before the first sleep and after each wake-up, so it may read
// samples_ but must not lock again. At the timeout its last answer is returned.
template <class Done> bool PulseRecorder::waitUntil(std::chrono::milliseconds timeout, Done done) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, done);
}

bool PulseRecorder::waitForQuiet(std::chrono::milliseconds quiet,
                                 std::chrono::milliseconds timeout) {
    // Quiet is measured in recorded samples, not in waiting time: 100 ms at 48000 is 4800 samples.
    const qsizetype samples = qsizetype(quiet.count()) * rate_ / 1000;
    return waitUntil(timeout, [&] {
        const auto loud = spans();
        // Without any sound the whole recording counts as quiet, from sample 0.
        const qsizetype quietFrom = loud.empty() ? 0 : loud.back().end;
        return qsizetype(samples_.size()) - quietFrom >= samples;
    });
}

bool PulseRecorder::waitForSounds(std::size_t count, std::chrono::milliseconds timeout) {
    return waitUntil(timeout, [&] {
        const auto loud = spans();
        // The last span may still grow while less than the gap has followed it; at 48000 that is
        // 960 quiet samples. More sounds than asked for also satisfy the wait.
        return loud.size() >= count &&
               qsizetype(samples_.size()) - loud.back().end >= minGap(rate_);
    });
}

std::vector<HeardSound> PulseRecorder::stop() {
    // With the recorder ended and the thread joined, the samples are final before they are
    // searched.
    parec_.stop();
    if (reader_.joinable())
        reader_.join();
    silence_.stop();

    std::lock_guard lock(mutex_);
    std::vector<HeardSound> sounds;
    // No block ever arrived, so there is no moment to time a sound from.
    if (!origin_)
        return sounds;
    const auto toTime = [this](qsizetype samples) {
        // Multiplied before dividing to keep the fraction of a second: sample 24000 at 48000 gives
        // 500000 microseconds.
        return std::chrono::microseconds(samples * 1'000'000 / rate_);
    };
    for (const LoudSpan& span : spans())
        sounds.push_back({*origin_ + toTime(span.first), toTime(span.end - span.first)});
    return sounds;
}

void PulseRecorder::read() {
    char buffer[8192];
    std::optional<char> oddByte; // a sample split between two reads
    for (;;) {
        const ssize_t got = ::read(pipe_, buffer, sizeof buffer);
        // Zero is the end of the pipe once parec has ended; an error ends the thread as well.
        if (got <= 0)
            return;
        // Taken before the lock, since waiting for mutex_ would make the block seem to arrive
        // later than it did.
        const auto arrived = SteadyClock::now();
        QByteArray bytes;
        if (oddByte)
            bytes.append(*std::exchange(oddByte, std::nullopt));
        bytes.append(buffer, got);
        // Of five bytes, the loop below takes two samples and the fifth waits here to lead the
        // next block. Without it every later sample would be put together from the wrong halves.
        if (bytes.size() % 2)
            oddByte = bytes.back();
        std::lock_guard lock(mutex_);
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            qint16 sample;
            std::memcpy(&sample, bytes.constData() + i, 2); // s16le on a little-endian host
            samples_.push_back(sample);
        }
        const auto played =
            std::chrono::microseconds(qsizetype(samples_.size()) * 1'000'000 / rate_);
        const auto origin = arrived - played;
        // A delayed block only moves its estimate later, so the earliest is kept. At 48000, 480
        // samples (10 ms) arriving at 15 ms give 5 ms; 960 samples in total arriving at 22 ms give
        // 2 ms, which replaces it.
        if (!origin_ || origin < *origin_)
            origin_ = origin;
        arrived_.notify_all();
    }
}

} // namespace bf::test
