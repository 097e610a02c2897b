// The game menu: its three states and transitions, what a load reads and leaves alone, and
// how unopenable files, failed saves and bad numbers are reported.
#include "support/FixtureFile.h"
#include "support/FormFixture.h"
#include "support/MapFileBytes.h"
#include "support/SaveFaults.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace bf;
using bf::test::FormTest;
using bf::test::readFixtureFile;
using bf::test::SaveFaultCase;
using bf::test::SaveTarget;

namespace {

// A territory of Ground with a wall in column 1 and a heroes file with one Dealer at (2, 3).
QByteArray territoryFile() {
    return bf::test::territoryBytes(1);
}

QByteArray heroesFile(const QByteArray& dealerLine = "55,40,90,3,10,20,20,30,30,0,1,2,3,4,5,6") {
    return bf::test::heroesBytes({{bf::test::heroLine(2, 3), dealerLine}});
}

} // namespace

class GameMenu : public FormTest {
protected:
    // File names for the next dialogs; an empty one cancels.
    void answer(const QStringList& names) { dialogs.fileAnswers << names; }
    void expectState(bool menu, bool side, bool clock) {
        EXPECT_EQ(!form->Panel1->isHidden(), menu);
        EXPECT_EQ(!form->Panel2->isHidden(), side);
        EXPECT_EQ(form->Timer1->enabled(), clock);
    }
};

TEST_F(GameMenu, CancellingBothDialogsOpensTheGameViewOnTheUnchangedWorld) {
    form->Button1Click();
    EXPECT_EQ(dialogs.dialogTitles,
              (QStringList{"open:Открыть карту территории", "open:Открыть карту героев"}));
    expectState(false, true, true);
    EXPECT_EQ(world->Territory[0][0].Kind, 0);
    EXPECT_EQ(world->Territory[0][0].Amount, 100);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(GameMenu, LoadReadsBothFilesAndLeavesPlayerViewAndSelectionsAlone) {
    data.writeFile("t.txt", territoryFile());
    data.writeFile("h.txt", heroesFile());
    world->Player.Money = 77;
    world->Player.X = 1; // on what becomes a wall
    world->Territory[5][5].Selected = 1;
    world->Heroes[2][3].Facing = 4;
    form->ViewX = 7;
    form->MarkY = 33;
    form->ShowInfo("до загрузки");
    answer({data.path("t.txt"), data.path("h.txt")});
    form->Button1Click();

    EXPECT_EQ(world->Territory[1][0].Kind, Wall);
    EXPECT_EQ(world->Territory[0][0].Kind, Ground);
    EXPECT_EQ(world->Heroes[2][3].Kind, Dealer);
    EXPECT_EQ(world->Heroes[2][3].Money, 40);
    EXPECT_EQ(world->Heroes[2][3].Facing, 4);
    EXPECT_EQ(world->Player.Money, 77);
    EXPECT_EQ(world->Player.X, 1);
    EXPECT_EQ(world->Territory[5][5].Selected, 1);
    EXPECT_EQ(form->ViewX, 7);
    EXPECT_EQ(form->MarkY, 33);
    EXPECT_EQ(form->Game_Info->toPlainText(), "до загрузки");
    EXPECT_FALSE(form->Info_Panel->isHidden());
    EXPECT_EQ(form->ProgressBar1->value(), 0);
    expectState(false, true, true);
}

TEST_F(GameMenu, CancellingOnlyTheHeroesKeepsThePreviousCharacters) {
    world->Heroes[1][0].Kind = Gopnik;
    data.writeFile("t.txt", territoryFile());
    answer({data.path("t.txt"), QString()});
    form->Button1Click();
    EXPECT_EQ(world->Heroes[1][0].Kind, Gopnik); // now standing on a wall
}

TEST_F(GameMenu, MenuPausesResumeAndLoadSwitchTheStates) {
    form->Button1Click();
    expectState(false, true, true);
    EXPECT_FALSE(form->SpeedButton4->isEnabled());

    form->SpeedButton1Click();
    expectState(true, true, false);
    EXPECT_TRUE(form->SpeedButton4->isEnabled());

    form->Button7Click(); // both save dialogs cancelled: still paused
    expectState(true, true, false);

    form->SpeedButton4Click();
    expectState(false, true, true);
    EXPECT_TRUE(form->SpeedButton4->isEnabled());

    form->SpeedButton1Click();
    form->Button1Click();
    expectState(false, true, true);
}

TEST_F(GameMenu, MenuLeavesAFightAndOtherPanelsAsTheyAre) {
    form->Button1Click();
    form->Timer2->setEnabled(true);
    form->Panel4->show();
    form->SpeedButton1Click();
    EXPECT_TRUE(form->Timer2->enabled());
    EXPECT_FALSE(form->Panel4->isHidden());
}

TEST_F(GameMenu, BadNumberInTheHeroesFileStopsTheLoadWithTheMenuUp) {
    data.writeFile("t.txt", territoryFile());
    data.writeFile("h.txt", heroesFile("55,40,abc"));
    answer({data.path("t.txt"), data.path("h.txt")});
    form->Button1->click(); // through the application's guard, as a real click

    EXPECT_EQ(dialogs.exceptions, QStringList{"'abc' is not a valid integer value"});
    expectState(true, false, false);
    EXPECT_EQ(world->Territory[1][0].Kind, Wall); // the territory was read before
    EXPECT_EQ(world->Heroes[2][3].Kind, 0);
    EXPECT_EQ(form->ProgressBar1->value(), 3); // left where the failing column put it
}

TEST_F(GameMenu, FileThatCannotBeOpenedIsReportedAndTheGameStillOpens) {
    const QString missing = data.path("no-such-map.txt");
    answer({missing, QString()});
    form->Button1Click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(missing));
    EXPECT_EQ(world->Territory[0][0].Amount, 100);
    expectState(false, true, true);
}

