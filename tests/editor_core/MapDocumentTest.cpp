// The document: new worlds, opening through the game's readers with their findings, saving
// through the game's writers and atomic save, the clean state.
#include "EditorFixture.h"

#include "editor_core/CellCommands.h"
#include "editor_core/WorldSummary.h"
#include "support/MapFileBytes.h"
#include "support/SaveFaults.h"

#include <QDir>
#include <QSignalSpy>
#include <algorithm>
#include <map>

namespace bf::editor::test {
namespace {

// 100 lines of 100 Ground codes, as the game saves a world of Ground.
const QByteArray GroundLines = ::bf::test::territoryBytes();

QString sample(const char* name) {
    return QStringLiteral(BF_SOURCE_DIR "/maps/") + name;
}

class Document : public EditorTest {};

TEST_F(Document, NewWorldIsGroundWithNoCharactersAndSavesAsTheGameWould) {
    doc.newWorld();
    for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y) {
            ASSERT_EQ(terrain(x, y), Ground);
            ASSERT_EQ(hero(x, y), NoHero);
        }
        EXPECT_EQ(terrain(x, MapHeight), '\n') << "as after the game loads a territory";
    }
    EXPECT_TRUE(doc.isClean());
    EXPECT_TRUE(doc.saveNeedsNames());
    EXPECT_TRUE(doc.findings().isEmpty());
    ASSERT_FALSE(doc.saveAs(path("t.txt"), path("h.txt")));
    EXPECT_EQ(readBytes(path("t.txt")), GroundLines);
    auto empty = std::make_unique<World>();
    readTerritory(*empty, groundTerritory(), {});
    EXPECT_EQ(readBytes(path("h.txt")), writeHeroes(*empty, {}));
    EXPECT_FALSE(doc.saveNeedsNames());
}

TEST_F(Document, SampleWorldsOpenAndSaveToTheSameBytes) {
    for (const char* name : {"yard", "town"}) {
        const QString territory = sample(name) + "-territory.txt";
        const QString heroes = sample(name) + "-heroes.txt";
        ASSERT_FALSE(doc.open(territory, heroes)) << name;
        EXPECT_TRUE(doc.findings().isEmpty()) << name;
        ASSERT_FALSE(doc.saveAs(path("t.txt"), path("h.txt")));
        EXPECT_EQ(readBytes(path("t.txt")), readBytes(territory)) << name;
        EXPECT_EQ(readBytes(path("h.txt")), readBytes(heroes)) << name;
    }
}

TEST_F(Document, AWorldTheGameSavedOpensAndSavesToTheSameBytes) {
    // A played world: a robbery's poop, a fight's blood, a dead character's kind '0', values
    // gone negative, a code no table knows.
    auto played = std::make_unique<World>();
    readTerritory(*played, readBytes(sample("town-territory.txt")), {});
    readHeroes(*played, readBytes(sample("town-heroes.txt")), {});
    played->Territory[3][4].Kind = Poop;
    played->Territory[5][6].Kind = BloodPuddle;
    played->Territory[7][8].Kind = -1;
    played->Heroes[9][9] = {};
    played->Heroes[9][9].Kind = EmptyHero;
    played->Heroes[11][12].Kind = Junkie;
    played->Heroes[11][12].Money = -2147483647 - 1;
    played->Heroes[11][12].Authority[3] = -7;
    played->Territory[11][12].Kind = Ground;
    writeBytes(path("played-t.txt"), writeTerritory(*played));
    writeBytes(path("played-h.txt"), writeHeroes(*played, {}));
    ASSERT_FALSE(doc.open(path("played-t.txt"), path("played-h.txt")));
    EXPECT_TRUE(doc.saveNeedsNames()) << "Kind -1 is no terrain code: the first save asks";
    ASSERT_FALSE(doc.saveAs(path("played-t.txt"), path("played-h.txt")));
    EXPECT_EQ(readBytes(path("played-t.txt")), writeTerritory(*played));
    EXPECT_EQ(readBytes(path("played-h.txt")), writeHeroes(*played, {}));
}

