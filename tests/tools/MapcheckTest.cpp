// brakkenfold-mapcheck as a map maker runs it: exit status, report lines, dump, writing back.
#include "support/FixtureFile.h"
#include "support/SaveFaults.h"
#include "support/SystemWords.h"
#include "world/HeroesFile.h"
#include "world/PlayerFile.h"
#include "world/TerritoryFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace bf {
namespace {

// Starts the map checker as a child process on files made in a temporary folder, and compares its
// exit code, its two output streams and the files it leaves with what is expected. The shared
// fixture builds well-formed territory and heroes bytes, which many tests then spoil at a computed
// offset, so that the expected line and column follow from that offset. Parameterised suites
// derive from the fixture and run one body over a table of cases. Where the checker must meet
// altered conditions, such as a full disk, a function run in the child sets them up just before
// the program starts.
constexpr const char* EmptyLine = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
// Sixteen values, a full line; EmptyLine holds fifteen and is still read without a report.
constexpr const char* GopnikLine = "49,5,100,2,10,20,20,30,30,0,7,7,7,7,7,7";

// An exit code of -1 means that the checker crashed, so it can match no code a test expects.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

class Mapcheck : public testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes) {
        return bf::test::writeFixtureFile(dir_.filePath(name), bytes);
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // inChild runs in the checker's process just before it starts; its standard output goes to
    // `outputFile` where one is given.
    static Outcome run(const QStringList& arguments, std::function<void()> inChild = {},
                       const QString& outputFile = {}) {
        QProcess process;
        // QProcess calls the modifier in the child, between fork and exec, so what it changes
        // there does not reach the test process.
        if (inChild)
            process.setChildProcessModifier(inChild);
        // Has to be set before start(); the returned `out` then stays empty, as the bytes go to
        // the file.
        if (!outputFile.isEmpty())
            process.setStandardOutputFile(outputFile);
        process.start(QStringLiteral(BF_MAPCHECK), arguments);
        // EXPECT and not ASSERT: an ASSERT returns without a value, which a function that returns
        // an Outcome cannot do. The limit of 30 seconds turns a checker that hangs into a failure.
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // One line for each x, with '1' cells at x = 3 and '0' cells elsewhere. A line takes 102 bytes
    // with CR LF and 101 with LF alone, so cell (x, y) is byte x * 102 + y or x * 101 + y. A test
    // that overwrites a byte must use the factor of the line end it chose.
    static QByteArray territory(QByteArrayView lineEnd = "\r\n") {
        QByteArray text;
        for (int x = 0; x < MapWidth; ++x)
            text += QByteArray(100, x == 3 ? '1' : '0') + lineEnd.toByteArray();
        return text;
    }
    // Element n gets the line given for it, every other element the empty-cell line.
    static QByteArray heroes(std::map<int, QByteArray> lines, QByteArrayView lineEnd = "\r\n") {
        QByteArray text;
        for (int n = 0; n < MapWidth * GridHeight; ++n)
            text += (lines.count(n) ? lines[n] : QByteArray(EmptyLine)) + lineEnd.toByteArray();
        return text;
    }

    // A file that cannot be opened gives "(missing)", so a missing output is told apart from an
    // empty one.
    QByteArray contents(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    QTemporaryDir dir_;
};

TEST_F(Mapcheck, FilesAsTheGameSavesThemExitZeroWithoutReport) {
    // Element 5 is cell (0, 5), on '0' terrain, so the character is not dropped and there is
    // nothing to report.
    const Outcome r = run({"--territory", file("t.txt", territory()), "--heroes",
                           file("h.txt", heroes({{5, GopnikLine}}))});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString());
    EXPECT_EQ(r.err, QString());
}

TEST_F(Mapcheck, NonNumberExitsOneWithTheGameMessageAtItsLineAndColumn) {
    const QString t = file("t.txt", territory());
    const QString h = file("h.txt", heroes({{2, "49,5,abc"}}));
    const Outcome r = run({"--territory", t, "--heroes", h});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, h + ":3:6: 'abc' is not a valid integer value\n");
}

