// What a watched file holds: equal stamps for equal bytes, whether kept whole, streamed through
// the hash of a large file or known only by a SHA-1 from an earlier run.
#include "editor_core/FileStamp.h"
#include "support/FixtureFile.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bf;
using bf::editor::FileStamp;

namespace {

// Checks that two stamps compare equal exactly when the bytes behind them are equal, whichever way
// each stamp was made. Each parameter case writes one content, stamps it, overwrites the file with
// a second content and stamps it again; the stamps are then compared with each other and with
// stamps built from SHA-1 values computed here, apart from the class under test. A separate test
// covers a file that cannot be read.
QByteArray sha1(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

struct StampCase {
    const char* name;
    QByteArray before;
    QByteArray after;
};

// GoogleTest finds this overload by its name and uses it to print the parameter, so a failure
// shows the case's name and not the contents, which for the large cases run past KeepBytes.
void PrintTo(const StampCase& c, std::ostream* os) {
    *os << c.name;
}

// One byte more than FileStamp keeps whole. Two results differ in the last byte alone, so a stamp
// that left out the end of a large file would be caught.
QByteArray large(char last) {
    QByteArray bytes(FileStamp::KeepBytes + 1, '0');
    bytes.back() = last;
    return bytes;
}

class FileStamps : public testing::TestWithParam<StampCase> {
protected:
    // The name is the same on each call, so a second call overwrites the first content: the stamp
    // of the old bytes has to be taken before it.
    QString file(const QByteArray& bytes) {
        return test::writeFixtureFile(dir_.filePath(QStringLiteral("f")), bytes);
    }
    QTemporaryDir dir_;
};

TEST_P(FileStamps, TellChangedBytesFromTheSameAndGiveTheirSha1) {
    const StampCase& c = GetParam();
    const FileStamp before = FileStamp::of(file(c.before));
    EXPECT_TRUE(before.readable());
    EXPECT_EQ(before.sha1(), sha1(c.before));
    EXPECT_TRUE(before == FileStamp::fromSha1(sha1(c.before)));
    const FileStamp after = FileStamp::of(file(c.after));
    // The expected answer comes from the case's own bytes, so one body serves the equal and the
    // changed pairs.
    EXPECT_EQ(before == after, c.before == c.after);
    EXPECT_EQ(after == FileStamp::fromSha1(sha1(c.before)), c.before == c.after);
    EXPECT_EQ(FileStamp::fromSha1(sha1(c.after)) == before, c.before == c.after);
}

INSTANTIATE_TEST_SUITE_P(FileStamp, FileStamps,
                         testing::Values(StampCase{"SameBytes", "0000\r\n", "0000\r\n"},
                                         StampCase{"OneByteChanged", "0000\r\n", "0001\r\n"},
                                         StampCase{"Emptied", "0000\r\n", ""},
                                         StampCase{"LargeAndTheSame", large('1'), large('1')},
                                         StampCase{"LargeWithItsLastByteChanged", large('1'),
                                                   large('2')},
                                         StampCase{"LargeAfterKept", "0000\r\n", large('1')}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileStamp, AnUnreadableFileEqualsOnlyAnotherUnreadableOne) {
    QTemporaryDir dir;
    const FileStamp gone = FileStamp::of(dir.filePath(QStringLiteral("none")));
    EXPECT_FALSE(gone.readable());
    EXPECT_TRUE(gone.sha1().isEmpty());
    EXPECT_TRUE(gone == FileStamp());
    const QString empty = test::writeFixtureFile(dir.filePath(QStringLiteral("empty")), {});
    // An empty file is readable and has a SHA-1 of its own, so it must not pass for a missing one.
    EXPECT_FALSE(gone == FileStamp::of(empty));
    EXPECT_FALSE(FileStamp::fromSha1(sha1({})) == gone);
}

} // namespace