TEST_F(Document, CleanFollowsTheUndoStackAndTheSaves) {
    openWorld({});
    QSignalSpy clean(&doc, &MapDocument::cleanChanged);
    EXPECT_TRUE(doc.isClean());
    doc.undoStack().push(new PaintStrokeCommand(doc, {Layer::Terrain, Wall}, {{1, 1}}, 1));
    EXPECT_FALSE(doc.isClean());
    doc.undoStack().undo();
    EXPECT_TRUE(doc.isClean());
    doc.undoStack().redo();
    ASSERT_FALSE(doc.save());
    EXPECT_TRUE(doc.isClean());
    doc.undoStack().undo();
    EXPECT_FALSE(doc.isClean()) << "the saved file holds the wall";
    EXPECT_EQ(clean.size(), 5);
    doc.newWorld();
    EXPECT_TRUE(doc.isClean());
    EXPECT_EQ(doc.undoStack().count(), 0);
}

TEST_F(Document, TheHistoryKeepsItsLastStepsAndForgetsTheOldest) {
    openWorld({});
    // One wall a step, each a stroke of its own, one step more than the history keeps.
    for (int step = 0; step <= MapDocument::UndoSteps; ++step)
        doc.undoStack().push(new PaintStrokeCommand(
            doc, {Layer::Terrain, Wall}, {{step % MapWidth, step / MapWidth}}, step + 1));
    EXPECT_EQ(doc.undoStack().count(), MapDocument::UndoSteps);
    while (doc.undoStack().canUndo())
        doc.undoStack().undo();
    EXPECT_EQ(terrain(0, 0), Wall) << "the oldest step is forgotten, its wall stays";
    for (int step = 1; step <= MapDocument::UndoSteps; ++step)
        ASSERT_EQ(terrain(step % MapWidth, step / MapWidth), Ground) << step;
    EXPECT_FALSE(doc.isClean()) << "no step back reaches the opened files";
    doc.undoStack().redo();
    EXPECT_EQ(terrain(1, 0), Wall);
}

