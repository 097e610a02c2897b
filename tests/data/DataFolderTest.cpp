// The data folder holds exactly the files the game opens, and stays small enough to ship.
#include "data/DataFolder.h"

#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace bf::test;

QStringList filesOnDisk(qint64* totalBytes) {
    const QString root = dataFile("");
    QStringList names;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        names << it.filePath().mid(root.size());
        *totalBytes += it.fileInfo().size();
    }
    names.sort();
    return names;
}

TEST(DataFolder, HoldsEveryFileTheGameOpensAndNothingElse) {
    qint64 bytes = 0;
    QStringList expected = allDataFiles();
    expected.sort();
    EXPECT_EQ(filesOnDisk(&bytes), expected);
}

TEST(DataFolder, StaysUnderTwoMegabytes) {
    qint64 bytes = 0;
    filesOnDisk(&bytes);
    EXPECT_LT(bytes, 2'000'000);
}

} // namespace
