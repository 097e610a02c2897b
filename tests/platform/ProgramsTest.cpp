// Finding the game's other programs beside it before PATH, and starting one detached with its
// arguments and environment, or the system's reason when it cannot start.
#include "platform/Programs.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace bf;

namespace {

QString writeProgram(const QString& folder, const QString& name, bool executable = true) {
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return path;
}

// PATH for one test, put back after it.
class PathFor {
public:
    explicit PathFor(const QString& path) : old_(qgetenv("PATH")) {
        qputenv("PATH", path.toLocal8Bit());
    }
    ~PathFor() { qputenv("PATH", old_); }

private:
    QByteArray old_;
};

} // namespace

TEST(Programs, AreFoundInTheirFoldersInOrderThenOnThePath) {
    QTemporaryDir beside, other, onPath;
    const QString inOther = writeProgram(other.path(), QStringLiteral("tool"));
    const QString onPathTool = writeProgram(onPath.path(), QStringLiteral("tool"));
    writeProgram(beside.path(), QStringLiteral("tool"), false); // not to be run: passed over
    const PathFor path(onPath.path());

    EXPECT_EQ(SystemPrograms({beside.path(), other.path()}).find(QStringLiteral("tool")), inOther);
    EXPECT_EQ(SystemPrograms({beside.path()}).find(QStringLiteral("tool")), onPathTool);
    const QString besideTool = writeProgram(beside.path(), QStringLiteral("first"));
    writeProgram(onPath.path(), QStringLiteral("first"));
    EXPECT_EQ(SystemPrograms({beside.path()}).find(QStringLiteral("first")), besideTool)
        << "beside comes before PATH";
    EXPECT_EQ(SystemPrograms({beside.path()}).find(QStringLiteral("missing")), QString());
}

TEST(Programs, AFailedStartGivesTheSystemsReason) {
    QTemporaryDir dir;
    SystemPrograms programs({});
    const auto missing = programs.start(dir.filePath(QStringLiteral("nothing")), {});
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->contains(QStringLiteral("No such file"))) << missing->toStdString();
    const auto notRunnable =
        programs.start(writeProgram(dir.path(), QStringLiteral("plain"), false), {});
    ASSERT_TRUE(notRunnable);
    EXPECT_TRUE(notRunnable->contains(QStringLiteral("Permission denied")))
        << notRunnable->toStdString();
}

TEST(Programs, AStartedProgramGetsItsArgumentsAndTheGivenEnvironment) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("GIVEN"), QStringLiteral("given value"));
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    SystemPrograms programs({}, environment);
    // Written whole under another name first, so the file is never seen half written.
    const auto failure = programs.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("printf '%s|%s|%s' \"$1\" \"$2\" \"$GIVEN\" > \"$3.part\" "
                        "&& mv \"$3.part\" \"$3\""),
         QStringLiteral("sh"), QStringLiteral("a b-territory.txt"), QStringLiteral("h.txt"), out});
    EXPECT_FALSE(failure);
    // The started program runs on its own; it is given a few seconds to write.
    const QDeadlineTimer deadline(10'000);
    while (!QFile::exists(out) && !deadline.hasExpired())
        QThread::msleep(10);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "a b-territory.txt|h.txt|given value");
}