TEST_F(Document, AFileThatCannotBeOpenedIsReportedAndTheWorldStays) {
    openWorld({{1, 1, Wall}});
    const auto before = copyOf(world());
    const auto error = doc.open(path("t.txt"), path("missing.txt"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, path("missing.txt"));
    EXPECT_EQ(error->message,
              "Не удалось открыть файл " + path("missing.txt") + ": " + error->reason);
    EXPECT_TRUE(sameWorld(*before, world()));
    EXPECT_EQ(doc.heroesFile(), path("h.txt"));
    EXPECT_TRUE(doc.open(path("."), path("h.txt"))) << "a folder";
}

TEST_F(Document, ADamagedPairShowsWhereTheGameReadsItDifferently) {
    QByteArray territory = groundTerritory();
    territory[3 * 102 + 7] = 'Z';      // line 4, column 8: cell (3, 7)
    territory.remove(5 * 102 + 10, 1); // line 6 is one short: cells from (5, 99) on shift
    QByteArray heroes;
    for (int n = 0; n < MapWidth * GridHeight; ++n)
        heroes += n == 20   ? "49,1,2,3,4,5,5,6,6,0,0,0,0,0,0,0,0,0\r\n"
                  : n == 30 ? "55,x1,2\r\n"
                            : "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    openBytes(territory, heroes);
    const QList<Finding>& f = doc.findings();
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(f[0].file, path("t.txt"));
    EXPECT_EQ(f[0].line, 4);
    EXPECT_EQ(f[0].column, 8);
    EXPECT_EQ(f[0].x, 3);
    EXPECT_EQ(f[0].y, 7);
    EXPECT_TRUE(f[0].text.startsWith("байт 0x5A 'Z' — не код местности"))
        << f[0].text.toStdString();
    EXPECT_EQ(f[1].line, 6);
    EXPECT_TRUE(f[1].text.contains("сдвинуты на -1")) << f[1].text.toStdString();
    EXPECT_EQ(f[2].file, path("h.txt"));
    EXPECT_EQ(f[2].line, 21);
    EXPECT_TRUE(f[2].text.startsWith("больше 16 значений")) << f[2].text.toStdString();
    EXPECT_EQ(f[3].line, 31);
    EXPECT_EQ(f[3].column, 4);
    EXPECT_EQ(f[3].text, "«x1» — не целое число: загрузка остановлена, элемент (0, 30) и все "
                         "после него не загружены");
    EXPECT_EQ(doc.loadError(), "'x1' is not a valid integer value");
    EXPECT_EQ(hero(0, 20), Gopnik) << "what the game loaded before the stop is shown";
}

TEST_F(Document, APairWhoseHeroesLoadStoppedIsNotSavedOverItsFiles) {
    QByteArray heroes = "49,1,2,3,4,5,5,6,6,0,0,0,0,0,0,0\r\nnot a number\r\n";
    openBytes(groundTerritory(), heroes);
    EXPECT_TRUE(doc.saveNeedsNames());
    const auto error = doc.save();
    ASSERT_TRUE(error);
    EXPECT_EQ(readBytes(path("h.txt")), heroes);
    EXPECT_EQ(readBytes(path("t.txt")), groundTerritory());
    ASSERT_FALSE(doc.saveAs(path("t2.txt"), path("h2.txt")));
    EXPECT_FALSE(doc.saveNeedsNames());
    EXPECT_EQ(doc.heroesFile(), path("h2.txt"));
}

TEST_F(Document, BothFilesUnderOneNameAreRefused) {
    openWorld({});
    const auto error = doc.saveAs(path("same.txt"), path("./same.txt"));
    ASSERT_TRUE(error);
    EXPECT_FALSE(QFile::exists(path("same.txt")));
}

TEST_F(Document, CountsAndTheStartWarning) {
    openWorld({{0, 1, Wall}, {5, 5, Cannabis}, {6, 6, 'q'}}, {{1, 1, Gopnik}, {2, 2, Gopnik}});
    WorldCounts counts = countWorld(world());
    EXPECT_EQ(counts.terrain[Ground], MapWidth * MapHeight - 3);
    EXPECT_EQ(counts.terrain[Wall], 1);
    EXPECT_EQ(counts.terrain['q'], 1);
    EXPECT_EQ(counts.characters, (std::map<std::int32_t, int>{{Gopnik, 2}}));
    EXPECT_FALSE(startWarning(world()));
    doc.undoStack().push(new PaintStrokeCommand(doc, {Layer::Terrain, Wall}, {{0, 0}}, 1));
    EXPECT_TRUE(startWarning(world()));
}

TEST_F(Document, InspectorEditsStoredValuesAndKeepsTheStandingsTheGameSets) {
    openWorld({}, {{1, 1, Gopnik}, {2, 2, Wanderer}});
    CharacterValues v;
    v.Money = 1;
    v.Health = 2;
    v.Power = 3;
    v.Prices[0] = 4;
    v.Prices[1] = 5;
    v.Prices[2] = 6;
    for (int i = 0; i < StoredStandings; ++i)
        v.Authority[i] = 50 + i;
    doc.undoStack().push(new EditCharacterCommand(doc, {1, 1}, v));
    doc.undoStack().push(new EditCharacterCommand(doc, {2, 2}, v));
    const Hero& gopnik = world().Heroes[1][1];
    const Hero& wanderer = world().Heroes[2][2];
    EXPECT_EQ(gopnik.Money, 1);
    EXPECT_EQ(gopnik.Prices[2], 6);
    const std::int32_t gopnikStandings[] = {0, 100, 0, 0, 0, 55};
    for (int i = 0; i < StoredStandings; ++i) {
        EXPECT_EQ(gopnik.Authority[i], gopnikStandings[i]) << i;
        EXPECT_EQ(wanderer.Authority[i], 50 + i) << i;
    }
    EXPECT_EQ(doc.valuesFor(Wanderer), v) << "the next wanderer placed gets them";
    // What the inspector saves is what the game loads back.
    ASSERT_FALSE(doc.save());
    MapDocument reopened;
    ASSERT_FALSE(reopened.open(path("t.txt"), path("h.txt")));
    EXPECT_EQ(valuesOf(reopened.world().Heroes[1][1]), valuesOf(gopnik));
    EXPECT_EQ(valuesOf(reopened.world().Heroes[2][2]), v);
}

// A new character meets a fresh player on even terms (10 money, 100 health, power 1), a
// dealer sells at 10, 20 and 30; kinds 1-5 show the standing the game gives them at load and
// offer only the sixth, which the game keeps but never shows.
TEST(Standings, KindsOneToFiveShowThePresetsTheGameSetsAtLoad) {
    const struct {
        std::int32_t kind;
        bool presetStandings;
        CharacterValues defaults;
    } kinds[] = {
        {Gopnik, true, {10, 100, 1, {}, {0, 100, 0, 0, 0, 0}}},
        {Nerd, true, {10, 100, 1, {}, {100, 0, 0, 0, 0, 0}}},
        {Neformal, true, {10, 100, 1, {}, {0, 0, 100, 0, 0, 0}}},
        {Rapper, true, {10, 100, 1, {}, {0, 0, 0, 100, 0, 0}}},
        {Teacher, true, {10, 100, 1, {}, {0, 0, 0, 0, 100, 0}}},
        {Junkie, false, {10, 100, 1, {}, {}}},
        {Dealer, false, {10, 100, 1, {10, 20, 30}, {}}},
        {Wanderer, false, {10, 100, 1, {}, {}}},
    };
    for (const auto& k : kinds) {
        for (int i = 0; i < StoredStandings; ++i)
            EXPECT_EQ(standingEditable(k.kind, i), i == 5 || !k.presetStandings)
                << k.kind << " " << i;
        EXPECT_EQ(defaultValues(k.kind), k.defaults) << k.kind;
    }
    EXPECT_TRUE(standingEditable(99, 0)) << "a kind the game does not know keeps its values";
}

bool namesCell(const QList<Finding>& findings, const QString& file, qint64 line, int x, int y,
               const QString& start) {
    return std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
        return f.file == file && f.line == line && f.x == x && f.y == y && f.text.startsWith(start);
    });
}