TEST_F(Mapcheck, ReportLinesPointAtLineAndColumn) {
    QByteArray t = territory("\n");
    t.remove(0, 1);       // line 1 has 99 characters
    t[5 * 101 + 6] = 'x'; // line 6, column 8, stream position 5 * 101 + 6
    // "50,5" and 55 commas fill exactly 59 characters, so "51" starts at column 60, the first
    // place past what one line may hold.
    QByteArray h = heroes({{0, GopnikLine}, {1, "55,9"}, {7, "50,5" + QByteArray(55, ',') + "51"}});
    const QString tp = file("t.txt", t);
    const QString hp = file("h.txt", h);
    const Outcome r = run({"--territory", tp, "--heroes", hp});
    EXPECT_EQ(r.exitCode, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(tp + ":1:100: line has 99 characters, not 100: every cell from "
                                    "(0, 99) on is shifted by -1"))
        << r.out.toStdString();
    EXPECT_TRUE(lines.contains(tp + ":6:8: byte 0x78 'x' is not a terrain kind; cell (5, 6) gets "
                                    "Kind 120"))
        << r.out.toStdString();
    EXPECT_TRUE(lines.contains(hp + ":2:1: 2 of 16 values: columns 3 to 16 keep the values of the "
                                    "line before"))
        << r.out.toStdString();
    EXPECT_TRUE(lines.contains(hp + ":8:60: line is longer than 59 characters: the rest is read "
                                    "as the line of element (0, 8)"))
        << r.out.toStdString();
}

TEST_F(Mapcheck, EndMarkAndDroppedCharacterAreReported) {
    QByteArray t = territory();
    t[99 * 102 + 50] = '\x1a';
    const QString tp = file("t.txt", t);
    // Cell (3, 4) lies on the '1' line that territory() makes, where a character is dropped.
    const QString hp = file("h.txt", heroes({{3 * GridHeight + 4, GopnikLine}}));
    const Outcome r = run({"--territory", tp, "--heroes", hp});
    EXPECT_EQ(r.exitCode, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines,
              QStringList({tp + ":100:51: byte 0x1A ends the file: every cell from (99, 50) on "
                                "(51 cells) gets Kind -1",
                           hp + ":308:1: character of kind 49 '1' at (3, 4) is dropped: its "
                                "terrain is Kind 49 '1', not Ground"}));
}

// A file the reader takes whole, then a byte 0x1A with more bytes after it: the bytes are never
// read, and the checker says where the mark stops the file. A mark that ends the file is none.
TEST_F(Mapcheck, AnEndMarkWithBytesAfterItIsReported) {
    const struct {
        const char* what;
        QByteArray territory;
        QByteArray heroes;
        QStringList lines; // %1 the territory, %2 the heroes
    } cases[] = {
        {"territory",
         territory() + "\x1a"
                       "0000\r\n",
         heroes({}),
         {"%1:101:1: byte 0x1A ends the "
          "file here: the bytes after it "
          "are never read"}},
        {"heroes",
         territory(),
         heroes({}) + "\x1a"
                      "1,2\r\n",
         {"%2:10101:1: byte 0x1A ends the "
          "file here: the bytes after it are "
          "never read"}},
        {"mark at the very end", territory() + "\x1a", heroes({}) + "\x1a", {}},
    };
    for (const auto& c : cases) {
        const QString tp = file("t.txt", c.territory);
        const QString hp = file("h.txt", c.heroes);
        const Outcome r = run({"--territory", tp, "--heroes", hp});
        EXPECT_EQ(r.exitCode, 0) << c.what;
        QStringList expected;
        for (const QString& line : c.lines)
            expected << QString(line).replace("%1", tp).replace("%2", hp);
        EXPECT_EQ(r.out.split('\n', Qt::SkipEmptyParts), expected) << c.what;
    }
}

