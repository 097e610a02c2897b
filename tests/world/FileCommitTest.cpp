// The commit's own cases the killed saves do not reach: a commit whose new file is damaged is
// undone, this program's stale temporaries go while a running save's stay, a failed save in
// place gives back the room it set aside, a file that cannot be read back is not written in
// place, and a save in place with no copy of its old bytes says so before it writes.
#include "world/FileCommit.h"

#include "support/SaveFaults.h"
#include "support/SystemWords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace bf;

namespace {

class FileCommit : public testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        root_ = QDir::cleanPath(dir_.path());
        ::chmod(QFile::encodeName(root_).constData(), 0777);
        state_ = root_ + "/state";
        test::keepRecoveryIn(state_);
    }
    QString path(const QString& name) const { return root_ + "/" + name; }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    QStringList names(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
    QString root_;
    QString state_;
};

// Killed once the journal is on the disk, with the new heroes file damaged afterwards: the
// commit cannot be finished, so it is undone, and nothing of it is left.
TEST_F(FileCommit, ACommitWhoseNewFileIsDamagedIsUndone) {
    GTEST_FLAG_SET(death_test_style, "fast"); // the folder is looked at here, after the kill
    write("t.txt", "old territory");
    write("h.txt", "old heroes");
    EXPECT_EXIT(
        {
            commitFiles({{path("t.txt"), "new territory"}, {path("h.txt"), "new heroes"}}, {},
                        [&](const QString& step) {
                            if (step == "rename " + path("t.txt")) {
                                for (const QString& name : names(root_))
                                    if (name.startsWith(".h.txt.brakkenfold-new-"))
                                        ::truncate(QFile::encodeName(path(name)).constData(), 3);
                                std::raise(SIGKILL);
                            }
                        });
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(read("t.txt"), "new territory"); // the kill came after its rename
    settleBeside(path("h.txt"));
    EXPECT_EQ(read("t.txt"), "old territory");
    EXPECT_EQ(read("h.txt"), "old heroes");
    EXPECT_EQ(names(root_), (QStringList{"h.txt", "state", "t.txt"}));
}

// This program's temporaries go once no save holds their folder; the earlier save's, which took
// no hold, once they are older than any save runs; and none while a save holds the folder.
TEST_F(FileCommit, StaleTemporariesAreRemovedAndARunningSavesAreNot) {
    write("t.txt", "territory");
    const QStringList stale{".t.txt.brakkenfold-new-aB3dE9", ".t.txt.brakkenfold-old-Zz0011",
                            ".t.txt.save-Qw12Er", ".t.txt.old-Qw12Er"};
    QStringList kept{".t.txt.save-Fresh1", ".x.txt.save-Aaaaaa", "notes.brakkenfold-new-1"};
    for (const QString& name : stale + kept)
        write(name, "left");
    const utimbuf hourAgo{::time(nullptr) - 3600, ::time(nullptr) - 3600};
    for (const QString& name : stale + QStringList{".x.txt.save-Aaaaaa"})
        ::utime(QFile::encodeName(path(name)).constData(), &hourAgo);

    // Journals that are no ordinary files are neither read nor removed, and never block.
    const QString fifo = path(".brakkenfold-journal-Fifo01");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    kept << ".brakkenfold-journal-Fifo01";

    // A save running in another process holds the folder.
    const int held = ::open(QFile::encodeName(root_).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    settleBeside(path("t.txt"));
    EXPECT_EQ(names(root_).size(), 1 + stale.size() + kept.size() + 1);
    ::close(held);

    ::alarm(20); // a settlement that blocks ends the test instead of hanging it
    settleBeside(path("t.txt"));
    ::alarm(0);
    QStringList left = kept + QStringList{"state", "t.txt"};
    left.sort();
    QStringList now = names(root_);
    now.sort();
    EXPECT_EQ(now, left);
}

// In a folder that takes no new file: a pair whose second file may not be written keeps the
// first one's old bytes and gives back the room set aside for its new ones; a write-only file,
// whose old bytes cannot be read back, is not written in place at all.
TEST_F(FileCommit, InPlaceSavesThatCannotBeUndoneOrFinishedWriteNothing) {
    test::LockedFolder folder(root_, "locked");
    const QString first = folder.add("t.txt", "old territory", true);
    const QString readOnly = folder.add("h.txt", "old heroes", false);
    const QString writeOnly = folder.add("w.txt", "old write-only", true);
    ::chmod(QFile::encodeName(writeOnly).constData(), 0222);
    folder.lock();
    EXPECT_EXIT(
        {
            test::obeyPermissions();
            struct stat before {};
            ::stat(QFile::encodeName(first).constData(), &before);
            const auto pair = commitFiles({{first, QByteArray(1 << 20, 't')}, {readOnly, "new"}});
            struct stat after {};
            ::stat(QFile::encodeName(first).constData(), &after);
            const auto alone = commitFiles({{writeOnly, "new"}});
            ::chmod(QFile::encodeName(writeOnly).constData(), 0666); // to be read back below
            const bool ok = pair.size() == 1 && pair[0].file == readOnly &&
                            pair[0].reason == test::systemWordsHere(EACCES) &&
                            after.st_blocks == before.st_blocks && alone.size() == 1 &&
                            alone[0].reason == test::systemWordsHere(EACCES) &&
                            folder.unchanged() &&
                            QDir(state_ + "/brakkenfold/recovery")
                                .entryList(QDir::Files | QDir::Hidden)
                                .isEmpty();
            std::fprintf(stderr, "blocks %ld -> %ld\n", long(before.st_blocks),
                         long(after.st_blocks));
            std::_Exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "blocks");
}

// Where the recovery folder cannot be made, the save in place goes on, but only after saying
// which file a crash would damage.
TEST_F(FileCommit, ASaveInPlaceWithNoCopySaysSoBeforeItWrites) {
    test::LockedFolder folder(root_, "locked");
    const QString file = folder.add("t.txt", "old territory", true);
    folder.lock();
    write("plain", "a file, so no folder can be made under it");
    EXPECT_EXIT(
        {
            test::obeyPermissions();
            ::setenv("XDG_STATE_HOME", QFile::encodeName(path("plain")).constData(), 1);
            QStringList told;
            QByteArray whenTold;
            const auto failures = commitFiles({{file, "new territory"}}, [&](const QString& f) {
                told << f;
                QFile now(file);
                now.open(QIODevice::ReadOnly);
                whenTold = now.readAll();
            });
            QFile saved(file);
            saved.open(QIODevice::ReadOnly);
            std::_Exit(failures.isEmpty() && told == QStringList{file} &&
                               whenTold == "old territory" && saved.readAll() == "new territory"
                           ? 0
                           : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