// Values the game's reader cannot take back: typed into the inspector, or read from a line that
// writes longer than it was read. The save reads its bytes back first, writes nothing, and names
// each place in the findings: the line too long, and the characters after it, each read one
// line off.
TEST_F(Document, ASaveTheGameWouldReadOtherwiseChangesNeitherFile) {
    const int dealer = 3 * GridHeight + 4;
    const int gopnik = 3 * GridHeight + 7;
    const QByteArray gopnikLine = "49,10,50,3,0,0,0,0,0,0,0,0,0,0,0,4";
    const struct {
        const char* name;
        const char* dealerLine;
        int typed; // how many of Money, Health, Power and Prices[0] the inspector sets to 2^31-1
        const char* why; // the start of a finding that tells what the reader makes of the line
        bool shifted;    // the load goes on, each line after the long one a cell further on
    } cases[] = {
        {"TypedIntoTheInspector", "55,10,10,0,0,0,0,0,0,0,0,0,0,0,0,0", 4,
         "значений 11 из 16: столбцы с 12 по 16 берут значения предыдущей строки", true},
        // Read whole, but the decimal values are longer than the hexadecimal ones.
        {"ReadInHexadecimal", "55,$7FFFFFFF,$7FFFFFFF,$7FFFFFFF,$7FFFFFFF", 0,
         "значений 11 из 16: столбцы с 12 по 16 берут значения предыдущей строки", true},
        // 59 characters: the next line is its line end alone, where the load stops.
        {"ALoadThatWouldStop", "55,10,10,0,0,0,0,0,0,0,0,0,0,0,0,0", 3,
         "«» — не целое число: загрузка остановлена, элемент (3, 5)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray heroes =
            ::bf::test::heroesBytes({{dealer, c.dealerLine}, {gopnik, gopnikLine}});
        openBytes(GroundLines, heroes);
        ASSERT_EQ(hero(3, 4), Dealer);
        CharacterValues v = valuesOf(world().Heroes[3][4]);
        std::int32_t* typed[] = {&v.Money, &v.Health, &v.Power, &v.Prices[0]};
        for (int i = 0; i < c.typed; ++i)
            *typed[i] = 2147483647;
        if (c.typed)
            doc.undoStack().push(new EditCharacterCommand(doc, {3, 4}, v));
        const qsizetype opened = doc.findings().size();
        QSignalSpy findingsChanged(&doc, &MapDocument::findingsChanged);
        const auto error = doc.saveAs(path("t.txt"), path("h.txt"));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message, "Не удалось сохранить файл " + path("h.txt") +
                                      ": игра прочла бы сохранённое иначе, поэтому ни один файл "
                                      "не изменён; что и где — в «Замечаниях»");
        EXPECT_EQ(readBytes(path("t.txt")), GroundLines);
        EXPECT_EQ(readBytes(path("h.txt")), heroes);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        EXPECT_EQ(findingsChanged.size(), 1);
        const QList<Finding> found = doc.findings().mid(opened);
        ASSERT_GE(found.size(), 2);
        EXPECT_EQ(found[0].line, dealer + 1);
        EXPECT_EQ(found[0].text, "строка длиннее 59 символов: её остаток читается как строка "
                                 "элемента (3, 5)");
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                [&](const Finding& f) { return f.text.startsWith(c.why); }));
        EXPECT_TRUE(namesCell(found, path("h.txt"), gopnik + 1, 3, 7,
                              "персонаж на клетке (3, 7) читается обратно иначе: Kind 49 '1' → 0"));
        if (c.shifted) {
            EXPECT_TRUE(namesCell(found, path("h.txt"), gopnik + 2, 3, 8,
                                  "персонаж на клетке (3, 8) читается обратно иначе: Kind 0 → "
                                  "49 '1'"));
        }
    }
}

