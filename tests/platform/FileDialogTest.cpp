// The game's and the editor's file dialogs tell files apart by name: listing or typing a file
// never opens it, so a file that blocks on read cannot block the dialog.
#include "platform/Dialogs.h"
#include "support/FixtureFile.h"

#include <QFileIconProvider>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace bf {
namespace {

// Counts the times a file is opened, as the system tells them.
class OpenWatch {
public:
    explicit OpenWatch(const QString& path)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN)) {}
    ~OpenWatch() { ::close(fd_); }
    bool ready() const { return fd_ >= 0 && watch_ >= 0; }
    int opens() const {
        alignas(inotify_event) char buffer[4096];
        int count = 0;
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            count += int(n / ssize_t(sizeof(inotify_event)));
        return count;
    }

private:
    int fd_;
    int watch_;
};

// PNG's first bytes under a name that says nothing: only a look inside tells what it is.
const QByteArray PngStart = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

TEST(FileDialogs, AFileIsJudgedByItsNameAndNeverOpened) {
    QTemporaryDir dir;
    const QString picture = test::writeFixtureFile(dir.filePath("picture"), PngStart);
    const QString named = test::writeFixtureFile(dir.filePath("notes.png"), "plain text");
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        const auto dialog = makeFileDialog(nullptr, QStringLiteral("t"), mode);
        QAbstractFileIconProvider* icons = dialog->iconProvider();
        ASSERT_NE(icons, nullptr);
        const OpenWatch watch(picture);
        ASSERT_TRUE(watch.ready());
        icons->icon(QFileInfo(picture));
        EXPECT_FALSE(icons->type(QFileInfo(picture)).contains("PNG"));
        EXPECT_TRUE(icons->type(QFileInfo(named)).contains("PNG"));
        EXPECT_EQ(watch.opens(), 0);
    }
    // Qt's own provider looks inside, which is what the watch would see.
    const OpenWatch watch(picture);
    EXPECT_TRUE(QFileIconProvider().type(QFileInfo(picture)).contains("PNG"));
    EXPECT_GT(watch.opens(), 0);
}

} // namespace
} // namespace bf
