// The real QtSound heard on a private PulseAudio server's null sink, played from a GUI thread that
// stays busy and never returns to its event loop, as during a walk.
#include "platform/Sound.h"
#include "support/FixtureFile.h"
#include "support/PulseRecorder.h"
#include "support/ToneWav.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace {

using namespace bf::test;
using namespace std::chrono_literals;
using std::chrono::duration_cast;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr microseconds kLengthSlack = 3ms;
constexpr microseconds kMaxLatency = 100ms;
// The null sink renders a few milliseconds ahead of the clock and its monitor hands them over
// at once, so a sound can seem to start a little before its call.
constexpr microseconds kRenderAhead = 10ms;

// The GUI thread's part: it sleeps through the handler and processes no events.
void busyUntil(SteadyClock::time_point when) {
    std::this_thread::sleep_until(when);
}

double ms(SteadyClock::duration d) {
    return double(duration_cast<microseconds>(d).count()) / 1000.0;
}

// Each sound heard: its start after the call it answers (when there is one) and its length.
std::string figures(const std::vector<HeardSound>& heard,
                    const std::vector<SteadyClock::time_point>& calls) {
    std::ostringstream out;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        out << "  sound " << i + 1 << ": ";
        if (i < calls.size())
            out << "starts " << ms(heard[i].start - calls[i]) << " ms after its call, ";
        out << "lasts " << ms(heard[i].length) << " ms\n";
    }
    return out.str();
}

class SoundOutput : public ::testing::Test {
protected:
    void SetUp() override {
        const PulseServer& server = PulseServer::shared();
        if (!server.running())
            GTEST_SKIP() << "no PulseAudio daemon to listen to: " << server.failure().toStdString();
        ASSERT_TRUE(dir_.isValid());
    }

    QString write(const QString& name, const QByteArray& bytes) const {
        return bf::test::writeFixtureFile(dir_.filePath(name), bytes);
    }
    QString tone(const QString& name, milliseconds length) const {
        return write(name, toneWav(length, 1000));
    }

    QTemporaryDir dir_;
};

// Plays a tone of `length` `count` times, `period` apart, from a thread that only sleeps, and
// expects every one heard at once and whole.
void expectEveryCallHeardWhole(const QString& path, milliseconds length, int count,
                               milliseconds period) {
    bf::QtSound sound;
    PulseRecorder recorder(PulseServer::shared());
    ASSERT_TRUE(recorder.running()) << recorder.failure().toStdString();

    std::vector<SteadyClock::time_point> calls;
    auto next = SteadyClock::now() + 100ms;
    for (int i = 0; i < count; ++i, next += period) {
        busyUntil(next);
        calls.push_back(SteadyClock::now());
        sound.PlaySound(path);
    }
    busyUntil(next + 200ms);
    const std::vector<HeardSound> heard = recorder.stop();

    // Each call answered by what was heard from it until the next call, so that one late sound
    // shifts no other sound onto the wrong call.
    std::ostringstream report;
    std::size_t h = 0;
    std::vector<std::vector<HeardSound>> answers;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto until =
            i + 1 < calls.size() ? calls[i + 1] - kRenderAhead : SteadyClock::time_point::max();
        auto& answer = answers.emplace_back();
        for (; h < heard.size() && heard[h].start < until; ++h)
            answer.push_back(heard[h]);
        report << "  call " << i + 1 << ":";
        for (const HeardSound& sound : answer)
            report << " starts " << ms(sound.start - calls[i]) << " ms after it, lasts "
                   << ms(sound.length) << " ms;";
        report << "\n";
    }
    std::cout << report.str();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_EQ(answers[i].size(), 1u) << report.str();
        EXPECT_GE(answers[i][0].start - calls[i], -kRenderAhead) << report.str();
        EXPECT_LE(answers[i][0].start - calls[i], kMaxLatency) << report.str();
        EXPECT_NEAR(answers[i][0].length.count(), microseconds(length).count(),
                    kLengthSlack.count())
            << report.str();
    }
}

TEST_F(SoundOutput, EveryCallIsHeardAtOnceAndWholeWhileTheGuiThreadIsBusy) {
    expectEveryCallHeardWhole(tone(QStringLiteral("tone.wav"), 150ms), 150ms, 10, 300ms);
}

// Restarting the sink many times in a row neither shrinks its buffer into silence nor loses the
// short sounds between. The quiet between two sounds leaves room for one to come late on a slow
// machine without running into the next.
TEST_F(SoundOutput, QuickRestartsAreEachHeardWhole) {
    expectEveryCallHeardWhole(tone(QStringLiteral("click.wav"), 25ms), 25ms, 40, 100ms);
}

