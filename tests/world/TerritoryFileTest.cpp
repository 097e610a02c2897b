// The territory reader and writer: stream positions, text mode, signed bytes, amounts.
#include "world/TerritoryFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace bf {
namespace {

// lines x 100 characters of fill, each followed by lineEnd.
QByteArray territoryText(char fill = '0', QByteArrayView lineEnd = "\r\n", int lines = 100) {
    // With the default CR LF each line takes 102 bytes, so cell (x, y) starts at byte x * 102 + y.
    // The tests below use that offset to change single cells.
    QByteArray text;
    for (int x = 0; x < lines; ++x)
        text += QByteArray(100, fill) + lineEnd.toByteArray();
    return text;
}

// Reads raw into a fresh world with an empty progress callback, which the reader has to accept.
std::unique_ptr<World> loaded(QByteArrayView raw) {
    auto world = std::make_unique<World>();
    readTerritory(*world, raw, {});
    return world;
}

class LineEnds : public testing::TestWithParam<const char*> {};

// A column takes 101 characters in text mode: 100 cells, then the line feed, which lands in row
// MapHeight as kind 10. The CR of a CR LF pair takes no cell, so both line ends give the same
// grid.
TEST_P(LineEnds, FullFileIsGroundWithLineFeedsInRowHundred) {
    const auto world = loaded(territoryText('0', GetParam()));
    for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y)
            ASSERT_EQ(world->Territory[x][y].Kind, Ground) << x << "," << y;
        ASSERT_EQ(world->Territory[x][MapHeight].Kind, 10) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(TerritoryFile, LineEnds, testing::Values("\r\n", "\n"));

TEST(TerritoryFile, StrayCrIsDroppedWithoutShifting) {
    QByteArray text = territoryText('1');
    // The extra CR goes in front of cell 40 of column 5. Had it used up a cell, the wall there and
    // every line feed after it would have moved one row down.
    text.insert(5 * 102 + 40, '\r');
    const auto world = loaded(text);
    EXPECT_EQ(world->Territory[5][40].Kind, Wall);
    EXPECT_EQ(world->Territory[5][100].Kind, 10);
    EXPECT_EQ(world->Territory[99][100].Kind, 10);
}

TEST(TerritoryFile, ShortLineShiftsEveryLaterCell) {
    // The first line is one cell short, so column 0 takes 99 zeros, the line feed at row 99 and
    // the "2" of the next line at row 100. Column 1 then starts with that line's second character,
    // and the shift lasts to the end, where column 99 has nothing left for row 100 and gets -1.
    QByteArray text = QByteArray(99, '0') + "\r\n" + "2" + QByteArray(99, '1') + "\r\n" +
                      territoryText('0', "\r\n", 98);
    const auto world = loaded(text);
    EXPECT_EQ(world->Territory[0][98].Kind, Ground);
    EXPECT_EQ(world->Territory[0][99].Kind, 10);
    EXPECT_EQ(world->Territory[0][100].Kind, Cannabis);
    EXPECT_EQ(world->Territory[1][0].Kind, Wall);
    EXPECT_EQ(world->Territory[1][99].Kind, 10);
    EXPECT_EQ(world->Territory[99][99].Kind, 10);
    EXPECT_EQ(world->Territory[99][100].Kind, -1);
}

TEST(TerritoryFile, EmptyFileGivesMinusOneEverywhere) {
    const auto world = loaded({});
    for (const auto& column : world->Territory)
        for (const TerrainCell& c : column)
            ASSERT_EQ(c.Kind, -1);
}

TEST(TerritoryFile, EndMarkEndsTheFile) {
    QByteArray text = territoryText('1');
    // Byte 0x1a at offset 316 is cell (3, 10). It is not stored itself: that cell and all later
    // ones read as past the end, although more bytes follow.
    text[3 * 102 + 10] = '\x1a';
    const auto world = loaded(text);
    EXPECT_EQ(world->Territory[3][9].Kind, Wall);
    EXPECT_EQ(world->Territory[3][10].Kind, -1);
    EXPECT_EQ(world->Territory[99][99].Kind, -1);
}

TEST(TerritoryFile, TextAfterTheLastCellIsIgnored) {
    const auto plain = loaded(territoryText('3'));
    const auto longer = loaded(territoryText('3') + "4444\r\n55");
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y)
            ASSERT_EQ(longer->Territory[x][y].Kind, plain->Territory[x][y].Kind);
}

// Every load draws random(100) + 10 once per cell, x outer, y inner, past the end too.
TEST(TerritoryFile, EveryCellDrawsOneAmountInReadingOrder) {
    // An empty, a full and a two-character file must draw equally often, so the amounts don't
    // depend on how much text there is.
    for (const QByteArray& text : {QByteArray(), territoryText('0'), QByteArray("12")}) {
        auto world = std::make_unique<World>();
        world->random(7); // a load goes on from wherever the generator stands
        // A copy of the generator, taken before the load, replays the same sequence in step with
        // the cells.
        Random expected = world->rng;
        readTerritory(*world, text, {});
        for (int x = 0; x < MapWidth; ++x)
            for (int y = 0; y < GridHeight; ++y)
                ASSERT_EQ(world->Territory[x][y].Amount, expected.random(100) + 10)
                    << x << "," << y;
        // One more draw from each shows that the load took no extra numbers after the last cell.
        EXPECT_EQ(world->random(1000), expected.random(1000));
    }
}

