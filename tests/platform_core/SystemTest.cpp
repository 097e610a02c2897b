// The file-exists test answers for files only.
#include "platform_core/System.h"
#include "support/FixtureData.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace bf;

// Checks that FileExists says yes to a file just written, and no both to a missing name and to an
// existing folder.
TEST(FileExists, TrueForAFileOnly) {
    test::FixtureDataDir data;
    data.writeFile("menu1.txt", "x");
    QDir(data.dataDir()).mkdir("sounds");
    EXPECT_TRUE(FileExists(data.path("menu1.txt")));
    EXPECT_FALSE(FileExists(data.path("menu2.txt")));
    EXPECT_FALSE(FileExists(data.path("sounds")));
}