// A dump or a report that does not all reach the standard output (a full disk, a full device)
// is a failure, told with the system's reason.
TEST_F(Mapcheck, AnOutputCutShortByAFullDiskFails) {
    const QString tp = file("t.txt", territory());
    const QString hp = file("h.txt", heroes({}));
    // /dev/full answers every write with ENOSPC, while the case run under fillDisk() is expected
    // to fail with EFBIG. The help text is here too, since it also goes to the standard output.
    const struct {
        const char* what;
        QString output;
        bool fullDisk;
        QStringList arguments;
        int error;
    } cases[] = {
        {"dump into a full device",
         "/dev/full",
         false,
         {"--territory", tp, "--heroes", hp, "--dump"},
         ENOSPC},
        {"dump onto a full disk",
         path("world.json"),
         true,
         {"--territory", tp, "--heroes", hp, "--dump"},
         EFBIG},
        {"help into a full device", "/dev/full", false, {"--help"}, ENOSPC},
    };
    for (const auto& c : cases) {
        const Outcome r = run(
            c.arguments,
            [&] {
                if (c.fullDisk)
                    test::fillDisk();
            },
            c.output);
        EXPECT_EQ(r.exitCode, 2) << c.what;
        // Only the end is compared, as a dump sends its report lines to standard error as well.
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("brakkenfold-mapcheck: cannot write the standard "
                                                  "output: %1\n")
                                       .arg(test::systemWords(c.error))))
            << c.what << ": " << r.err.toStdString();
    }
}

struct UsageCase {
    QStringList arguments;
    int exitCode;
};

// GoogleTest finds PrintTo by argument-dependent lookup and shows the parameter with it. Otherwise
// it would print the raw bytes of the struct, which tell a reader nothing.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << '[' << c.arguments.join(' ').toStdString() << ']';
}

// Mapcheck already derives from testing::Test, so only the interface that carries the parameter is
// added; TestWithParam would bring in a second Test base.
class Usage : public Mapcheck, public testing::WithParamInterface<UsageCase> {};

