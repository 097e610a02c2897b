// The alert comes from the freedesktop sound theme as the XDG data folders hold it, else it is
// the game's own beep.
#include "platform/AlertSound.h"
#include "support/FixtureFile.h"
#include "support/ToneWav.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

struct AlertCase {
    const char* name;
    QStringList files;  // written under the test's folder, each a tone of its own length
    int expectedFrames; // of the alert at 44.1 kHz
};

// Names the case in test names, the same from run to run.
void PrintTo(const AlertCase& c, std::ostream* os) {
    *os << c.name;
}

class Alert : public ::testing::TestWithParam<AlertCase> {
protected:
    void SetUp() override {
        saved_ = {qgetenv("XDG_DATA_HOME"), qgetenv("XDG_DATA_DIRS")};
        QDir().mkpath(dir_.filePath(QStringLiteral("home")));
        QDir().mkpath(dir_.filePath(QStringLiteral("system")));
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dir_.filePath(QStringLiteral("system")).toLocal8Bit());
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", saved_.first);
        qputenv("XDG_DATA_DIRS", saved_.second);
    }

    QTemporaryDir dir_;
    std::pair<QByteArray, QByteArray> saved_;
};

// A file's tone lasts as many milliseconds as its place in the case's list, plus ten, so the
// length of the alert tells which file it came from.
TEST_P(Alert, ComesFromTheFirstThemeFileThatDecodes) {
    const QStringList& files = GetParam().files;
    for (int i = 0; i < files.size(); ++i) {
        bf::test::writeFixtureFile(
            dir_.filePath(files[i]),
            files[i].endsWith(QLatin1String(".oga"))
                ? QByteArrayLiteral("OggS but no sound")
                : bf::test::toneWav(std::chrono::milliseconds(10 + i), 1000));
    }
    const bf::Pcm alert = bf::alertSound();
    EXPECT_EQ(alert.format.sampleRate(), 44100);
    EXPECT_EQ(alert.format.channelCount(), 1);
    EXPECT_EQ(alert.format.sampleFormat(), QAudioFormat::Int16);
    EXPECT_EQ(alert.samples.size(), GetParam().expectedFrames * 2);
}

constexpr int kFrames10ms = 441;

INSTANTIATE_TEST_SUITE_P(
    AlertSound, Alert,
    ::testing::Values(AlertCase{"GeneratedWithoutATheme", {}, 44100 / 8},
                      AlertCase{"Bell", {"system/sounds/freedesktop/stereo/bell.wav"}, kFrames10ms},
                      AlertCase{"BellBeforeWarning",
                                {"system/sounds/freedesktop/stereo/dialog-warning.wav",
                                 "system/sounds/freedesktop/stereo/bell.wav"},
                                kFrames10ms + 44},
                      AlertCase{"WarningWithoutBell",
                                {"system/sounds/freedesktop/stereo/dialog-warning.wav"},
                                kFrames10ms},
                      AlertCase{"UsersThemeBeforeTheSystems",
                                {"home/sounds/freedesktop/stereo/bell.wav",
                                 "system/sounds/freedesktop/stereo/bell.wav"},
                                kFrames10ms},
                      AlertCase{"UndecodableFileSkipped",
                                {"system/sounds/freedesktop/stereo/bell.oga",
                                 "system/sounds/freedesktop/stereo/bell.wav"},
                                kFrames10ms + 44}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