TEST_F(SoundOutput, ANewSoundCutsOffTheOnePlaying) {
    const QString longTone = tone(QStringLiteral("long.wav"), 1000ms);
    const QString shortTone = tone(QStringLiteral("short.wav"), 100ms);
    bf::QtSound sound;
    PulseRecorder recorder(PulseServer::shared());
    ASSERT_TRUE(recorder.running()) << recorder.failure().toStdString();

    busyUntil(SteadyClock::now() + 100ms);
    const auto first = SteadyClock::now();
    sound.PlaySound(longTone);
    busyUntil(first + 300ms);
    const auto second = SteadyClock::now();
    sound.PlaySound(shortTone);
    busyUntil(second + 1200ms);
    const std::vector<HeardSound> heard = recorder.stop();

    const std::string report = figures(heard, {first, second});
    std::cout << report;
    // The cut and the new start may run together into one stretch of sound.
    ASSERT_FALSE(heard.empty());
    EXPECT_LE(heard.front().start - first, kMaxLatency) << report;
    const auto end = heard.back().start + heard.back().length;
    // The short sound may seem to start a little before its call, as every sound may.
    EXPECT_GE(end - second, 100ms - kLengthSlack - kRenderAhead) << report;
    EXPECT_LE(end - second, 100ms + kMaxLatency) << report;
}

// The volume the options set: at 0 nothing is heard, also of the sound already playing, and at
// full volume every sound is heard again.
TEST_F(SoundOutput, AtVolumeZeroNothingIsHeardAndAtFullVolumeEverythingIs) {
    const QString shortTone = tone(QStringLiteral("short.wav"), 100ms);
    const QString longTone = tone(QStringLiteral("long.wav"), 1000ms);
    bf::QtSound sound;
    PulseRecorder recorder(PulseServer::shared());
    ASSERT_TRUE(recorder.running()) << recorder.failure().toStdString();

    busyUntil(SteadyClock::now() + 100ms);
    const auto first = SteadyClock::now();
    sound.PlaySound(longTone);
    busyUntil(first + 300ms);
    sound.setVolume(0); // silences the long tone two thirds before its end
    busyUntil(first + 400ms);
    sound.PlaySound(shortTone);
    busyUntil(first + 1400ms);
    sound.setVolume(1);
    const auto last = SteadyClock::now();
    sound.PlaySound(shortTone);
    busyUntil(last + 400ms);
    const std::vector<HeardSound> heard = recorder.stop();

    const std::string report = figures(heard, {first, last});
    std::cout << report;
    ASSERT_EQ(heard.size(), 2u) << report;
    EXPECT_LE(heard[0].start - first, kMaxLatency) << report;
    EXPECT_LE(heard[0].start + heard[0].length - first, 300ms + kMaxLatency) << report;
    EXPECT_GE(heard[1].start - last, -kRenderAhead) << report;
    EXPECT_NEAR(heard[1].length.count(), microseconds(100ms).count(), kLengthSlack.count())
        << report;
}

// A file that cannot be played sounds the desktop's alert: the sound theme's bell where one is
// installed, a beep of the game's own where none is.
struct AlertCase {
    const char* name;
    bool themeInstalled;
    bool fileHoldsNoSound; // else the file is missing
    milliseconds heard;
};

// Names the case in test names, the same from run to run.
void PrintTo(const AlertCase& c, std::ostream* os) {
    *os << c.name;
}

class Alert : public SoundOutput, public ::testing::WithParamInterface<AlertCase> {
protected:
    void SetUp() override {
        SoundOutput::SetUp();
        if (IsSkipped())
            return;
        dataHome_ = qgetenv("XDG_DATA_HOME");
        dataDirs_ = qgetenv("XDG_DATA_DIRS");
        // Only the test's own data folders, so the machine's sound theme stays out of it.
        QDir().mkpath(dir_.filePath(QStringLiteral("xdg-home")));
        QDir().mkpath(dir_.filePath(QStringLiteral("xdg")));
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("xdg-home")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dir_.filePath(QStringLiteral("xdg")).toLocal8Bit());
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", dataHome_);
        qputenv("XDG_DATA_DIRS", dataDirs_);
    }

    QByteArray dataHome_, dataDirs_;
};

TEST_P(Alert, IsHeardInPlaceOfAFileThatCannotBePlayed) {
    const AlertCase& c = GetParam();
    if (c.themeInstalled)
        tone(QStringLiteral("xdg/sounds/freedesktop/stereo/bell.wav"), 200ms);
    const QString path = dir_.filePath(QStringLiteral("voice.wav"));
    if (c.fileHoldsNoSound)
        write(QStringLiteral("voice.wav"), QByteArrayLiteral("RIFF not a sound at all"));
    bf::QtSound sound;
    PulseRecorder recorder(PulseServer::shared());
    ASSERT_TRUE(recorder.running()) << recorder.failure().toStdString();

    busyUntil(SteadyClock::now() + 100ms);
    const auto call = SteadyClock::now();
    sound.PlaySound(path);
    busyUntil(call + 600ms);
    const std::vector<HeardSound> heard = recorder.stop();

    const std::string report = figures(heard, {call});
    std::cout << report;
    ASSERT_EQ(heard.size(), 1u) << report;
    EXPECT_LE(heard[0].start - call, kMaxLatency) << report;
    EXPECT_NEAR(heard[0].length.count(), microseconds(c.heard).count(), kLengthSlack.count())
        << report;
}

INSTANTIATE_TEST_SUITE_P(
    Sound, Alert,
    ::testing::Values(AlertCase{"MissingFileWithATheme", true, false, 200ms},
                      AlertCase{"FileWithNoSoundWithATheme", true, true, 200ms},
                      AlertCase{"MissingFileWithoutATheme", false, false, 125ms}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
