// Without an audio output the real sound stays silent: every call returns, nothing is reported,
// and the sound thread ends with the object.
#include "platform/Sound.h"
#include "support/ToneWav.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(QtSound, WithoutAnAudioOutputStaysSilent) {
    QTemporaryDir dir;
    // A server address where nothing listens: the machine has no sound.
    qputenv("PULSE_SERVER", dir.filePath(QStringLiteral("no-server")).toLocal8Bit());
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    QFile file(tone);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bf::test::toneWav(std::chrono::milliseconds(20), 1000));
    file.close();
    for (int round = 0; round < 2; ++round) {
        bf::QtSound sound;
        sound.PlaySound(tone);
        sound.PlaySound(dir.filePath(QStringLiteral("missing.wav")));
        sound.PlaySound(tone);
    }
    qunsetenv("PULSE_SERVER");
}

} // namespace
