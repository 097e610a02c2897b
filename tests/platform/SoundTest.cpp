// Without an audio output the real sound stays silent: every call returns, no sound device is
// opened in its place, and the sound thread ends with the object. The thread starts only with the
// first sound.
#include "platform/Sound.h"
#include "support/FixtureFile.h"
#include "support/ToneWav.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

int threadsNamed(const QByteArray& name) {
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        count += comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name;
    }
    return count;
}

// The process's open files whose path starts with prefix.
int openedFilesUnder(const QString& prefix) {
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot))
        count += QFile::symLinkTarget(fds.filePath(fd)).startsWith(prefix);
    return count;
}

bool soonThreadsNamed(const QByteArray& name, int count) {
    for (int wait = 0; wait < 500 && threadsNamed(name) != count; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return threadsNamed(name) == count;
}

TEST(QtSound, StartsItsThreadOnlyWithTheFirstSound) {
    QTemporaryDir dir;
    qputenv("PULSE_SERVER", dir.filePath(QStringLiteral("no-server")).toLocal8Bit());
    {
        const bf::QtSound unused;
        EXPECT_EQ(threadsNamed("sound"), 0);
    }
    {
        bf::QtSound sound;
        EXPECT_EQ(threadsNamed("sound"), 0);
        sound.PlaySound(dir.filePath(QStringLiteral("missing.wav")));
        // The thread names itself once it runs.
        EXPECT_TRUE(soonThreadsNamed("sound", 1));
    }
    // The thread is detached: the system lets it go a moment after it ended.
    EXPECT_TRUE(soonThreadsNamed("sound", 0));
    qunsetenv("PULSE_SERVER");
}

TEST(QtSound, WithoutAnAudioOutputStaysSilent) {
    QTemporaryDir dir;
    // A server address where nothing listens: the machine has no sound.
    qputenv("PULSE_SERVER", dir.filePath(QStringLiteral("no-server")).toLocal8Bit());
    const QString tone =
        bf::test::writeFixtureFile(dir.filePath(QStringLiteral("tone.wav")),
                                   bf::test::toneWav(std::chrono::milliseconds(20), 1000));
    ASSERT_TRUE(QMediaDevices::audioOutputs().isEmpty());
    for (int round = 0; round < 2; ++round) {
        bf::QtSound sound;
        sound.PlaySound(tone);
        sound.PlaySound(dir.filePath(QStringLiteral("missing.wav"))); // the alert, unheard
        sound.PlaySound(tone);
        // Each request is handled before the object lets its thread go.
    }
    // Nothing found another way out: no sound device of the machine was opened, nor a
    // connection to a sound server kept.
    EXPECT_EQ(openedFilesUnder("/dev/snd/"), 0);
    EXPECT_TRUE(soonThreadsNamed("sound", 0));
    EXPECT_TRUE(QMediaDevices::audioOutputs().isEmpty());
    qunsetenv("PULSE_SERVER");
}

} // namespace