TEST_F(Document, AStoppedSaveGoesOnOnceTheValuesFit) {
    openWorld({}, {{3, 4, Dealer}});
    CharacterValues v = valuesOf(world().Heroes[3][4]);
    v.Money = v.Health = v.Power = 2147483647;
    doc.undoStack().push(new EditCharacterCommand(doc, {3, 4}, v));
    ASSERT_TRUE(doc.save()) << "the load would stop after it";
    ASSERT_GT(doc.findings().size(), 0);
    doc.undoStack().undo();
    ASSERT_FALSE(doc.save());
    EXPECT_TRUE(doc.findings().isEmpty()) << "the stopped save's findings go with it";
}

// A dealer the game reads whole, whose line the game's own writer once made 64 characters long:
// saved as it was read.
TEST_F(Document, ADealerTheGameReadsWholeIsSavedAsItWasRead) {
    const QByteArray line = "55,999999,999,9,999999,0,999999,0,999999,0,0,0,0,0,0,0";
    openBytes(GroundLines, ::bf::test::heroesBytes({{7, line}}));
    ASSERT_FALSE(doc.saveAs(path("t2.txt"), path("h2.txt")));
    EXPECT_EQ(readBytes(path("h2.txt")), ::bf::test::heroesBytes({{7, line}}));
}

struct UncleanCase {
    const char* name;
    QByteArray territory;
    QByteArray heroes;
    qint64 line; // of the finding that tells why; 0: none, the pair is a clean map
    qint64 column;
    const char* text;
};

void PrintTo(const UncleanCase& c, std::ostream* os) {
    *os << c.name;
}

class Unclean : public EditorTest, public testing::WithParamInterface<UncleanCase> {};

