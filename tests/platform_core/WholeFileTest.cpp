// Bounded text reads of regular files only, and saves that replace a file only when all went well.
#include "platform_core/WholeFile.h"
#include "platform_core/TextStream.h"
#include "support/FixtureFile.h"
#include "support/SaveFaults.h"
#include "support/SystemWords.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace bf;

namespace {

class WholeFile : public testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes) {
        return bf::test::writeFixtureFile(dir_.filePath(name), bytes);
    }
    QTemporaryDir dir_;
};

struct TextCase {
    const char* name;
    QByteArray raw;
    qsizetype maxChars;
    QByteArray text;
};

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

// The bytes handed to a text-mode reader that takes up to the limit read as the same
// characters, whether they are the file's own (a file within twice the limit) or readText's.
TEST_P(ReadText, ATextModeReaderOfTheSourceReadsTheSameCharacters) {
    QString error;
    const auto source = readTextSource(file("f", GetParam().raw), GetParam().maxChars, error);
    ASSERT_TRUE(source) << error.toStdString();
    TextReader reader(*source);
    QByteArray read;
    for (int c; read.size() < GetParam().maxChars && (c = reader.getc()) != TextReader::Eof;)
        read.append(char(c));
    EXPECT_EQ(read, GetParam().text);
}

// A chunk of the reader is 64 KiB: the CR LF pairs on its border must read as on any other place.
QByteArray crLfLines(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "abcdefghijklm\r\n";
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(WholeFile, ReadText,
                         testing::Values(TextCase{"CrDropped", "ab\r\ncd\r\r", 10, "ab\ncd"},
                                         TextCase{"EndMarkEnds",
                                                  "ab\x1a"
                                                  "cd",
                                                  10, "ab"},
                                         TextCase{"StopsAtTheLimit", "0123456789", 4, "0123"},
                                         TextCase{"CrLfLinesPastTheLimit", "01\r\n23\r\n45", 5,
                                                  "01\n23"},
                                         TextCase{"WithinTwiceTheLimit", "012345", 4, "0123"},
                                         TextCase{"CrDoesNotCount", "\r\r\r0\r1\r2", 2, "01"},
                                         TextCase{"AcrossChunks", crLfLines(10000), 200000,
                                                  QByteArray(crLfLines(10000)).replace("\r", "")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WholeFile, HugeFileIsReadOnlyAsFarAsAsked) {
    const QString path = file("huge", "x");
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), qint64{64} << 30), 0);
    QString error;
    const auto text = readText(path, 3, error);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QByteArray("x\0\0", 3));
}