TEST_P(Usage, BadUsageAndMissingFilesExitTwo) {
    const Outcome r = run(GetParam().arguments);
    EXPECT_EQ(r.exitCode, GetParam().exitCode) << r.err.toStdString();
    // Standard error is empty exactly for the run that succeeds, so the help text may not go
    // there.
    EXPECT_EQ(r.err.isEmpty(), GetParam().exitCode == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Mapcheck, Usage,
    testing::Values(UsageCase{{}, 2}, UsageCase{{"--bogus"}, 2}, UsageCase{{"--territory"}, 2},
                    UsageCase{{"--player"}, 2}, UsageCase{{"stray.txt"}, 2},
                    UsageCase{{"--territory", "/nonexistent/t.txt"}, 2},
                    UsageCase{{"--heroes", "/nonexistent/h.txt"}, 2},
                    UsageCase{{"--write-territory", "/nonexistent/dir/t.txt"}, 2},
                    UsageCase{{"--help"}, 0}));

TEST_F(Mapcheck, VersionIsTheProjectsAndStandsAloneOnItsLine) {
    const Outcome r = run({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("brakkenfold-mapcheck " BF_VERSION "\n"));
    EXPECT_EQ(r.err, QString());
}

TEST_F(Mapcheck, DumpPrintsTheWorldAsJsonAndTheReportOnStandardError) {
    const QString tp = file("t.txt", territory());
    const QString hp =
        file("h.txt", heroes({{3 * GridHeight + 4, GopnikLine}, {1, GopnikLine}, {2, "x"}}));
    const Outcome r = run({"--territory", tp, "--heroes", hp, "--dump"});
    EXPECT_EQ(r.exitCode, 1);
    // With --dump the standard output carries the JSON, so the report moves to standard error and
    // the output can be parsed whole.
    EXPECT_EQ(r.err, hp + ":3:1: 'x' is not a valid integer value\n");
    const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QJsonArray territory = root["territory"].toArray();
    ASSERT_EQ(territory.size(), MapWidth);
    ASSERT_EQ(territory[0].toArray().size(), GridHeight);
    EXPECT_EQ(territory[3].toArray()[4].toInt(), Wall);
    // Cell 100 of a column is the line end: CR LF is taken in as the single value 10.
    EXPECT_EQ(territory[0].toArray()[100].toInt(), 10);
    EXPECT_EQ(root["error"].toString(), QStringLiteral("'x' is not a valid integer value"));
    // Element (0, 0) got the empty line; (0, 1) is the only one with a non-zero field.
    const QJsonArray heroesList = root["heroes"].toArray();
    ASSERT_EQ(heroesList.size(), 1);
    const QJsonObject gopnik = heroesList[0].toObject();
    EXPECT_EQ(gopnik["x"].toInt(), 0);
    EXPECT_EQ(gopnik["y"].toInt(), 1);
    // The 23 fields have an order of their own, not that of the 16 values in the line: 49 comes
    // first in both, but the line's second value, 5, is at index 4 here.
    EXPECT_EQ(gopnik["fields"].toArray(), QJsonArray({49, 0, 1, 0, 5, 100, 0, 100, 0,  0,  0, 7,
                                                      0,  0, 0, 0, 2, 0,   0, 0,   10, 20, 30}));
}

TEST_F(Mapcheck, DumpOfAGoodLoadHasANullError) {
    const Outcome r = run({"--territory", file("t.txt", territory()), "--dump"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(QJsonDocument::fromJson(r.out.toUtf8()).object()["error"].isNull());
    EXPECT_TRUE(QJsonDocument::fromJson(r.out.toUtf8()).object()["player"].isNull());
}

// Neighbouring values differ, so two fields swapped on the way would change the sentence or the
// JSON that PlayerReports expects.
const SavedPlayer Saved{4, 5, 60, -3, {1, 2, 3, 4, 5, 6, 7, 8}, 9, 10, 0, 2, 3};

// One state of the side file together with one heroes line, since a stopped heroes load decides
// whether the side file is read at all.
struct PlayerCase {
    const char* name;
    const char* side; // the side file's bytes; nullptr: no file
    const char* heroesLine;
    int exitCode;
    const char* says; // after "FILE: "; %1 stands for FILE
};

void PrintTo(const PlayerCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerReports : public Mapcheck, public testing::WithParamInterface<PlayerCase> {};

TEST_P(PlayerReports, SideFileIsReportedAsTheGameWouldRestoreIt) {
    const PlayerCase& c = GetParam();
    // A null `side` gives a path with no file behind it, "saved" stands for the bytes
    // writePlayer() makes of Saved, and other text is written as it is. The QByteArray makes this
    // a comparison of contents; two char pointers would compare addresses.
    const QString side =
        c.side ? file("h.txt.player",
                      c.side == QByteArray("saved") ? writePlayer(Saved) : QByteArray(c.side))
               : path("h.txt.player");
    // The case's line goes to element 7, so "49,x" stops the heroes load and the run ends with 1,
    // not with the 3 of a side file that restores nothing.
    const QStringList args{"--territory", file("t.txt", territory()),
                           "--heroes",    file("h.txt", heroes({{7, c.heroesLine}})),
                           "--player",    side};
    const QString says = side + ": " + QString(c.says).replace("%1", side) + "\n";
    const Outcome r = run(args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith(says)) << r.out.toStdString();

    const Outcome d = run(args + QStringList{"--dump"});
    EXPECT_TRUE(d.err.endsWith(says)) << d.err.toStdString();
    const QJsonObject player =
        QJsonDocument::fromJson(d.out.toUtf8()).object()["player"].toObject();
    EXPECT_EQ(player["fields"].toObject(), c.exitCode == 0 ? playerFields(Saved) : QJsonObject());
    // `player` is const, so an absent key reads as undefined, which is not null: the restored case
    // needs an "error" key that is there and null.
    EXPECT_EQ(player["error"].isNull(), c.exitCode == 0);
}

// The last argument names each test after its case. GoogleTest wants these names unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Mapcheck, PlayerReports,
    testing::Values(
        PlayerCase{"Restored", "saved", GopnikLine, 0,
                   "restores the player at (4, 5) with Money 60, Health -3, Authority 1 2 3 4 5 "
                   "6 7 8, Power 9, PoopStock 10, Weapon 0, and the view at (2, 3)"},
        PlayerCase{"Bad", "{\"version\": 2}", GopnikLine, 3,
                   "restores nothing: Не удалось восстановить игрока из файла %1: версия 2, а "
                   "читается только 1"},
        PlayerCase{"Missing", nullptr, GopnikLine, 3,
                   "no such file, so the game leaves the player as he is"},
        PlayerCase{"AfterAStoppedHeroesLoad", "saved", "49,x", 1,
                   "the heroes load stopped, so the game does not read it"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mapcheck, WritingBackGivesTheGameFormOfAHandEditedMap) {
    QByteArray t = territory("\n");
    t.remove(10, 1); // a short line
    // The leading commas shift no column, so element 1 holds the full line. "55,9" after it gives
    // two values and keeps the other fourteen of the line before, which yields 55,9,100,2,10 and
    // so on.
    const QByteArray h = heroes({{1, ",," + QByteArray(GopnikLine)}, {2, "55,9"}}, "\n");
    const Outcome r = run({"--territory", file("t.txt", t), "--heroes", file("h.txt", h),
                           "--write-territory", path("t2.txt"), "--write-heroes", path("h2.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // The expected bytes come from passing the same input through the library's reader and writer,
    // so the program is held to those functions; the two checks after them pin the form itself,
    // with CR LF where the input had LF.
    auto world = std::make_unique<World>();
    readTerritory(*world, t, {});
    readHeroes(*world, h, {});
    QFile t2(path("t2.txt"));
    QFile h2(path("h2.txt"));
    ASSERT_TRUE(t2.open(QIODevice::ReadOnly) && h2.open(QIODevice::ReadOnly));
    const QByteArray writtenTerritory = t2.readAll();
    const QByteArray writtenHeroes = h2.readAll();
    EXPECT_EQ(writtenTerritory, writeTerritory(*world));
    EXPECT_EQ(writtenHeroes, writeHeroes(*world, {}));
    EXPECT_EQ(writtenHeroes.count("\r\n"), MapWidth * GridHeight);
    EXPECT_TRUE(writtenHeroes.contains("\r\n55,9,100,2,10,20,20,30,30,0,7,7,7,7,7,7\r\n"));
}

class SaveFaults : public Mapcheck, public testing::WithParamInterface<test::SaveFaultCase> {};

// Both outputs are written before either replaces its target: trouble with the territory
// output leaves the heroes output as it was too.
TEST_P(SaveFaults, FailedWriteExitsTwoWithTheReasonAndKeepsBothOldFiles) {
    const test::SaveTarget target(dir_.path(), "out", "t2.txt", GetParam().fault, "old t\n");
    // An empty path means that the target could not be made here, so the case is skipped before
    // anything runs.
    if (target.path().isEmpty())
        GTEST_SKIP() << "making a device node needs root";
    // Readable and writable for all users, so that the failure can only come from the territory
    // target.
    const QString heroesOut = file("h2.txt", "old h\n");
    ::chmod(QFile::encodeName(heroesOut).constData(), 0666);
    const Outcome r = run({"--territory", file("t.txt", territory()), "--heroes",
                           file("h.txt", heroes({{5, GopnikLine}})), "--write-territory",
                           target.path(), "--write-heroes", heroesOut},
                          [&] { target.enter(); });
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.startsWith(target.path() + ": cannot write: ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(GetParam().reason())) << r.err.toStdString();
    EXPECT_TRUE(target.unchanged());
    EXPECT_EQ(contents("h2.txt"), "old h\n");
}

INSTANTIATE_TEST_SUITE_P(Mapcheck, SaveFaults, testing::ValuesIn(test::SaveFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mapcheck, FailedHeroesWriteLeavesTheTerritoryOutputAsItWas) {
    // A named pipe is not a regular file, so the heroes output is refused; the territory output
    // could be written by itself and must still be left alone.
    const QString fifo = path("h2.fifo");
    ::mkfifo(QFile::encodeName(fifo).constData(), 0666);
    const QString territoryOut = file("t2.txt", "old t\n");
    const Outcome r = run({"--territory", file("t.txt", territory()), "--write-territory",
                           territoryOut, "--write-heroes", fifo});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, fifo + ": cannot write: Not a regular file\n");
    EXPECT_EQ(contents("t2.txt"), "old t\n");
}

// The territory loads without trouble, yet the stopped heroes load holds back both outputs: the
// old file keeps its bytes and the new one is not created.
TEST_F(Mapcheck, StoppedHeroesLoadWritesNothing) {
    const QString territoryOut = file("t2.txt", "old t\n");
    const Outcome r = run({"--territory", file("t.txt", territory()), "--heroes",
                           file("h.txt", heroes({{2, "49,5,abc"}})), "--write-territory",
                           territoryOut, "--write-heroes", path("h2.txt")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("nothing is written")) << r.err.toStdString();
    EXPECT_EQ(contents("t2.txt"), "old t\n");
    EXPECT_FALSE(QFile::exists(path("h2.txt")));
}

struct SameFileCase {
    const char* name;
    QStringList arguments; // t and h stand for the two inputs, l for a hard link to h
};

void PrintTo(const SameFileCase& c, std::ostream* os) {
    *os << c.name;
}

class SameFile : public Mapcheck, public testing::WithParamInterface<SameFileCase> {
protected:
    // Both inputs are written on each call, so the run that asks for overwriting does not rest on
    // what the refused one left. The hard link gives h.txt a second name, which a comparison of
    // paths alone would not notice.
    QStringList arguments(bool overwrite) {
        const QString t = file("t.txt", territory());
        const QString h = file("h.txt", heroes({{5, GopnikLine}}));
        ::link(QFile::encodeName(h).constData(), QFile::encodeName(path("l.txt")).constData());
        QStringList args;
        // Only a whole argument equal to t, h or l is replaced; options pass through as they are.
        for (const QString& a : GetParam().arguments)
            args << (a == "t" ? t : a == "h" ? h : a == "l" ? path("l.txt") : a);
        if (overwrite)
            args << "--overwrite-input";
        return args;
    }
};

TEST_P(SameFile, OutputThatIsAnInputIsRefusedUnlessAskedFor) {
    const Outcome refused = run(arguments(false));
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("--overwrite-input")) << refused.err.toStdString();
    EXPECT_EQ(contents("t.txt"), territory());
    EXPECT_EQ(contents("h.txt"), heroes({{5, GopnikLine}}));

    const Outcome asked = run(arguments(true));
    EXPECT_EQ(asked.exitCode, 0) << asked.err.toStdString();
}

// HeroesOverTheTerritory crosses the two kinds: a heroes output must be compared with the
// territory input too, even when no heroes file is read.
INSTANTIATE_TEST_SUITE_P(
    Mapcheck, SameFile,
    testing::Values(SameFileCase{"HeroesOverItself", {"--heroes", "h", "--write-heroes", "h"}},
                    SameFileCase{"TerritoryOverItself",
                                 {"--territory", "t", "--heroes", "h", "--write-territory", "t"}},
                    SameFileCase{"HeroesOverTheTerritory",
                                 {"--territory", "t", "--write-heroes", "t"}},
                    SameFileCase{"ThroughAHardLink", {"--heroes", "h", "--write-heroes", "l"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The output does not exist yet and is no input, so the refusal has to come from comparing the two
// outputs with each other.
TEST_F(Mapcheck, OneFileForBothOutputsIsRefused) {
    const Outcome r = run({"--territory", file("t.txt", territory()), "--write-territory",
                           path("o.txt"), "--write-heroes", path("o.txt")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(QFile::exists(path("o.txt")));
}

TEST_F(Mapcheck, InputThatIsNotARegularFileExitsTwoWithoutBeingRead) {
    // Opening a pipe for reading waits until somebody opens it for writing, and /dev/zero has no
    // end. A checker that did not look at the file type first would hang on the one and read
    // without limit from the other.
    const QString fifo = path("t.fifo");
    ::mkfifo(QFile::encodeName(fifo).constData(), 0666);
    for (const QString& input : {fifo, QStringLiteral("/dev/zero")}) {
        const Outcome r = run({"--territory", input});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, input + ": cannot open: Not a regular file\n");
    }
}

// Opens, then fails with an I/O error, as a file on a failing disk does: the checker's own
// memory, unmapped at its start. Nothing is written.
TEST_F(Mapcheck, InputThatFailsPartWayExitsTwoWithTheReason) {
    const QString failing = path("failing.txt");
    // /proc/self is resolved by the process that follows the link, so in the child it names the
    // checker's memory and not the test's.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), failing));
    const QString t = file("t.txt", territory());
    const QStringList runs[] = {
        {"--territory", failing},
        {"--territory", t, "--heroes", failing, "--write-territory", path("o.txt")}};
    for (const QStringList& arguments : runs) {
        const Outcome r = run(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.join(' ').toStdString();
        // systemWords() and not systemWordsHere(), since the words come from the child, which
        // takes its locale from the environment.
        EXPECT_EQ(r.err, failing + ": cannot read: " + test::systemWords(EIO) + "\n");
        EXPECT_FALSE(QFile::exists(path("o.txt")));
    }
}

TEST_F(Mapcheck, DiagnosticsPastWhatTheReaderTakesStayBounded) {
    // Far more than the reader takes: each report names only the first place past its end.
    constexpr qint64 Huge = qint64{64} << 30;
    const QString tp = file("t.txt", territory());
    // The 100000 empty lines past the end are not reported; the first line with text is 10100 +
    // 100000 + 1 = 110101.
    const QString hp = file("h.txt", heroes({}) + QByteArray(100000, '\n') + "1,2,3\n");
    // Lengthens the file without writing to it: the added part is a hole that reads as zero bytes
    // and needs no disk space of that size.
    ASSERT_EQ(::truncate(QFile::encodeName(tp).constData(), Huge), 0);
    const Outcome r = run({"--territory", tp, "--heroes", hp});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.split('\n', Qt::SkipEmptyParts),
              QStringList({tp + ":101:1: the reading stops after 10100 characters: the rest of "
                                "the file is ignored",
                           hp + ":110101:1: the reading stops after 10100 lines: the rest of the "
                                "file is ignored"}));
}

TEST_F(Mapcheck, LineLongerThanTheScanIsReportedWithoutItsLength) {
    // 2 << 20 is 2097152 characters with no line end. That is past the 1058676 of the message, so
    // the report gives this bound in place of the length and leaves out how far the cells shift.
    // The reader takes 10100 of the characters, hence column 10101.
    const QString tp = file("t.txt", QByteArray(2 << 20, '0'));
    const Outcome r = run({"--territory", tp});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, tp +
                         ":1:101: line has more than 1058676 characters, not 100: every cell from "
                         "(0, 100) on is shifted\n" +
                         tp +
                         ":1:10101: the reading stops after 10100 characters: the rest of the file "
                         "is ignored\n");
}

// An input the game reads whole whose values, written back in decimal, no longer fit the reader:
// the outputs are read back first and nothing is written.
TEST_F(Mapcheck, OutputsTheGameWouldReadOtherwiseAreNotWritten) {
    const QString territoryOut = file("t2.txt", "old t\n");
    // In hex the line has 42 characters and fits. Each $7FFFFFFF becomes 2147483647, one character
    // more, and the eleven values left out are written too, so at least 2 + 4 * 11 + 11 * 2 = 68
    // characters come out, past the limit of 59. The rest then counts as a line of its own, and
    // the lines after it land one element further on.
    const Outcome r = run(
        {"--territory", file("t.txt", territory()), "--heroes",
         file("h.txt", heroes({{5 * GridHeight + 2, "55,$7FFFFFFF,$7FFFFFFF,$7FFFFFFF,$7FFFFFFF"},
                               {5 * GridHeight + 9, GopnikLine}})),
         "--write-territory", territoryOut, "--write-heroes", path("h2.txt")});
    EXPECT_EQ(r.exitCode, 2);
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(
        path("h2.txt") + ":508:60: line is longer than 59 characters: the rest is read as the "
                         "line of element (5, 3)"))
        << r.err.toStdString();
    // The extra line pushes the character of (5, 9) on by one element; (5, 9) itself gets the
    // empty line before it, so 49 turns into 0.
    EXPECT_TRUE(lines.contains(path("h2.txt") +
                               ":515:1: the character at (5, 9) reads back otherwise: Kind 49 '1' "
                               "→ 0"))
        << r.err.toStdString();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), "brakkenfold-mapcheck: the game would read the outputs otherwise, so "
                            "nothing is written");
    EXPECT_EQ(contents("t2.txt"), "old t\n");
    EXPECT_FALSE(QFile::exists(path("h2.txt")));
}

TEST_F(Mapcheck, ANulCellIsToldToBecomeGroundOnWritingBack) {
    QByteArray t = territory();
    t[2 * 102 + 7] = '\0';
    const QString tp = file("t.txt", t);
    const Outcome r = run({"--territory", tp, "--write-territory", path("t2.txt")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, tp + ":3:8: byte 0x00 is not a terrain kind; cell (2, 7) gets Kind 0, which "
                          "a save writes as Ground '0'\n");
    EXPECT_EQ(contents("t2.txt"), territory());
}

// Through a linked folder, or through "link/..", which is the link's parent as the system finds
// it, not the folder the text names.
TEST_F(Mapcheck, OneNewFileUnderTwoNamesIsRefused) {
    // The new file does not exist yet, so there is no file identity to compare and the folder
    // behind each name has to be found. deeplink leads to real/deep, so its ".." is real, while
    // the text alone would give the temporary folder.
    QDir(dir_.path()).mkpath("real/deep");
    ASSERT_TRUE(QFile::link(path("real"), path("alias")));
    ASSERT_TRUE(QFile::link(path("real/deep"), path("deeplink")));
    for (const QString& second : {path("alias/new.txt"), path("deeplink/../new.txt")}) {
        const Outcome r = run({"--territory", file("t.txt", territory()), "--write-territory",
                               path("real/new.txt"), "--write-heroes", second});
        EXPECT_EQ(r.exitCode, 2) << second.toStdString();
        EXPECT_TRUE(r.err.contains("is given for both outputs")) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(path("real/new.txt")));
        EXPECT_FALSE(QFile::exists(path("new.txt")));
    }
}

// Outputs in a folder that takes no temporary file are written in place, both or neither: a
// heroes output that may not be written leaves the territory output as it was.
TEST_F(Mapcheck, OutputsInALockedFolderAreWrittenBothOrNeither) {
    test::LockedFolder folder(QDir::cleanPath(dir_.path()), "locked");
    const QString territoryOut = folder.add("t2.txt", "old t\n", true);
    const QString heroesOut = folder.add("h2.txt", "old h\n", false);
    // Comes after both add() calls, as the folder takes no new files once it is locked.
    folder.lock();
    const Outcome r = run({"--territory", file("t.txt", territory()), "--write-territory",
                           territoryOut, "--write-heroes", heroesOut},
                          [state = dir_.filePath("state")] {
                              test::keepRecoveryIn(state);
                              test::obeyPermissions();
                          });
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, heroesOut + ": cannot write: " + test::systemWords(EACCES) + "\n");
    EXPECT_TRUE(folder.unchanged());
}

} // namespace
} // namespace bf

namespace bf {
namespace {

// The checker's lines are English, as scripts have always read them, unless --lang asks for
// another of the game's languages; the player's side file is judged in the game's words, Russian
// unless English is asked for.
TEST_F(Mapcheck, SpeaksTheLanguageAskedForAndEnglishOtherwise) {
    QByteArray t = territory("\n");
    t.remove(0, 1); // line 1 has 99 characters
    const QString tp = file("t.txt", t);
    const QString pp = file("h.txt.player", "[]");
    // The place stays the same in each language and only the words change. Without --lang the two
    // parts differ: the territory line is English and the player's reason Russian. The option is
    // given once as two arguments and once joined by "=".
    const struct {
        QStringList language;
        QString territoryLine;
        QString playerReason;
    } cases[] = {
        {{},
         "line has 99 characters, not 100: every cell from (0, 99) on is shifted by -1",
         "Не удалось восстановить игрока из файла %1: не объект JSON"},
        {{"--lang", "en"},
         "line has 99 characters, not 100: every cell from (0, 99) on is shifted by -1",
         "Could not restore the player from file %1: not a JSON object"},
        {{"--lang=ru"},
         "в строке 99 символов, а не 100: все клетки начиная с (0, 99) сдвинуты на -1",
         "Не удалось восстановить игрока из файла %1: не объект JSON"},
    };
    for (const auto& c : cases) {
        const Outcome r = run(c.language + QStringList{"--territory", tp, "--player", pp});
        // The side file holds a JSON array and not an object, so nothing is restored and the run
        // ends with 3 in each language.
        EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(tp + ":1:100: " + c.territoryLine + "\n"))
            << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(c.playerReason.arg(pp))) << r.out.toStdString();
    }
    const Outcome wrong = run({"--lang", "de", "--territory", tp});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err, "brakkenfold-mapcheck: --lang takes ru or en\n"
                         "Try 'brakkenfold-mapcheck --help'.\n");
}

} // namespace
} // namespace bf