// What was opened was not a whole, clean map: the first save asks for names instead of writing
// over it.
TEST_P(Unclean, TheFirstSaveAsksForNames) {
    const UncleanCase& c = GetParam();
    openBytes(c.territory, c.heroes);
    EXPECT_EQ(doc.saveNeedsNames(), c.line != 0);
    if (c.line == 0) {
        EXPECT_TRUE(doc.findings().isEmpty());
        return;
    }
    ASSERT_FALSE(doc.findings().isEmpty());
    EXPECT_EQ(doc.findings().first().line, c.line);
    EXPECT_EQ(doc.findings().first().column, c.column);
    EXPECT_TRUE(doc.findings().first().text.startsWith(c.text))
        << doc.findings().first().text.toStdString();
    EXPECT_TRUE(doc.save());
    EXPECT_EQ(readBytes(path("t.txt")), c.territory);
    EXPECT_EQ(readBytes(path("h.txt")), c.heroes);
    ASSERT_FALSE(doc.saveAs(path("t.txt"), path("h.txt")));
    EXPECT_FALSE(doc.saveNeedsNames());
}

QByteArray replaced(QByteArray bytes, qsizetype at, QByteArrayView with) {
    return bytes.replace(at, with.size(), with.toByteArray());
}

const QByteArray EmptyHeroes = ::bf::test::heroesBytes({});
const QByteArray Picture =
    QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(4000, '\x7f');

INSTANTIATE_TEST_SUITE_P(
    Document, Unclean,
    testing::Values(
        UncleanCase{"AsTheGameSavesIt", GroundLines, EmptyHeroes, 0, 0, ""},
        UncleanCase{"LineFeedsAlone", QByteArray(GroundLines).replace("\r", ""),
                    QByteArray(EmptyHeroes).replace("\r", ""), 0, 0, ""},
        UncleanCase{"APicture", Picture, EmptyHeroes, 1, 6, "в строке 4 символов, а не 100"},
        UncleanCase{"ANulByte", replaced(GroundLines, 4 * 102 + 5, QByteArrayView("\0", 1)),
                    EmptyHeroes, 5, 6,
                    "байт 0x00 — не код местности; клетка (4, 5) получает Kind 0, а сохранение "
                    "запишет её землёй «0»"},
        UncleanCase{"ACrInsideALine", QByteArray(GroundLines).insert(2 * 102 + 50, '\r'),
                    EmptyHeroes, 3, 51, "байт 0x0D игра не записывает"},
        UncleanCase{"AnEndMarkAtTheEnd", GroundLines + "\x1a" + Picture, EmptyHeroes, 101, 1,
                    "байт 0x1A завершает файл здесь: байты после него не читаются"},
        UncleanCase{"APlusSign", GroundLines,
                    ::bf::test::heroesBytes({{2, "55,+10,10,0,0,0,0,0,0,0,0,0,0,0,0,0"}}), 3, 4,
                    "байт 0x2B '+' игра не записывает"}),
    [](const auto& info) { return std::string(info.param.name); });

// A cell of byte 0 loads as the unknown code 0; the game's writer saves it as Ground, and the
// findings said so when it was opened.
TEST_F(Document, ANulCellIsSavedAsGround) {
    openBytes(replaced(GroundLines, 4 * 102 + 5, QByteArrayView("\0", 1)), EmptyHeroes);
    EXPECT_EQ(terrain(4, 5), 0);
    ASSERT_FALSE(doc.saveAs(path("t2.txt"), path("h2.txt")));
    EXPECT_EQ(readBytes(path("t2.txt")), GroundLines);
}