TEST_F(WholeFile, OnlyRegularFilesAreOpened) {
    const QString fifo = dir_.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const std::pair<QString, QString> cases[] = {
        {fifo, "Not a regular file"},
        {"/dev/zero", "Not a regular file"},
        {dir_.path(), test::systemWordsHere(EISDIR)},
        {dir_.filePath("none"), test::systemWordsHere(ENOENT)}};
    for (const auto& [path, reason] : cases) {
        QString error;
        EXPECT_FALSE(readText(path, 10, error)) << path.toStdString();
        EXPECT_EQ(error, reason) << path.toStdString();
        error.clear();
        EXPECT_FALSE(readTextSource(path, 10, error)) << path.toStdString();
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
    EXPECT_EQ(error, test::systemWordsHere(EIO));
    error.clear();
    EXPECT_FALSE(readTextSource(path, 10, error));
    EXPECT_EQ(error, test::systemWordsHere(EIO));
    QFile file;
    ASSERT_TRUE(openForReading(file, path, error)) << error.toStdString();
    error.clear();
    EXPECT_FALSE(readAllOf(file, error));
    EXPECT_EQ(error, test::systemWordsHere(EIO));
}

TEST_F(WholeFile, ReadAllOfGivesTheRestOfTheFile) {
    QFile file(this->file("f", "0123\r\n\x1a"
                               "5"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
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
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Where the folder takes no temporary file, a writable file is written in place. Root writes
// in any folder, so the save runs in a child where root no longer overrides permission bits.
TEST_F(WholeFile, WritableFileInAReadOnlyFolderIsWrittenInPlace) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString path = file("t", "old");
    ::chmod(QFile::encodeName(path).constData(), 0666);
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0555);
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

// A folder that takes no temporary file: what cannot be written in place fails before any old byte
// is gone. Each case runs in a child where root no longer overrides permission bits.
struct InPlaceCase {
    const char* name;
    bool fullDisk;       // files of 4 KiB or more no longer fit
    bool secondWritable; // the second file of the pair may be written
    QByteArray second;   // its new bytes
    int error;           // the failure the second file meets
};

void PrintTo(const InPlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class InPlace : public WholeFile, public testing::WithParamInterface<InPlaceCase> {};

TEST_P(InPlace, APairThatCannotBeWrittenWholeKeepsEveryOldByte) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const InPlaceCase& c = GetParam();
    test::LockedFolder folder(QDir::cleanPath(dir_.path()), "locked");
    const QString first = folder.add("t.txt", "old territory", true);
    const QString second = folder.add("h.txt", "old heroes", c.secondWritable);
    folder.lock();
    EXPECT_EXIT(
        {
            test::obeyPermissions();
            if (c.fullDisk)
                test::fillDisk();
            const QList<SaveFailure> failures =
                saveFiles({{first, QByteArray(100, 't')}, {second, c.second}});
            for (const SaveFailure& f : failures)
                std::fprintf(stderr, "%s: %s\n", qPrintable(f.file), qPrintable(f.reason));
            std::_Exit(failures.size() == 1 &&
                               failures[0].reason == test::systemWordsHere(c.error) &&
                               folder.unchanged()
                           ? 0
                           : 1);
        },
        testing::ExitedWithCode(0), "h.txt");
}

INSTANTIATE_TEST_SUITE_P(WholeFile, InPlace,
                         testing::Values(InPlaceCase{"SecondReadOnly", false, false, "new heroes",
                                                     EACCES},
                                         InPlaceCase{"SecondTooBigForTheDisk", true, true,
                                                     QByteArray(10000, 'h'), EFBIG}),
                         [](const auto& info) { return std::string(info.param.name); });

// Written in place with room to spare, a file shorter than before loses its old tail.
TEST_F(WholeFile, APairInALockedFolderIsWrittenInPlaceWhole) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    test::LockedFolder folder(QDir::cleanPath(dir_.path()), "locked");
    const QString first = folder.add("t.txt", "old territory", true);
    const QString second = folder.add("h.txt", "old heroes", true);
    folder.lock();
    EXPECT_EXIT(
        {
            test::obeyPermissions();
            const bool saved =
                saveFiles({{first, "new"}, {second, QByteArray(3000, 'h')}}).isEmpty();
            QFile a(first);
            QFile b(second);
            const bool both = a.open(QIODevice::ReadOnly) && a.readAll() == "new" &&
                              b.open(QIODevice::ReadOnly) && b.readAll() == QByteArray(3000, 'h');
            const qsizetype files =
                QDir(QFileInfo(first).path()).entryList(QDir::Files | QDir::Hidden).size();
            std::_Exit(saved && both && files == 2 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// A commit that fails after another went through: the one committed gets its old bytes back,
// renamed over or written in place alike.
TEST_F(WholeFile, ACommittedFileIsPutBackWhenItsPartnerFails) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    test::LockedFolder locked(QDir::cleanPath(dir_.path()), "locked");
    const QString inPlace = locked.add("in-place.txt", "old in place", true);
    locked.lock();
    QDir(dir_.path()).mkdir("open");
    QDir(dir_.path()).mkdir("later");
    const QString renamed = file("open/renamed.txt", "old renamed");
    const QString fresh = dir_.filePath("open/fresh.txt");
    const QString partner = dir_.filePath("later/partner.txt");
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0777);
    for (const char* sub : {"open", "later"})
        ::chmod(QFile::encodeName(dir_.filePath(sub)).constData(), 0777);
    ::chmod(QFile::encodeName(renamed).constData(), 0666);
    EXPECT_EXIT(
        {
            test::obeyPermissions();
            bool ok = true;
            {
                SaveFile a(inPlace);
                SaveFile b(renamed);
                SaveFile c(fresh);
                SaveFile d(partner);
                ok = a.write("new in place") && b.write("new renamed") && c.write("new") &&
                     d.write("new partner");
                // A folder took the partner's name meanwhile: its rename fails.
                ok = ok && QDir().mkdir(partner) && a.commit() && b.commit() && c.commit() &&
                     !d.commit() && d.error() == test::systemWordsHere(EISDIR) && a.rollBack() &&
                     b.rollBack() && c.rollBack();
            }
            QFile fb(renamed);
            ok = ok && locked.unchanged() && fb.open(QIODevice::ReadOnly) &&
                 fb.readAll() == "old renamed" &&
                 // nothing left beside the files once the saves are gone
                 QDir(dir_.filePath("open")).entryList(QDir::Files | QDir::Hidden) ==
                     QStringList{"renamed.txt"} &&
                 QDir(dir_.filePath("later")).entryList(QDir::Files | QDir::Hidden).isEmpty() &&
                 QFileInfo(partner).isDir();
            std::_Exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Two names of one file that does not exist yet: through a link to its folder, or with a detour.
TEST_F(WholeFile, NamesOfOneNewFileAreTheSameFile) {
    QDir(dir_.path()).mkdir("real");
    ASSERT_TRUE(QFile::link(dir_.filePath("real"), dir_.filePath("alias")));
    ASSERT_TRUE(QFile::link(dir_.filePath("real/new.txt"), dir_.filePath("real/link.txt")));
    const std::tuple<QString, QString, bool> cases[] = {
        {"real/new.txt", "alias/new.txt", true},
        {"real/new.txt", "alias/../real/./new.txt", true},
        {"real/link.txt", "alias/new.txt", true},
        {"real/new.txt", "alias/other.txt", false},
        {"real/new.txt", "missing/new.txt", false},
    };
    for (const auto& [a, b, same] : cases)
        EXPECT_EQ(sameFile(dir_.filePath(a), dir_.filePath(b)), same)
            << a.toStdString() << " " << b.toStdString();
}

TEST_F(WholeFile, AFileSavedThroughALinkKeepsTheLink) {
    const QString target = file("target.txt", "old");
    const QString link = dir_.filePath("link.txt");
    ASSERT_TRUE(QFile::link(target, link));
    QString error;
    ASSERT_TRUE(writeWholeFile(link, "new", error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "new");
}

TEST_F(WholeFile, ASavedFileKeepsTheModeOfTheOneItReplaces) {
    const QString path = file("t", "old");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    QString error;
    ASSERT_TRUE(writeWholeFile(path, "new", error)) << error.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

} // namespace