TEST_F(GameMenu, SaveBeforeAnyLoadWritesAllZeroTerritoryAndEmptyCells) {
    answer({data.path("st.txt"), data.path("sh.txt")});
    form->Button7Click();
    EXPECT_EQ(dialogs.dialogTitles,
              (QStringList{"save:Сохранить карту территории", "save:Сохранить карту героев"}));
    QByteArray territory;
    for (int x = 0; x < 100; ++x)
        territory += QByteArray(100, '0') + "\r\n";
    EXPECT_EQ(readFixtureFile(data.path("st.txt")), territory);
    EXPECT_EQ(readFixtureFile(data.path("sh.txt")), heroesFile("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    EXPECT_EQ(form->ProgressBar1->value(), 0);
    expectState(true, false, false);
}

TEST_F(GameMenu, SavedGameLoadsBackTheSameWorld) {
    data.writeFile("t.txt", territoryFile());
    data.writeFile("h.txt", heroesFile());
    answer({data.path("t.txt"), data.path("h.txt"), data.path("st.txt"), data.path("sh.txt")});
    form->Button1Click();
    form->Button7Click();
    EXPECT_EQ(readFixtureFile(data.path("st.txt")), territoryFile());
    EXPECT_EQ(readFixtureFile(data.path("sh.txt")), heroesFile());
}

TEST_F(GameMenu, FailedSaveIsReportedAndKeepsWhatWasThere) {
    QDir(data.dataDir()).mkdir("locked");
    const QString unwritable = data.path("locked"); // a folder cannot be replaced by a file
    answer({unwritable, data.path("no-such-dir/h.txt")});
    form->Button7Click();
    // Each file of the save is named, the player's side file too.
    ASSERT_EQ(dialogs.messages.size(), 3);
    EXPECT_EQ(dialogs.messages[0], "Не удалось сохранить файл " + unwritable + ": Это папка");
    EXPECT_EQ(dialogs.messages[1], "Не удалось сохранить файл " + data.path("no-such-dir/h.txt") +
                                       ": Нет такого файла или папки");
    EXPECT_TRUE(dialogs.messages[2].contains(data.path("no-such-dir/h.txt.player")));
    EXPECT_TRUE(QFileInfo(unwritable).isDir());
}

// A dealer the game reads whole, whose line the old writer lengthened to 64 characters by
// repeating the prices in the columns the reader skips: saved, it loads back as it was.
TEST_F(GameMenu, ADealerSavedLoadsBackAsHeWasLoaded) {
    const QByteArray dealer = "55,999999,999,9,999999,0,999999,0,999999,0,0,0,0,0,0,0";
    data.writeFile("t.txt", territoryFile());
    data.writeFile("h.txt", heroesFile(dealer));
    answer({data.path("t.txt"), data.path("h.txt"), data.path("st.txt"), data.path("sh.txt")});
    form->Button1Click();
    form->Button7Click();
    EXPECT_EQ(readFixtureFile(data.path("sh.txt")), heroesFile(dealer));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Values grown past what a line of the reader can hold: the game saves, then says which
// characters will not load back as saved.
TEST_F(GameMenu, ACharacterWhoseLineCannotFitIsNamedAfterTheSave) {
    for (const auto& [x, y] : {std::pair{4, 5}, std::pair{9, 100}}) {
        Hero& h = world->Heroes[x][y];
        h.Kind = Dealer;
        h.Money = h.Health = h.Power = 2147483647;
    }
    answer({data.path("st.txt"), data.path("sh.txt")});
    form->Button7Click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0],
              "Игра сохранена, но файл " + data.path("sh.txt") +
                  " не загрузится таким, каким сохранён: строки персонажей на клетках (4, 5), "
                  "(9, 100) длиннее 58 символов, и с этого места игра прочтёт файл иначе.");
    EXPECT_TRUE(QFile::exists(data.path("sh.txt")));
    EXPECT_TRUE(QFile::exists(data.path("sh.txt.player")));
}

// The pair in a folder that takes no temporary file: where one file cannot be written, the
// other is not touched either. In a child where root obeys permission bits.
TEST_F(GameMenu, APairThatCannotBeSavedWholeLeavesBothFiles) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& c : bf::test::LockedPairCases) {
        SCOPED_TRACE(c.name);
        const bf::test::LockedPair pair(QDir::cleanPath(data.dataDir()), c);
        EXPECT_EXIT(
            {
                pair.enter();
                answer({pair.territory(), pair.heroes()});
                form->Button7Click();
                for (const QString& m : dialogs.messages)
                    std::fprintf(stderr, "%s\n", qPrintable(m));
                // Each file that cannot be written is named; on the full disk both are, and the
                // side file is one the folder cannot take.
                QStringList expected;
                for (const QString& file : c.fullDisk ? QStringList{pair.territory(), pair.heroes()}
                                                      : QStringList{pair.heroes()})
                    expected << "Не удалось сохранить файл " + file + ": " + c.reasonRu;
                expected << "Не удалось сохранить файл " + pair.heroes() +
                                ".player: Доступ запрещён";
                std::_Exit(dialogs.messages == expected && pair.unchanged() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "Не удалось сохранить файл");
    }
}

class SaveFaults : public GameMenu, public testing::WithParamInterface<SaveFaultCase> {};

// The fault is made for real and entered in a child process, which checks the message, the old
// bytes and the progress bar, prints the messages for the parent and exits 0 when all holds.
TEST_P(SaveFaults, FailedSaveIsReportedWithTheSystemsReasonAndKeepsTheOldFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const SaveTarget target(QDir::cleanPath(data.dataDir()), "saves", "game.txt", GetParam().fault,
                            "old bytes\r\n");
    if (target.path().isEmpty())
        GTEST_SKIP() << "making a device node needs root";
    const QString expected = "Не удалось сохранить файл " + target.path() + ": ";
    EXPECT_EXIT(
        {
            target.enter();
            form->SaveMap(target.path(), std::nullopt);
            form->SaveMap(std::nullopt, target.path());
            // The side file beside the heroes is new: only a folder that takes no file refuses it.
            const bool sideFails = GetParam().fault == test::SaveFault::ReadOnlyFolder;
            bool ok = dialogs.messages.size() == (sideFails ? 3 : 2) && target.unchanged() &&
                      form->ProgressBar1->value() == 0;
            for (const QString& m : dialogs.messages) {
                ok = ok && m.startsWith(expected.chopped(2)) && m.contains(GetParam().reasonRu);
                std::fprintf(stderr, "%s\n", m.toUtf8().constData());
            }
            std::_Exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "Не удалось сохранить файл");
}

INSTANTIATE_TEST_SUITE_P(GameMenu, SaveFaults, testing::ValuesIn(test::SaveFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct OddMapCase {
    const char* name;
    QString (*make)(const QString& folder);
    QString reason;
};

void PrintTo(const OddMapCase& c, std::ostream* os) {
    *os << c.name;
}

const OddMapCase OddMapCases[] = {
    {"Fifo",
     [](const QString& folder) {
         const QString path = folder + "/fifo";
         ::mkfifo(QFile::encodeName(path).constData(), 0666);
         return path;
     },
     "Это не обычный файл"},
    {"EndlessDevice", [](const QString&) { return QStringLiteral("/dev/zero"); },
     "Это не обычный файл"},
    {"Folder", [](const QString& folder) { return folder; }, "Это папка"},
};

class OddMaps : public GameMenu, public testing::WithParamInterface<OddMapCase> {};

TEST_P(OddMaps, MapThatIsNotARegularFileIsReportedWithoutBeingRead) {
    const QString path = GetParam().make(QDir::cleanPath(data.dataDir()));
    const QString expected =
        QStringLiteral("Не удалось открыть файл %1: %2").arg(path, GetParam().reason);
    ::alarm(20); // a load that blocks ends the test instead of hanging it
    form->LoadTerritory(path);
    form->LoadHeroes(path);
    ::alarm(0);
    EXPECT_EQ(dialogs.messages, QStringList({expected, expected}));
    EXPECT_EQ(world->Territory[0][0].Amount, 100);
    EXPECT_EQ(form->ProgressBar1->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(GameMenu, OddMaps, testing::ValuesIn(OddMapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameMenu, LoadReadsOnlyWhatTheReaderTakesOfAHugeFile) {
    // 64 GiB, most of it a hole: a reader that took the whole file could not finish.
    constexpr qint64 Huge = qint64{64} << 30;
    data.writeFile("t.txt", territoryFile());
    data.writeFile("h.txt", heroesFile());
    for (const char* name : {"t.txt", "h.txt"})
        ASSERT_EQ(::truncate(QFile::encodeName(data.path(name)).constData(), Huge), 0);
    form->LoadTerritory(data.path("t.txt"));
    form->LoadHeroes(data.path("h.txt"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(world->Territory[1][0].Kind, Wall);
    EXPECT_EQ(world->Territory[99][100].Kind, 10);
    EXPECT_EQ(world->Heroes[2][3].Kind, Dealer);
    EXPECT_EQ(form->ProgressBar1->value(), 0);
}