TEST_F(Document, TwoNamesOfOneNewFileAreRefused) {
    openWorld({});
    QDir(dir.path()).mkdir("real");
    ASSERT_TRUE(QFile::link(path("real"), path("alias")));
    const auto error = doc.saveAs(path("real/new.txt"), path("alias/new.txt"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message,
              "Не удалось сохранить файл " + path("alias/new.txt") + ": это файл территории");
    EXPECT_FALSE(QFile::exists(path("real/new.txt")));
}

// A pair opened through "link/.." is saved where it was read, the link's parent as the system
// finds it, not in the folder the text names.
TEST_F(Document, APairOpenedThroughLinkDotDotIsSavedWhereItWasRead) {
    QDir(dir.path()).mkpath("a/b");
    ASSERT_TRUE(QFile::link(path("a/b"), path("link")));
    const QByteArray heroes = ::bf::test::heroesBytes({});
    writeBytes(path("a/t.txt"), ::bf::test::territoryBytes(4));
    writeBytes(path("a/h.txt"), heroes);
    ASSERT_FALSE(doc.open(path("link/../t.txt"), path("link/../h.txt")));
    EXPECT_EQ(terrain(4, 0), Wall);
    ASSERT_FALSE(doc.save());
    EXPECT_EQ(readBytes(path("a/t.txt")), ::bf::test::territoryBytes(4));
    EXPECT_FALSE(QFile::exists(path("t.txt")));
    EXPECT_FALSE(QFile::exists(path("h.txt")));
}

// A folder that takes no temporary file, so the files must be written in place: where one of
// them cannot be, neither is touched. In a child process where root obeys permission bits.
TEST_F(Document, APairInALockedFolderIsSavedWholeOrNotAtAll) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& c : bf::test::LockedPairCases) {
        SCOPED_TRACE(c.name);
        openWorld({{1, 1, Wall}}, {{2, 2, Nerd}});
        doc.undoStack().push(new PaintStrokeCommand(doc, {Layer::Terrain, Poop}, {{9, 9}}, 1));
        const bf::test::LockedPair pair(QDir::cleanPath(dir.path()), c);
        EXPECT_EXIT(
            {
                pair.enter();
                const auto error = doc.saveAs(pair.territory(), pair.heroes());
                if (error)
                    std::fprintf(stderr, "%s\n", qPrintable(error->message));
                std::_Exit(
                    error && error->reason == c.reasonRu && pair.unchanged() && !doc.isClean() ? 0
                                                                                               : 1);
            },
            testing::ExitedWithCode(0), "Не удалось сохранить файл");
    }
}

// Each fault made for real on one of the two files, the other a healthy old file; entered in a
// child process, which exits 0 when the failure names a file with its reason and neither file
// changed.
class SaveFaults : public EditorTest,
                   public testing::WithParamInterface<std::tuple<bf::test::SaveFaultCase, bool>> {};

TEST_P(SaveFaults, AFailedSaveIsReportedAndChangesNeitherFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto& [fault, onHeroes] = GetParam();
    openWorld({{1, 1, Wall}}, {{2, 2, Nerd}});
    doc.undoStack().push(new PaintStrokeCommand(doc, {Layer::Terrain, Poop}, {{9, 9}}, 1));
    const QString folder = QDir::cleanPath(dir.path());
    const bf::test::SaveTarget target(folder, "faulty", "map.txt", fault.fault, "old bytes\r\n");
    if (target.path().isEmpty())
        GTEST_SKIP() << "making a device node needs root";
    QDir(folder).mkdir("healthy");
    ::chmod(QFile::encodeName(folder + "/healthy").constData(), 0777);
    const QString healthy = folder + "/healthy/map.txt";
    writeBytes(healthy, "healthy old bytes\r\n");
    ::chmod(QFile::encodeName(healthy).constData(), 0666);
    const QString territory = onHeroes ? healthy : target.path();
    const QString heroes = onHeroes ? target.path() : healthy;
    EXPECT_EXIT(
        {
            target.enter();
            const auto error = doc.saveAs(territory, heroes);
            // The system's reason, in Russian as the editor speaks.
            const bool reported =
                error && (error->file == territory || error->file == heroes) &&
                error->message.startsWith("Не удалось сохранить файл " + error->file + ": ") &&
                error->reason.contains(fault.reasonRu);
            const bool kept =
                target.unchanged() && readBytes(healthy) == "healthy old bytes\r\n" &&
                QDir(folder + "/healthy").entryList(QDir::Files | QDir::Hidden).size() == 1;
            if (error)
                std::fprintf(stderr, "%s\n", error->message.toUtf8().constData());
            std::_Exit(
                reported && kept && !doc.isClean() && doc.territoryFile() == path("t.txt") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "Не удалось сохранить файл");
}

INSTANTIATE_TEST_SUITE_P(Document, SaveFaults,
                         testing::Combine(testing::ValuesIn(bf::test::SaveFaultCases),
                                          testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "OnHeroes" : "OnTerritory");
                         });

} // namespace
} // namespace bf::editor::test
