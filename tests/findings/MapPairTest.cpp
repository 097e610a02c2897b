// A world's save through the findings: both files in the game's own bytes, nothing written when
// the bytes would read back as another world, and a file that cannot be read told as such.
#include "findings/MapPair.h"
#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace bf::findings {
namespace {

QByteArray bytesOf(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

class MapPairSave : public ::testing::Test {
protected:
    MapPairSave() {
        world->Territory[3][4].Kind = 'W';
        world->Territory[99][100].Kind = 'B';
    }
    QString place(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(MapPairSave, BothFilesHoldTheGamesOwnBytes) {
    const PairSave save = savePair(*world, {place("t.txt"), place("h.txt")}, englishReportTexts());
    EXPECT_TRUE(save.saved());
    EXPECT_EQ(bytesOf(place("t.txt")), writeTerritory(*world));
    EXPECT_EQ(bytesOf(place("h.txt")), writeHeroes(*world, {}));
}

TEST_F(MapPairSave, AFileWithoutANameIsNotWritten) {
    EXPECT_TRUE(savePair(*world, {QString(), place("h.txt")}, englishReportTexts()).saved());
    EXPECT_EQ(bytesOf(place("h.txt")), writeHeroes(*world, {}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("h.txt")});
}

// A Kind of a CR or the end mark reads back as another map: the cell is named and the
// files there before stay as they were.
TEST_F(MapPairSave, AWorldThatWouldReadBackOtherwiseIsNotWritten) {
    for (const int kind : {int('\r'), 0x1a}) {
        auto odd = std::make_unique<World>(*world);
        odd->Territory[5][7].Kind = kind;
        QFile before(place("t.txt"));
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.write("kept");
        before.close();
        const PairSave save =
            savePair(*odd, {place("t.txt"), place("h.txt")}, englishReportTexts());
        EXPECT_FALSE(save.saved()) << kind;
        EXPECT_TRUE(std::any_of(save.differences.begin(), save.differences.end(),
                                [](const Finding& f) { return f.x == 5 && f.y == 7; }))
            << kind;
        EXPECT_EQ(bytesOf(place("t.txt")), QByteArray("kept")) << kind;
        EXPECT_FALSE(QFile::exists(place("h.txt"))) << kind;
    }
}

TEST(MapPairRead, AMissingFileFailsInTheOpening) {
    QTemporaryDir dir;
    ReadFailure failure;
    EXPECT_FALSE(readMapFile(dir.filePath(QStringLiteral("none.txt")), TerritoryChars, failure));
    EXPECT_TRUE(failure.opening);
    EXPECT_FALSE(failure.reason.isEmpty());
}

} // namespace
} // namespace bf::findings
