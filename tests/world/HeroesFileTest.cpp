// The heroes reader and writer: line limit, strtok splitting, value slots, presets, Ground.
#include "world/HeroesFile.h"

#include "platform_core/Exception.h"
#include "platform_core/IntText.h"
#include "support/GroundWorld.h"

#include <QList>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

namespace bf {
namespace {

constexpr int Elements = MapWidth * GridHeight;
// Fifteen values, one fewer than a character's line has, so reading it leaves the reader's
// sixteenth slot as it was.
constexpr const char* EmptyLine = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
// The six 7s at the end stand in the Authority columns, so a preset that replaces them can be told
// from values taken from the file.
constexpr const char* GopnikLine = "49,5,100,2,10,20,20,30,30,0,7,7,7,7,7,7";

// A world after a normal territory load: Ground everywhere, line feeds in row 100.
std::unique_ptr<World> groundWorld() {
    auto world = bf::test::groundWorld();
    // A line feed is not Ground, so the reader empties the elements of row 100 whatever their
    // lines hold.
    for (auto& column : world->Territory)
        column[MapHeight].Kind = '\n';
    return world;
}

// A file of `count` lines: the given ones by element number, the empty-cell line elsewhere.
QByteArray heroesText(const std::map<int, QByteArray>& lines, QByteArrayView lineEnd = "\r\n",
                      int count = Elements) {
    QByteArray text;
    for (int n = 0; n < count; ++n) {
        // A key at or past `count` is never looked up, so its line is silently left out.
        const auto it = lines.find(n);
        text += (it == lines.end() ? QByteArray(EmptyLine) : it->second) + lineEnd.toByteArray();
    }
    return text;
}

// Gives the message of the conversion error, or an empty string when the load succeeds. The world
// keeps what was stored before the error, so a test can look at a half-done load.
QString conversionError(World& world, QByteArrayView raw) {
    try {
        readHeroes(world, raw, {});
    } catch (const EConvertError& e) {
        return e.message();
    }
    return {};
}

// Checks the six standings the file holds. Authority has two more, which no column fills.
void expectAuthority(const Hero& h, std::array<std::int32_t, 6> expected) {
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(h.Authority[i], expected[i]) << "Authority[" << i << "]";
}

TEST(HeroesFile, GopnikLineStoresItsColumnsAndPreset) {
    auto world = groundWorld();
    readHeroes(*world, heroesText({{5 * GridHeight + 7, GopnikLine}}), {});
    const Hero& h = world->Heroes[5][7];
    EXPECT_EQ(h.Kind, Gopnik);
    EXPECT_EQ(h.X, 5);
    EXPECT_EQ(h.Y, 7);
    EXPECT_EQ(h.Money, 5);
    EXPECT_EQ(h.Health, 100);
    EXPECT_EQ(h.Power, 2);
    EXPECT_EQ(h.Prices[0], 10);
    EXPECT_EQ(h.Prices[1], 20);
    EXPECT_EQ(h.Prices[2], 30);
    // Gopnik's preset puts 0, 100, 0, 0, 0 over the first five 7s of the line; the sixth standing
    // still comes from column sixteen.
    expectAuthority(h, {0, 100, 0, 0, 0, 7});
}

TEST(HeroesFile, ColumnsSixEightAndTenAreReadAndDiscarded) {
    auto world = groundWorld();
    // The skipped columns hold 21, 31 and -9, which differ from their neighbours 20 and 30, so a
    // price taken from the wrong column would show.
    readHeroes(*world, heroesText({{0, "49,5,100,2,10,21,20,31,30,-9,7,7,7,7,7,7"}}), {});
    const Hero& h = world->Heroes[0][0];
    EXPECT_EQ(h.Prices[0], 10);
    EXPECT_EQ(h.Prices[1], 20);
    EXPECT_EQ(h.Prices[2], 30);
}

// The six standings expected once a line with 1 to 6 in its Authority columns has been read for
// this kind.
struct PresetCase {
    std::int32_t kind;
    std::array<std::int32_t, 6> authority;
};

// GoogleTest finds PrintTo through the parameter's namespace, so it has to stay in the same one as
// the type. Without it a failing case would be shown as raw bytes.
void PrintTo(const PresetCase& c, std::ostream* os) {
    *os << "Kind " << c.kind;
}

class Presets : public testing::TestWithParam<PresetCase> {};

TEST_P(Presets, KindDecidesColumnsElevenToFifteen) {
    const PresetCase c = GetParam();
    auto world = groundWorld();
    // Marks in the two standings the file has no column for; the load must leave them alone on a
    // Ground cell.
    world->Heroes[0][0].Authority[6] = 66;
    world->Heroes[0][0].Authority[7] = 77;
    const QByteArray line = QByteArray::number(c.kind) + ",1,1,1,1,1,1,1,1,0,1,2,3,4,5,6";
    readHeroes(*world, heroesText({{0, line}}), {});
    expectAuthority(world->Heroes[0][0], c.authority);
    EXPECT_EQ(world->Heroes[0][0].Authority[6], 66);
    EXPECT_EQ(world->Heroes[0][0].Authority[7], 77);
}

// The five kinds with a preset get 100 in one place and 0 in the other four, while the 6 always
// comes from the file. Kinds with no preset, EmptyHero and the unlisted 1 among them, keep all six
// values.
INSTANTIATE_TEST_SUITE_P(HeroesFile, Presets,
                         testing::Values(PresetCase{Gopnik, {0, 100, 0, 0, 0, 6}},
                                         PresetCase{Nerd, {100, 0, 0, 0, 0, 6}},
                                         PresetCase{Neformal, {0, 0, 100, 0, 0, 6}},
                                         PresetCase{Rapper, {0, 0, 0, 100, 0, 6}},
                                         PresetCase{Teacher, {0, 0, 0, 0, 100, 6}},
                                         PresetCase{Junkie, {1, 2, 3, 4, 5, 6}},
                                         PresetCase{Dealer, {1, 2, 3, 4, 5, 6}},
                                         PresetCase{Wanderer, {1, 2, 3, 4, 5, 6}},
                                         PresetCase{1, {1, 2, 3, 4, 5, 6}},
                                         PresetCase{EmptyHero, {1, 2, 3, 4, 5, 6}}));

// `money` is the second value and `authority5` the sixteenth. Checking both ends of the line shows
// whether the split gained or lost a column on the way.
struct SplitCase {
    const char* line;
    std::int32_t kind;
    std::int32_t money;
    std::int32_t authority5;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class Splitting : public testing::TestWithParam<SplitCase> {};

TEST_P(Splitting, CommaRunsAreOneSeparatorAndAtMostSixteenValuesCount) {
    const SplitCase c = GetParam();
    auto world = groundWorld();
    readHeroes(*world, heroesText({{0, c.line}}), {});
    EXPECT_EQ(world->Heroes[0][0].Kind, c.kind);
    EXPECT_EQ(world->Heroes[0][0].Money, c.money);
    EXPECT_EQ(world->Heroes[0][0].Authority[5], c.authority5);
}

// In the fourth case "junk" is a seventeenth value: it would fail to convert if it were looked at.
// In the last, $36 is hexadecimal for 54, which is Junkie, and 0x10 is 16.
INSTANTIATE_TEST_SUITE_P(
    HeroesFile, Splitting,
    testing::Values(SplitCase{"54,,5,1,1,1,1,1,1,1,0,1,1,1,1,1,8", Junkie, 5, 8},
                    SplitCase{",,,54,5,1,1,1,1,1,1,1,0,1,1,1,1,1,8", Junkie, 5, 8},
                    SplitCase{"54,5,1,1,1,1,1,1,1,0,1,1,1,1,1,8,,,", Junkie, 5, 8},
                    SplitCase{"54,5,1,1,1,1,1,1,1,0,1,1,1,1,1,8,junk", Junkie, 5, 8},
                    SplitCase{"  54,-5,1,1,1,1,1,1,1,0,1,1,1,1,1,+8", Junkie, -5, 8},
                    SplitCase{"$36,0x10,1,1,1,1,1,1,1,0,1,1,1,1,1,8", Junkie, 16, 8}));

// The reader splits a C string: a NUL byte ends the line's values.
TEST(HeroesFile, NulByteEndsTheValuesOfTheLine) {
    auto world = groundWorld();
    // The length 9 is given because a QByteArray made from the literal alone would end at the NUL.
    // Reaching x or y would raise a conversion error, so a load without one shows that they were
    // not read.
    readHeroes(*world, heroesText({{0, QByteArray("55,9\0,x,y", 9)}}), {});
    EXPECT_EQ(world->Heroes[0][0].Kind, Dealer);
    EXPECT_EQ(world->Heroes[0][0].Money, 9);
    // No line came before this one, so the slots it does not fill still hold 0.
    EXPECT_EQ(world->Heroes[0][0].Health, 0);
}

TEST(HeroesFile, FewerValuesKeepTheSlotsOfTheLineBefore) {
    auto world = groundWorld();
    // The value slots outlive the line. Element 1 brings only two values, so its other fourteen
    // are those of the Gopnik line before it.
    readHeroes(
        *world,
        heroesText({{0, GopnikLine}, {1, "55,9"}, {3, "56,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"}}),
        {});
    const Hero& dealer = world->Heroes[0][1];
    EXPECT_EQ(dealer.Kind, Dealer);
    EXPECT_EQ(dealer.Money, 9);
    EXPECT_EQ(dealer.Health, 100);
    EXPECT_EQ(dealer.Prices[2], 30);
    // All six are 7, not Gopnik's 0, 100, 0, 0, 0: the preset went into the Gopnik's own record
    // and left the slots with the values read from the file.
    expectAuthority(dealer, {7, 7, 7, 7, 7, 7});
    // The empty-cell line has fifteen values: slot 16 stays from the line before.
    EXPECT_EQ(world->Heroes[0][2].Kind, 0);
    EXPECT_EQ(world->Heroes[0][2].Authority[5], 7);
    // Element 3 put 15 into slot sixteen, and the fifteen-value line of element 4 did not replace
    // it.
    EXPECT_EQ(world->Heroes[0][4].Authority[5], 15);
}

struct CutCase {
    int length; // characters before the line end
    bool wholeLine;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.length << " characters";
}

class LineRoom : public testing::TestWithParam<CutCase> {};

// "50,5" and commas up to the length, then the next element's line.
TEST_P(LineRoom, LineIsReadWithRoomForFiftyNineCharacters) {
    const CutCase c = GetParam();
    // Commas at the end lengthen the line without adding values. The first four characters are
    // "50,5", so a length must be at least 4.
    const QByteArray line = "50,5" + QByteArray(c.length - 4, ',');
    auto world = groundWorld();
    const QString error = conversionError(*world, heroesText({{0, line}, {1, GopnikLine}}));
    EXPECT_EQ(world->Heroes[0][0].Kind, Nerd);
    if (c.wholeLine) {
        EXPECT_EQ(error, QString());
        EXPECT_EQ(world->Heroes[0][1].Kind, Gopnik);
    } else {
        // The line end left over is a line without values.
        EXPECT_EQ(error, QStringLiteral("'' is not a valid integer value"));
        // The leftover line failed before anything was stored, so element 1 is as the new world
        // had it, and the Gopnik line was never reached.
        EXPECT_EQ(world->Heroes[0][1].Kind, 0);
    }
}

// The line end takes one place of the 59, though it is two bytes in the file. With 58 characters
// it just fits; with 59 it is left behind for the next read.
INSTANTIATE_TEST_SUITE_P(HeroesFile, LineRoom,
                         testing::Values(CutCase{57, true}, CutCase{58, true}, CutCase{59, false}));

TEST(HeroesFile, LongLineGoesOnAsTheNextElementsLine) {
    // The first read takes "50,5" and the 55 commas, 59 characters in all, and the second starts
    // exactly at "51,6". A comma more or fewer would move the cut.
    const QByteArray longLine = "50,5" + QByteArray(55, ',') + "51,6,,,,,";
    ASSERT_EQ(longLine.size(), 68);
    auto world = groundWorld();
    readHeroes(*world, heroesText({{0, longLine}, {1, GopnikLine}}), {});
    EXPECT_EQ(world->Heroes[0][0].Kind, Nerd);
    EXPECT_EQ(world->Heroes[0][1].Kind, Neformal);
    EXPECT_EQ(world->Heroes[0][1].Money, 6);
    // The Gopnik line was written second but is the third one read. Its Y is 2 because the
    // position comes from the element being filled, not from the line.
    EXPECT_EQ(world->Heroes[0][2].Kind, Gopnik);
    EXPECT_EQ(world->Heroes[0][2].Y, 2);
}

// `message` is UTF-8 and holds the whole text of the error, with the refused value in quotes.
struct BadCase {
    const char* line;
    const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class BadValues : public testing::TestWithParam<BadCase> {};

// The element before keeps what this load stored; the failing one and all after keep the past.
TEST_P(BadValues, ConversionErrorStopsAtTheElementWithTheGameMessage) {
    const BadCase c = GetParam();
    auto world = groundWorld();
    // No line here holds -5 as Money, so an element that still has it was not touched by the load.
    for (auto& column : world->Heroes)
        for (Hero& h : column)
            h.Money = -5;
    // Element 3 * 101 + 100 = 403 is cell (3, 100). Its values would be thrown away, yet a bad one
    // still stops the load, because they are converted before the cell is looked at.
    const int bad = 3 * GridHeight + 100; // a cell that is not Ground: values convert first
    const QString error =
        conversionError(*world, heroesText({{bad - 1, GopnikLine}, {bad, c.line}}));
    EXPECT_EQ(error, QString::fromUtf8(c.message));
    EXPECT_EQ(world->Heroes[0][0].Money, 0);
    EXPECT_EQ(world->Heroes[3][99].Money, 5);
    EXPECT_EQ(world->Heroes[3][100].Money, -5);
    // X would be 3 had the position been stored before the conversion failed.
    EXPECT_EQ(world->Heroes[3][100].X, 0);
    EXPECT_EQ(world->Heroes[99][100].Money, -5);
}

// A line with no values is an error, though one with a few borrows the rest from the slots. The x
// is in column ten, which is discarded but still converted. A blank after a number is refused and
// stays in the message. The last case's two bytes come out as Cyrillic letters, as Windows-1251
// has them.
INSTANTIATE_TEST_SUITE_P(
    HeroesFile, BadValues,
    testing::Values(BadCase{"", "'' is not a valid integer value"},
                    BadCase{",,,", "'' is not a valid integer value"},
                    BadCase{"49,5 ,100", "'5 ' is not a valid integer value"},
                    BadCase{"49,5,100,2,10,20,20,30,30,x", "'x' is not a valid integer value"},
                    BadCase{"49,5,100,2,10,20,20,30,30,0,7,7,7,7,7,1e3",
                            "'1e3' is not a valid integer value"},
                    BadCase{"49,2147483648", "'2147483648' is not a valid integer value"},
                    BadCase{"49,\xc0\xe1", "'Аб' is not a valid integer value"}));

// Every value reads as the game's integer rules read it alone, whether it is a plain decimal
// that the quick conversion takes or anything else: around the nine digits it takes, the
// range's ends, signs, blanks, hexadecimal forms and text.
TEST(HeroesFile, EveryValueReadsAsTheIntegerRulesReadIt) {
    // 999999999 is the longest run of nines the quick conversion takes, and 1000000000 the first
    // number past it. 0000000000012 is small in value but too long in digits, so length and value
    // are tried apart.
    const QByteArray values[] = {
        "0",          "7",           "-0",         "-7",          "000000007",
        "999999999",  "-999999999",  "1000000000", "-1000000000", "0000000000012",
        "2147483647", "-2147483648", "2147483648", "-2147483649", "99999999999",
        " 5",         "+5",          "-+5",        "$1F",         "-$1f",
        "0x1f",       "0X7fffffff",  "0x80000000", "-0x80000000", "$",
        "0x",         "-",           "--1",        "1-",          "12a",
        "  ",         "5 ",          "\t5",        "1.5",
    };
    for (const QByteArray& value : values) {
        SCOPED_TRACE(value.toStdString());
        auto world = groundWorld();
        const QByteArray line = "49," + value + ",100,2,10,20,20,30,30,0,7,7,7,7,7,7";
        const QString error = conversionError(*world, heroesText({{0, line}}));
        std::int32_t expected = 0;
        // TryStrToInt is the measure here, not a table of results, so the reader is held to the
        // same rules even for forms whose outcome is not obvious.
        if (TryStrToInt(value, expected)) {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(world->Heroes[0][0].Money, expected);
            EXPECT_EQ(world->Heroes[0][0].Health, 100); // the next value is found after it
        } else {
            EXPECT_EQ(error, "'" + QString::fromLatin1(value) + "' is not a valid integer value");
        }
    }
}

TEST(HeroesFile, ProgressStepsOncePerColumnOnLoadAndOncePerElementOnSave) {
    auto world = groundWorld();
    int loadSteps = 0;
    readHeroes(*world, heroesText({}), [&] { ++loadSteps; });
    EXPECT_EQ(loadSteps, MapWidth);
    int emptyFileSteps = 0;
    // An empty file still steps once for each of the 100 columns, so the count does not depend on
    // how much of the map the file holds.
    readHeroes(*world, {}, [&] { ++emptyFileSteps; });
    EXPECT_EQ(emptyFileSteps, MapWidth);
    int saveSteps = 0;
    // A step that returns nothing never asks to stop, so it is called for every element, 100 * 101
    // = 10100 times.
    writeHeroes(*world, [&] { ++saveSteps; });
    EXPECT_EQ(saveSteps, Elements);
}

// A step that says it wants no more (a full progress bar) is not called again, wherever in a
// column it says so, and the file is the same bytes.
TEST(HeroesFile, ASaveStopsSteppingOnceTheStepWantsNoMore) {
    auto world = groundWorld();
    world->Heroes[3][7].Kind = 0x200;
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value has no
    // plain literal.
    world->Heroes[3][7].Money = -2147483647 - 1;
    const QByteArray unstepped = writeHeroes(*world, {});
    // The stop comes at the first element, just before a column's end, at its end (101), at the
    // first element of the next column, and at the very last one.
    for (const int wanted : {1, 100, GridHeight, GridHeight + 1, Elements}) {
        int steps = 0;
        // The call numbered `wanted` is the first to return false, so the count must stay there
        // while the writer goes on to the end of the file.
        EXPECT_EQ(writeHeroes(*world, [&] { return ++steps < wanted; }), unstepped) << wanted;
        EXPECT_EQ(steps, wanted);
    }
}

TEST(HeroesFile, StepRunsBeforeItsColumnIsRead) {
    auto world = groundWorld();
    std::map<int, QByteArray> lines;
    for (int x = 0; x < MapWidth; ++x)
        lines[x * GridHeight] = GopnikLine;
    int steps = 0;
    readHeroes(*world, heroesText(lines), [&] {
        // Keeps the index below inside the grid should the reader step too often. A failed ASSERT
        // leaves only this lambda, and the load goes on.
        ASSERT_LT(steps, MapWidth);
        EXPECT_EQ(world->Heroes[steps][0].Kind, 0);
        ++steps;
    });
    // Shows that the zeros seen by the steps were columns not read yet, not lines that were never
    // stored.
    EXPECT_EQ(world->Heroes[99][0].Kind, Gopnik);
}

TEST(HeroesFile, NonGroundCellClearsTheElementAndKeepsSomeFields) {
    auto world = groundWorld();
    world->Territory[2][3].Kind = Wall;
    Hero& h = world->Heroes[2][3];
    // Fields the test does not otherwise name get values of their own, so that each one kept or
    // cleared can be told apart. The two 9s are Y and X, which the load must replace with the
    // cell's own 3 and 2.
    h = {Nerd, 3, 9, 9, 50, 60, {1, 2, 3, 4, 5, 6, 7, 8}, {11, 12}, 4, 13, 14, 1, {15, 16, 17}};
    readHeroes(*world, heroesText({{2 * GridHeight + 3, GopnikLine}}), {});
    // The prices 15, 16, 17 outlive the clearing, as do the second field and the three after
    // Power. All eight standings go to 0, the two that no column holds included.
    const Hero expected{0,      3, 3,  2,  0, 0,           {0, 0, 0, 0, 0, 0, 0, 0},
                        {0, 0}, 0, 13, 14, 1, {15, 16, 17}};
    // Comparing the whole record also catches a change to a field that nobody thought to list.
    EXPECT_EQ(std::memcmp(&h, &expected, sizeof h), 0);
}

TEST(HeroesFile, GroundCellKeepsFieldsTheFileDoesNotHold) {
    auto world = groundWorld();
    Hero& h = world->Heroes[2][3];
    h = {Nerd, 3, 9, 9, 50, 60, {1, 2, 3, 4, 5, 6, 7, 8}, {11, 12}, 4, 13, 14, 1, {15, 16, 17}};
    readHeroes(*world, heroesText({{2 * GridHeight + 3, "54,5,6,7,8,0,9,0,10,0,1,2,3,4,5,6"}}), {});
    // Unlike a cleared cell, a Ground cell keeps the last two standings, 7 and 8, and the pair 11,
    // 12, as no column carries them. Junkie has no preset, so 1 to 6 come straight from the line.
    const Hero expected{Junkie,   3, 3,  2,  5, 6,         {1, 2, 3, 4, 5, 6, 7, 8},
                        {11, 12}, 7, 13, 14, 1, {8, 9, 10}};
    EXPECT_EQ(std::memcmp(&h, &expected, sizeof h), 0);
}

TEST(HeroesFile, RowHundredAndUnloadedTerritoryEmptyEveryElement) {
    std::map<int, QByteArray> everywhere;
    for (int n = 0; n < Elements; ++n)
        everywhere[n] = GopnikLine;
    const QByteArray text = heroesText(everywhere);

    auto loadedTerritory = groundWorld();
    readHeroes(*loadedTerritory, text, {});
    // A new world has no Ground at all, so a heroes file read before its territory leaves no
    // characters.
    auto noTerritory = std::make_unique<World>();
    readHeroes(*noTerritory, text, {});
    for (int x = 0; x < MapWidth; ++x) {
        const Hero& h = loadedTerritory->Heroes[x][100];
        ASSERT_EQ(h.Kind, 0);
        // An emptied element still gets its position.
        ASSERT_EQ(h.X, x);
        ASSERT_EQ(h.Y, 100);
        ASSERT_EQ(loadedTerritory->Heroes[x][99].Kind, Gopnik);
        for (const Hero& e : noTerritory->Heroes[x])
            ASSERT_EQ(e.Kind, 0);
    }
}

TEST(HeroesFile, ElementsPastTheEndOfTheFileKeepTheirValues) {
    for (const bool endMark : {false, true}) {
        auto world = groundWorld();
        world->Heroes[0][5].Money = 77;
        world->Heroes[0][4].Money = 77;
        // Four lines fill elements 0 to 3. Running out of lines is no error, unlike a line that is
        // there but has no values.
        QByteArray text = heroesText({{3, GopnikLine}}, "\r\n", 4);
        // The byte 0x1A ends the text. Were it passed over, the two Gopnik lines behind it would
        // put 5 over the 77s of elements 4 and 5.
        if (endMark)
            text += '\x1a' + heroesText({{0, GopnikLine}, {1, GopnikLine}}, "\r\n", 2);
        readHeroes(*world, text, {});
        EXPECT_EQ(world->Heroes[0][3].Kind, Gopnik) << endMark;
        EXPECT_EQ(world->Heroes[0][4].Money, 77) << endMark;
        EXPECT_EQ(world->Heroes[0][5].Money, 77) << endMark;
    }
}

class EmptyKinds : public testing::TestWithParam<std::int32_t> {};

TEST_P(EmptyKinds, EmptyElementIsSavedAsTheFifteenZeroLine) {
    auto world = groundWorld();
    // The other fields are mostly not zero, so a line of zeros shows that the kind alone decides
    // it.
    world->Heroes[0][0] = {GetParam(), 1, 2, 3, 4, 5, {6, 7, 8}, {}, 9, 10, 11, 1, {12, 13, 14}};
    EXPECT_TRUE(writeHeroes(*world, {}).startsWith("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,"));
}

INSTANTIATE_TEST_SUITE_P(HeroesFile, EmptyKinds, testing::Values(NoHero, EmptyHero));

TEST(HeroesFile, SavedLineHoldsTheNextElementsKindInColumnTen) {
    auto world = groundWorld();
    world->Heroes[0][100] = {Teacher,
                             0,
                             0,
                             0,
                             -7,
                             2147483647,
                             {1, 2, 3, 4, 5, 6, 7, 8},
                             {},
                             9,
                             0,
                             0,
                             0,
                             {-2147483647 - 1, 0, 12}};
    world->Heroes[1][0].Kind = EmptyHero;
    world->Heroes[99][100].Kind = Wanderer;
    const QByteArray saved = writeHeroes(*world, {});
    const QList<QByteArray> lines = saved.split('\n');
    // The part after the last line feed is empty and makes one more than the elements. The others
    // keep their '\r'.
    ASSERT_EQ(lines.size(), Elements + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    // Columns six and eight repeat the second and third prices, 0 and 12. The line has 55
    // characters, so the repeats can stay. Teacher's standings are written as they are, since the
    // preset is applied only on reading.
    EXPECT_EQ(lines[100], "53,-7,2147483647,9,-2147483648,0,0,12,12,48,1,2,3,4,5,6\r");
    // Nothing follows the last element, so its column ten is 0.
    EXPECT_EQ(lines[Elements - 1], "56,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r");
    EXPECT_EQ(saved.count('\r'), Elements);
}

// A map full of characters writes far more than a map of empty cells: every line whole, whatever
// the values' lengths.
TEST(HeroesFile, FullMapSavesEveryLineWhole) {
    const struct {
        std::int32_t value; // every field but Kind
        const char* line;   // the line of every element but the last
        const char* last;
    } cases[] = {
        // Too long for the reader: the skipped columns are 0 on every line, the last one too.
        {-2147483647 - 1,
         "55,-2147483648,-2147483648,-2147483648,-2147483648,0,-2147483648,0,-2147483648,0,"
         "-2147483648,-2147483648,-2147483648,-2147483648,-2147483648,-2147483648\r\n",
         "55,-2147483648,-2147483648,-2147483648,-2147483648,0,-2147483648,0,-2147483648,0,"
         "-2147483648,-2147483648,-2147483648,-2147483648,-2147483648,-2147483648\r\n"},
        {7, "55,7,7,7,7,7,7,7,7,55,7,7,7,7,7,7\r\n", "55,7,7,7,7,7,7,7,7,0,7,7,7,7,7,7\r\n"},
    };
    for (const auto& c : cases) {
        auto world = groundWorld();
        for (auto& column : world->Heroes)
            for (Hero& h : column) {
                // Row 100 is filled too: the writer saves its characters, though a load would
                // empty them.
                h.Kind = Dealer;
                h.Money = h.Health = h.Power = c.value;
                std::fill(std::begin(h.Prices), std::end(h.Prices), c.value);
                std::fill(std::begin(h.Authority), std::end(h.Authority), c.value);
            }
        const QByteArray saved = writeHeroes(*world, {});
        EXPECT_EQ(saved, QByteArray(c.line).repeated(Elements - 1) + c.last) << c.value;
    }
}

struct SavedLineCase {
    // Also the test's name, so GoogleTest allows only letters, digits and underscores in it, and
    // no two cases may share one.
    const char* name;
    const char* read;  // the line of element 0 as the game reads it
    const char* next;  // the line of element 1
    const char* saved; // the line the save writes for element 0
};

void PrintTo(const SavedLineCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedLines : public testing::TestWithParam<SavedLineCase> {};

// A line that fits the reader's 58 characters is written as the game has always written it; one
// that would not gets 0 in the columns the reader skips, and so reads back as it was.
TEST_P(SavedLines, ACharacterReadsBackAsItWasSaved) {
    const SavedLineCase& c = GetParam();
    auto world = groundWorld();
    readHeroes(*world, heroesText({{0, c.read}, {1, c.next}}), {});
    const QByteArray saved = writeHeroes(*world, {});
    EXPECT_EQ(saved.left(saved.indexOf('\r')), c.saved);
    auto again = groundWorld();
    readHeroes(*again, saved, {});
    EXPECT_EQ(std::memcmp(again->Heroes, world->Heroes, sizeof(HeroesGrid)), 0);
}

// With the repeats the first line has 58 characters. One more digit of Money, or a next kind of 49
// in place of 0, makes 59, and then columns six, eight and ten all become 0 together.
// NegativeValues would have 60, and has exactly 58 with the zeros.
INSTANTIATE_TEST_SUITE_P(
    HeroesFile, SavedLines,
    testing::Values(
        SavedLineCase{"FiftyEightCharactersAsEver", "55,1000,100,10,10000,0,20000,0,30000",
                      EmptyLine, "55,1000,100,10,10000,20000,20000,30000,30000,0,0,0,0,0,0,0"},
        SavedLineCase{"FiftyNineGetZeros", "55,10000,100,10,10000,0,20000,0,30000", EmptyLine,
                      "55,10000,100,10,10000,0,20000,0,30000,0,0,0,0,0,0,0"},
        SavedLineCase{"TheNextKindTipsIt", "55,1000,100,10,10000,0,20000,0,30000", GopnikLine,
                      "55,1000,100,10,10000,0,20000,0,30000,0,0,0,0,0,0,0"},
        SavedLineCase{"ADealerTheGameReadsWhole",
                      "55,999999,999,9,999999,0,999999,0,999999,0,0,0,0,0,0,0", EmptyLine,
                      "55,999999,999,9,999999,0,999999,0,999999,0,0,0,0,0,0,0"},
        SavedLineCase{"NegativeValues",
                      "56,-10000000,-10000000,-1,-1,0,-2,0,-3,0,-1,-1,-1,-1,-1,-1", EmptyLine,
                      "56,-10000000,-10000000,-1,-1,0,-2,0,-3,0,-1,-1,-1,-1,-1,-1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeroesFile, ALineThatCannotFitEvenWithZerosIsTold) {
    auto world = groundWorld();
    // 59 characters with 0 in the skipped columns: too long whatever is done.
    Hero& hopeless = world->Heroes[3][4];
    hopeless.Kind = Dealer;
    // "55," is 3 characters, three ten-digit values with commas 33, and the twelve zeros with
    // their eleven commas 23: 59 in all.
    hopeless.Money = hopeless.Health = hopeless.Power = 2147483647;
    // 58: fits once the repeated prices are 0.
    Hero& fits = world->Heroes[5][6];
    fits = hopeless;
    // Nine digits in place of ten bring the line to 58.
    fits.Power = 214748364;
    world->Heroes[7][100] = world->Heroes[3][4];
    world->Heroes[8][8] = world->Heroes[3][4];
    world->Heroes[8][8].Kind = EmptyHero; // no character: its line is the empty one
    EXPECT_FALSE(heroLineFits(world->Heroes[3][4]));
    EXPECT_TRUE(heroLineFits(world->Heroes[5][6]));
    // The cells come in the file's order, column by column. Row 100 is told of as well, while the
    // EmptyHero at (8, 8) is not.
    EXPECT_EQ(unfittingHeroLines(*world), (std::vector<GridCell>{{3, 4}, {7, 100}}));
}

// The game's own file and one written by hand to the same rules load alike.
TEST(HeroesFile, SavedAndHandWrittenFilesLoadAlike) {
    auto source = groundWorld();
    source->Territory[10][10].Kind = Wall;
    for (int x = 0; x < MapWidth; x += 3)
        for (int y = 0; y < MapHeight; y += 7) {
            Hero& h = source->Heroes[x][y];
            // Goes through the eight kinds from 49 to 56, both those with a preset and those
            // without.
            h.Kind = Gopnik + (x + y) % 8;
            h.Money = x * 10 - y;
            h.Health = -y;
            h.Power = x + y;
            h.Prices[0] = x;
            h.Prices[1] = y;
            h.Prices[2] = -x;
            for (int i = 0; i < 6; ++i)
                h.Authority[i] = i - y % 3;
        }
    const QByteArray saved = writeHeroes(*source, {});
    // LF line ends, a leading comma and a run of two commas after the first value.
    QByteArray handWritten;
    for (QByteArray line : saved.split('\n')) {
        if (line.isEmpty())
            continue; // after the last line end
        // Drops the '\r' that splitting at the line feed left on the line.
        line.chop(1);
        // Doubles the comma after the first value. It has to come before the leading comma is
        // added, or indexOf would find that one instead.
        line.insert(line.indexOf(','), ',');
        handWritten += ',' + line + '\n';
    }

    auto fromSaved = groundWorld();
    readHeroes(*fromSaved, saved, {});
    auto fromHand = groundWorld();
    readHeroes(*fromHand, handWritten, {});
    EXPECT_EQ(std::memcmp(fromSaved->Heroes, fromHand->Heroes, sizeof(HeroesGrid)), 0);

    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y) {
            const Hero& a = source->Heroes[x][y];
            const Hero& b = fromSaved->Heroes[x][y];
            // An empty element is saved as zeros whatever its other fields hold, so there is
            // nothing to compare.
            if (isEmptyHero(a.Kind))
                continue;
            ASSERT_EQ(b.Kind, x == 10 && y == 10 ? 0 : a.Kind);
            if (b.Kind == 0)
                continue;
            ASSERT_EQ(b.Money, a.Money);
            ASSERT_EQ(b.Health, a.Health);
            ASSERT_EQ(b.Power, a.Power);
            ASSERT_EQ(std::memcmp(b.Prices, a.Prices, sizeof a.Prices), 0);
            // For kinds up to Teacher the preset replaces the first five standings on reading, so
            // only the sixth comes back as saved. The kinds above Teacher are compared in all six
            // below.
            ASSERT_EQ(b.Authority[5], a.Authority[5]);
            if (a.Kind > Teacher) {
                ASSERT_EQ(std::memcmp(b.Authority, a.Authority, 6 * sizeof(std::int32_t)), 0);
            }
        }
}

} // namespace
} // namespace bf
