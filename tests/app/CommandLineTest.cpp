// The game's command line: nothing starts at the menu, a territory and a heroes file are loaded
// at start exactly as "Загрузить карту" loads them, Qt's own options are passed over, and
// anything else is a usage error with exit status 2.
#include "app/CommandLine.h"
#include "support/FormFixture.h"
#include "support/MapFileBytes.h"
#include "world/PlayerFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bf;
using bf::test::FormTest;
using Action = GameCommand::Action;

// Checks the command line at three depths: parseGameCommand alone against a table, the built
// program run as a child process, and the loading of a pair inside the test process. runGame
// gathers the exit code and both output streams for the second group. LoadAtStart runs each of its
// tests once through the menu's dialogs and once through LoadMap, and holds both to the same
// expectations, so a difference between the two ways fails one of the runs.
TEST(GameCommandLine, ArgumentsAreReadAsThePairOrHelpOrAUsageError) {
    // "-reverse" stands alone, while "-style" takes the argument after it, so "windows" is dropped
    // and the two files remain. Help wins even between two file names, and an unknown option is a
    // usage error even when a full pair follows it.
    const struct {
        QStringList arguments;
        GameCommand expected;
    } cases[] = {
        {{}, {Action::Play, {}}},
        {{"t.txt", "h.txt"}, {Action::Play, {"t.txt", "h.txt"}}},
        {{"-reverse", "t.txt", "-style", "windows", "h.txt"}, {Action::Play, {"t.txt", "h.txt"}}},
        {{"--style=fusion", "-platform", "xcb", "-stylesheet", "x.qss"}, {Action::Play, {}}},
        {{"-qwindowtitle", "t.txt"}, {Action::Play, {}}}, // the title's value, not a file
        {{"--help"}, {Action::Help, {}}},
        {{"t.txt", "-h", "h.txt"}, {Action::Help, {}}},
        {{"t.txt"}, {Action::Usage, {}}},
        {{"t.txt", "h.txt", "x.txt"}, {Action::Usage, {}}},
        {{"--territory", "t.txt", "h.txt"}, {Action::Usage, {}}},
        {{"-x"}, {Action::Usage, {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseGameCommand(c.arguments), c.expected) << c.arguments.join(' ').toStdString();
}

namespace {

// The exit code stays -1 for a run that did not end normally, so it cannot pass for the 0 or 2 the
// tests expect.
struct GameRun {
    int exitCode = -1;
    QByteArray out, err;
};

// The built game, run to its end; only a command line that ends it at once is run here.
GameRun runGame(const QStringList& arguments) {
    QProcess game;
    // Russian whatever the desktop's languages and the options kept in this home.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These three take precedence over LANG when the message language is chosen, so LANG set below
    // counts only once they are gone.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // The fresh, empty folder hides the options kept by whoever runs the tests. It is removed when
    // runGame returns, by which time the process has ended.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(BF_BINARY_DIR "/bin/brakkenfold"), arguments);
    GameRun run;
    // waitForFinished also returns false when the program could not be started, so a missing
    // binary ends here too, with exit code -1 and empty output.
    if (!game.waitForFinished(30'000)) {
        game.kill();
        game.waitForFinished();
        return run;
    }
    // QProcess gives a meaningful exitCode only after a normal exit; a crash is reported as -1.
    run.exitCode = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1;
    run.out = game.readAllStandardOutput();
    run.err = game.readAllStandardError();
    return run;
}

} // namespace

TEST(GameCommandLine, OtherArgumentsPrintTheUsageLineAndExitWith2) {
    // One file, an unknown option and three files: each is turned down before any window opens,
    // and the usage line goes to the error stream alone.
    for (const QStringList& arguments :
         {QStringList{"t.txt"}, QStringList{"--version"}, QStringList{"a", "b", "c"}}) {
        const GameRun run = runGame(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, "usage: brakkenfold [TERRITORY HEROES]\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(GameCommandLine, HelpSaysWhatTheCommandLineDoesAndExitsWith0) {
    const GameRun run = runGame({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    // Help opens with the same usage line as an error does, but on standard output, and the error
    // stream stays empty.
    EXPECT_TRUE(run.out.startsWith("usage: brakkenfold [TERRITORY HEROES]\n")) << run.out.data();
    EXPECT_TRUE(run.out.contains("\"Загрузить карту\"")) << run.out.data();
    EXPECT_EQ(run.err, "");
}

namespace {

QByteArray heroesWithDealer(const QByteArray& line) {
    return bf::test::heroesBytes({{bf::test::heroLine(2, 3), line}});
}

// The first number is the kind's character code: Dealer is '7', which is 55. The second, 40, is
// read back as Money.
const QByteArray DealerLine = "55,40,90,3,10,20,20,30,30,0,1,2,3,4,5,6";

enum class Way { Menu, CommandLine };

// GoogleTest finds this overload through the namespace of Way, so it has to stay beside the enum.
// Its text becomes part of the test names, which allow only letters, digits and underscores.
void PrintTo(Way way, std::ostream* os) {
    *os << (way == Way::Menu ? "FromTheMenu" : "FromTheCommandLine");
}

} // namespace

class LoadAtStart : public FormTest, public testing::WithParamInterface<Way> {
protected:
    // Loads the pair the way of this test: picked in the two dialogs, or given at start as the
    // program does it, through the application's guard.
    void load(const QString& territory, const QString& heroes) {
        if (GetParam() == Way::Menu) {
            // The answers are used in the order the dialogs open: territory first, then heroes.
            dialogs.fileAnswers = {territory, heroes};
            form->Button1->click();
        } else {
            form->guarded([&] { form->LoadMap(territory, heroes); });
        }
    }
    // Panel1 holds the menu and Panel2 the game, so exactly one of them may be hidden. The clock
    // must run with the game view and stand still under the menu.
    void expectGameView(bool shown) {
        EXPECT_EQ(form->Panel1->isHidden(), shown);
        EXPECT_EQ(!form->Panel2->isHidden(), shown);
        EXPECT_EQ(form->Timer1->enabled(), shown);
    }
};

TEST_P(LoadAtStart, APairWithItsSideFileLoadsAndRestoresThePlayer) {
    data.writeFile("t.txt", bf::test::territoryBytes(1));
    data.writeFile("h.txt", heroesWithDealer(DealerLine));
    SavedPlayer saved{};
    saved.X = 7;
    saved.Y = 8;
    saved.Money = 123;
    saved.Health = 55;
    saved.Power = 4;
    saved.ViewX = 3;
    saved.ViewY = 2;
    // The player's file is found by name alone, the heroes path with ".player" added; load is
    // never told of it.
    data.writeFile("h.txt.player", writePlayer(saved));
    load(data.path("t.txt"), data.path("h.txt"));

    // A reset world has Kind 0 in every cell, so a Wall here proves that the territory file was
    // read.
    EXPECT_EQ(world->Territory[1][0].Kind, Wall);
    EXPECT_EQ(world->Heroes[2][3].Kind, Dealer);
    EXPECT_EQ(world->Heroes[2][3].Money, 40);
    EXPECT_EQ(world->Player.X, 7);
    EXPECT_EQ(world->Player.Money, 123);
    EXPECT_EQ(form->ViewX, 3);
    EXPECT_EQ(form->mh_Money->text(), "Деньги: 123");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.exceptions.isEmpty());
    expectGameView(true);
}

TEST_P(LoadAtStart, AFileThatCannotBeOpenedIsToldAndTheOtherStillLoads) {
    data.writeFile("t.txt", bf::test::territoryBytes(1));
    // A file that cannot be opened gives a message and not an exception, and the game view still
    // opens with the territory that did load.
    load(data.path("t.txt"), data.path("missing.txt"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(
        dialogs.messages[0].startsWith("Не удалось открыть файл " + data.path("missing.txt")))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(world->Territory[1][0].Kind, Wall);
    expectGameView(true);
}

TEST_P(LoadAtStart, ABadNumberStopsTheLoadWithTheMenuUp) {
    data.writeFile("t.txt", bf::test::territoryBytes(1));
    data.writeFile("h.txt", heroesWithDealer("55,40,abc"));
    load(data.path("t.txt"), data.path("h.txt"));
    EXPECT_EQ(dialogs.exceptions, QStringList{"'abc' is not a valid integer value"});
    // The territory is read before the heroes, and the failure does not undo it: its cells stay
    // changed although the menu remains up.
    EXPECT_EQ(world->Territory[1][0].Kind, Wall);
    expectGameView(false);
}

// PrintToStringParamName names each run through PrintTo, so a failure shows its way, as in
// ".../FromTheMenu".
INSTANTIATE_TEST_SUITE_P(BothWays, LoadAtStart, testing::Values(Way::Menu, Way::CommandLine),
                         testing::PrintToStringParamName());
