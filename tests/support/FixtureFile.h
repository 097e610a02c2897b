// Writing a test's input file and reading what a test wrote: a write that fails fails the test
// instead of testing nothing.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

namespace bf::test {

// `bytes` as `path`, its folders made as needed; returns the path.
inline QString writeFixtureFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        << path.toStdString();
    return path;
}

// The bytes of `path`; "(unreadable)" when it cannot be opened, so that a missing file never
// passes for an empty one.
inline QByteArray readFixtureFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("(unreadable)");
}

} // namespace bf::test
