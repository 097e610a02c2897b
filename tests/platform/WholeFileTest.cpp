// Bounded text reads of regular files only, and saves that replace a file only when all went well.
#include "platform/WholeFile.h"
#include "support/FixtureFile.h"
#include "support/SaveFaults.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace bf;

namespace {

// Checks bounded text reads, raw reads and whole-file saves against real files in a temporary
// folder. A table drives the plain text reads, while the other tests set up a special condition
// first, such as a huge file, a pipe, a read error or a folder closed to writing. A failed read
// shows as an empty result with the reason in the error string, so those tests compare both.
class WholeFile : public testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes) {
        return bf::test::writeFixtureFile(dir_.filePath(name), bytes);
    }
    // GoogleTest builds a new fixture object for each test, so every test has its own folder and
    // names such as "f" or "t" can be reused. The folder is deleted with the object.
    QTemporaryDir dir_;
};

struct TextCase {
    const char* name;
    QByteArray raw;
    // Counts characters after the text-mode translation, not raw bytes: "\r\r\r0\r1\r2" with a
    // limit of 2 gives "01", although five raw bytes come before the 1.
    qsizetype maxChars;
    QByteArray text;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name instead of a dump of
// the struct's bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadText : public WholeFile, public testing::WithParamInterface<TextCase> {};

TEST_P(ReadText, GivesTheTextModeCharactersUpToTheLimit) {
    QString error;
    const auto text = readText(file("f", GetParam().raw), GetParam().maxChars, error);
    ASSERT_TRUE(text) << error.toStdString();
    EXPECT_EQ(*text, GetParam().text);
}

// A chunk of the reader is 64 KiB: the CR LF pairs on its border must read as on any other place.
QByteArray crLfLines(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "abcdefghijklm\r\n";
    return bytes;
}

// AcrossChunks has 10000 lines of 15 bytes: 150000 raw bytes, which is more than two chunks, but
// 140000 characters without the CRs. That is below the limit of 200000, so the whole text must
// come back.
INSTANTIATE_TEST_SUITE_P(WholeFile, ReadText,
                         testing::Values(TextCase{"CrDropped", "ab\r\ncd\r\r", 10, "ab\ncd"},
                                         TextCase{"EndMarkEnds",
                                                  "ab\x1a"
                                                  "cd",
                                                  10, "ab"},
                                         TextCase{"StopsAtTheLimit", "0123456789", 4, "0123"},
                                         TextCase{"CrDoesNotCount", "\r\r\r0\r1\r2", 2, "01"},
                                         TextCase{"AcrossChunks", crLfLines(10000), 200000,
                                                  QByteArray(crLfLines(10000)).replace("\r", "")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WholeFile, HugeFileIsReadOnlyAsFarAsAsked) {
    const QString path = file("huge", "x");
    // Growing the file to 64 GiB leaves a hole that reads as zeros, so the limit of 3 gives the x
    // and two NULs. A reader that loaded the file before cutting it would need all 64 GiB.
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), qint64{64} << 30), 0);
    QString error;
    const auto text = readText(path, 3, error);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QByteArray("x\0\0", 3));
}

TEST_F(WholeFile, OnlyRegularFilesAreOpened) {
    // A plain blocking open of a pipe for reading waits until someone opens it for writing, and
    // nobody does here. The refusal therefore has to come without such a wait.
    const QString fifo = dir_.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const std::pair<QString, QString> cases[] = {
        {fifo, "Not a regular file"},
        {"/dev/zero", "Not a regular file"},
        {dir_.path(), "Is a directory"},
        {dir_.filePath("none"), "No such file or directory"}};
    for (const auto& [path, reason] : cases) {
        QString error;
        EXPECT_FALSE(readText(path, 10, error)) << path.toStdString();
        EXPECT_EQ(error, reason) << path.toStdString();
    }
}

// A file that opens and then fails part-way, as a failing disk does: the process's own memory,
// unmapped at its start.
TEST_F(WholeFile, AReadThatFailsPartWayGivesNothing) {
    const QString path = dir_.filePath("failing");
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path));
    QString error;
    EXPECT_FALSE(readText(path, 10, error));
    EXPECT_EQ(error, "Input/output error");
    QFile file;
    ASSERT_TRUE(openForReading(file, path, error)) << error.toStdString();
    // Cleared so that the text compared below comes from readAllOf and is not left over from
    // readText, which failed with the same words.
    error.clear();
    EXPECT_FALSE(readAllOf(file, error));
    EXPECT_EQ(error, "Input/output error");
}

TEST_F(WholeFile, ReadAllOfGivesTheRestOfTheFile) {
    QFile file(this->file("f", "0123\r\n\x1a"
                               "5"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Starting at offset 1 shows that the read goes on from the current position. The CR, the 0x1A
    // and the 5 behind it must all survive, as no text-mode rule applies here.
    file.seek(1);
    QString error;
    EXPECT_EQ(readAllOf(file, error), QByteArray("123\r\n\x1a"
                                                 "5"));
}

TEST_F(WholeFile, SaveReplacesTheFileAndLeavesNothingBeside) {
    const QString path = file("t", "old");
    QString error;
    ASSERT_TRUE(writeWholeFile(path, "new bytes", error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "new bytes");
    // Hidden files are listed too, so a leftover temporary file with a leading dot would raise the
    // count above 1.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Where the folder takes no temporary file, a writable file is written in place. Root writes
// in any folder, so the save runs in a child where root no longer overrides permission bits.
TEST_F(WholeFile, WritableFileInAReadOnlyFolderIsWrittenInPlace) {
    // In this style the child starts the test program anew and runs this test from its top, so it
    // prepares its own folder and file before it reaches the save.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString path = file("t", "old");
    ::chmod(QFile::encodeName(path).constData(), 0666);
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0555);
    // Exit code 1 means a failed or wrong save, 2 that root's override could not be dropped. The
    // parent then restores the folder's mode, without which the temporary folder could not be
    // emptied.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && !test::dropPermissionOverride())
                std::_Exit(2);
            QString error;
            QFile f(path);
            const bool ok = writeWholeFile(path, "new", error) && f.open(QIODevice::ReadOnly) &&
                            f.readAll() == "new";
            std::_Exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0700);
}

} // namespace