TEST(TerritoryFile, LoadKeepsEveryFieldButKindAndAmount) {
    auto world = std::make_unique<World>();
    // The values in Spare and Selected differ from those of a fresh cell, so a reader that reset
    // the whole cell would be caught.
    world->Territory[4][7] = {0, 0, {3, 4}, 1};
    world->Heroes[4][7].Money = 9;
    readTerritory(*world, territoryText('5'), {});
    EXPECT_EQ(world->Territory[4][7].Kind, ShopTile);
    EXPECT_EQ(world->Territory[4][7].Spare[0], 3);
    EXPECT_EQ(world->Territory[4][7].Spare[1], 4);
    EXPECT_EQ(world->Territory[4][7].Selected, 1);
    EXPECT_EQ(world->Heroes[4][7].Money, 9);
}

TEST(TerritoryFile, ProgressStepsOncePerColumnBeforeReadingIt) {
    auto world = std::make_unique<World>();
    int steps = 0;
    readTerritory(*world, territoryText('1'), [&] {
        // A failed ASSERT leaves only this lambda, but that is enough to keep the index below from
        // running past the last column.
        ASSERT_LT(steps, MapWidth);
        // A fresh world holds kind 0 and the file holds '1', so 0 here proves that the column
        // hasn't been read yet.
        EXPECT_EQ(world->Territory[steps][0].Kind, 0) << "column read before its step";
        if (steps > 0) {
            // Row 100 is the last one read in a column, so its line feed shows that the previous
            // column is complete.
            EXPECT_EQ(world->Territory[steps - 1][100].Kind, 10);
        }
        ++steps;
    });
    EXPECT_EQ(steps, MapWidth);
}

// One byte's way through a load and a save. The byte is unsigned so that values from 0x80 up can
// be written plainly, while kind holds the signed result: 0xc0 is 192 here and loads as -64.
struct ByteCase {
    unsigned char byte;
    std::int32_t kind; // as loaded
    char written;      // as saved again
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a case. The cast to int
// shows a number instead of a raw character.
void PrintTo(const ByteCase& c, std::ostream* os) {
    *os << "byte " << int(c.byte);
}

class Bytes : public testing::TestWithParam<ByteCase> {};

TEST_P(Bytes, ByteIsSignedWhenLoadedAndItsLowEightBitsWhenSaved) {
    const ByteCase c = GetParam();
    QByteArray text = territoryText('0');
    text[2 * 102 + 30] = static_cast<char>(c.byte);
    auto world = loaded(text);
    EXPECT_EQ(world->Territory[2][30].Kind, c.kind);
    // The same offset works in the saved text because no case puts a line feed inside a line. Byte
    // 0x00 is the one that doesn't come back: kind 0 is written as the character '0'.
    EXPECT_EQ(writeTerritory(*world)[2 * 102 + 30], c.written);
}

INSTANTIATE_TEST_SUITE_P(TerritoryFile, Bytes,
                         testing::Values(ByteCase{'4', Poop, '4'}, ByteCase{'A', 65, 'A'},
                                         ByteCase{0x7f, 127, 0x7f}, ByteCase{0x80, -128, '\x80'},
                                         ByteCase{0xc0, -64, '\xc0'}, ByteCase{0xff, -1, '\xff'},
                                         ByteCase{0x00, 0, '0'}));

TEST(TerritoryFile, NeverLoadedWorldSavesHundredLinesOfZeros) {
    EXPECT_EQ(writeTerritory(*std::make_unique<World>()), territoryText('0'));
}

TEST(TerritoryFile, KindsOutsideAByteAreSavedAsTheirLowByte) {
    auto world = std::make_unique<World>();
    // The low byte of 0x131 is 0x31, the character '1'.
    world->Territory[0][0].Kind = 0x131;
    world->Territory[0][1].Kind = -1;
    world->Territory[0][2].Kind = 10; // a line feed saved mid-line comes out as CR LF
    const QByteArray saved = writeTerritory(*world);
    EXPECT_EQ(saved.left(5), QByteArray("1\xff\r\n0"));
    // The line feed in cell 2 grew to two bytes, hence one more than the usual 10200.
    EXPECT_EQ(saved.size(), 100 * 102 + 1);
}

TEST(TerritoryFile, SaveAndLoadGiveBackEveryKind) {
    auto world = std::make_unique<World>();
    // Mixes the six kinds from Ground up along both axes, so swapped or shifted coordinates would
    // show: (1, 0) gets Ground + 1 and (0, 1) gets Ground + 3.
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y)
            world->Territory[x][y].Kind = Ground + (x * 7 + y * 3) % 6;
    // Kind -1 is saved as byte 0xff and must load as an ordinary cell, not as the end of the file.
    world->Territory[8][9].Kind = -1;
    const auto again = loaded(writeTerritory(*world));
    for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y)
            ASSERT_EQ(again->Territory[x][y].Kind, world->Territory[x][y].Kind) << x << "," << y;
        ASSERT_EQ(again->Territory[x][100].Kind, 10);
    }
}

} // namespace
} // namespace bf
