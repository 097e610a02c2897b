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

const QStringList kFormat = {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                             QStringLiteral("--rate=44100"), QStringLiteral("--channels=1")};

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
    for (qsizetype i = 0; i < qsizetype(samples.size()); ++i) {
        if (std::abs(int(samples[std::size_t(i)])) <= threshold)
            continue;
        if (!spans.empty() && i - spans.back().end < minGap)
            spans.back().end = i + 1;
        else
            spans.push_back({i, i + 1});
    }
    return spans;
}

PulseServer& PulseServer::shared() {
    static PulseServer server;
    return server;
}

PulseServer::PulseServer() {
    const QString home = dir_.filePath(QStringLiteral("home"));
    const QString runtime = dir_.filePath(QStringLiteral("run"));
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
    const QStringList command = {
        QStringLiteral("pulseaudio"), QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
        QStringLiteral("--exit-idle-time=10"),
        // Without norewinds the sink rewrites the few milliseconds it has rendered ahead when a
        // sound starts, and its monitor, having sent them already, loses the sound's beginning.
        QStringLiteral("--load=module-null-sink sink_name=null rate=44100 channels=1 norewinds=1"),
        QStringLiteral("--load=module-native-protocol-unix")};
    if (!daemon_.start(command, daemonEnvironment, -1, log)) {
        failure_ = QStringLiteral("pulseaudio is not installed (scripts/setup-deps installs it)");
        return;
    }
    const QString server = QStringLiteral("unix:") + runtime + QStringLiteral("/pulse/native");
    const QString cookie = home + QStringLiteral("/.config/pulse/cookie");
    clientEnvironment_ = {QStringLiteral("PULSE_SERVER=") + server,
                          QStringLiteral("PULSE_COOKIE=") + cookie};

    const auto deadline = SteadyClock::now() + 10s;
    for (;;) {
        if (!daemon_.running()) {
            failure_ = QStringLiteral("the PulseAudio daemon did not start: ") + logTail(log);
            return;
        }
        if (runCommand({QStringLiteral("pactl"), QStringLiteral("info")}, clientEnvironment_,
                       2000) == 0) {
            break;
        }
        if (SteadyClock::now() > deadline) {
            failure_ = QStringLiteral("the PulseAudio daemon did not answer: ") + logTail(log);
            daemon_.stop();
            return;
        }
        std::this_thread::sleep_for(50ms);
    }
    qputenv("PULSE_SERVER", server.toLocal8Bit());
    qputenv("PULSE_COOKIE", cookie.toLocal8Bit());
}

PulseRecorder::PulseRecorder(const PulseServer& server) {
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
    const bool started = silence_.start(QStringList{QStringLiteral("pacat")} + kFormat +
                                            QStringList{QStringLiteral("--latency-msec=5"),
                                                        QStringLiteral("/dev/zero")},
                                        environment) &&
                         parec_.start(QStringList{QStringLiteral("parec")} + kFormat +
                                          QStringList{QStringLiteral("--device=null.monitor"),
                                                      QStringLiteral("--latency-msec=10")},
                                      environment, fds[1]);
    close(fds[1]);
    pipe_ = fds[0];
    if (!started) {
        failure_ = QStringLiteral("pacat or parec is not installed (pulseaudio-utils)");
        return;
    }
    reader_ = std::thread([this] { read(); });

    const auto deadline = SteadyClock::now() + 5s;
    for (;;) {
        {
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

PulseRecorder::~PulseRecorder() {
    parec_.stop();
    if (reader_.joinable())
        reader_.join();
    silence_.stop();
    if (pipe_ >= 0)
        close(pipe_);
}

std::vector<HeardSound> PulseRecorder::stop() {
    parec_.stop();
    if (reader_.joinable())
        reader_.join();
    silence_.stop();

    std::lock_guard lock(mutex_);
    std::vector<HeardSound> sounds;
    if (!origin_)
        return sounds;
    constexpr int kThreshold = 1000;   // of 32767; the sink's silence is exactly 0
    constexpr qsizetype kMinGap = 882; // 20 ms
    const auto toTime = [](qsizetype samples) {
        return std::chrono::microseconds(samples * 1'000'000 / PulseServer::kRate);
    };
    for (const LoudSpan& span : loudSpans(samples_, kThreshold, kMinGap))
        sounds.push_back({*origin_ + toTime(span.first), toTime(span.end - span.first)});
    return sounds;
}

void PulseRecorder::read() {
    char buffer[8192];
    std::optional<char> oddByte; // a sample split between two reads
    for (;;) {
        const ssize_t got = ::read(pipe_, buffer, sizeof buffer);
        if (got <= 0)
            return;
        const auto arrived = SteadyClock::now();
        QByteArray bytes;
        if (oddByte)
            bytes.append(*std::exchange(oddByte, std::nullopt));
        bytes.append(buffer, got);
        if (bytes.size() % 2)
            oddByte = bytes.back();
        std::lock_guard lock(mutex_);
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            qint16 sample;
            std::memcpy(&sample, bytes.constData() + i, 2); // s16le on a little-endian host
            samples_.push_back(sample);
        }
        const auto played =
            std::chrono::microseconds(qsizetype(samples_.size()) * 1'000'000 / PulseServer::kRate);
        const auto origin = arrived - played;
        if (!origin_ || origin < *origin_)
            origin_ = origin;
    }
}

} // namespace bf::test
