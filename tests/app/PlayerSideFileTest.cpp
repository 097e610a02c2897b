// "Сохранить игру" keeps the player in a side file beside the heroes file and "Загрузить карту"
// brings him back with the pair: the maps are written as before, and a side file that is missing,
// bad or cannot be saved restores nothing and never costs the maps.
#include "play/SidePanel.h"
#include "support/FixtureFile.h"
#include "support/FormFixture.h"
#include "support/MapFileBytes.h"
#include "support/SaveFaults.h"
#include "world/HeroesFile.h"
#include "world/PlayerFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace bf;
using bf::test::FormTest;
using bf::test::readFixtureFile;
using bf::test::SaveFault;
using bf::test::SaveFaultCase;
using bf::test::SaveTarget;

namespace {

// The player is saved standing in this column, so the restore tests also show that a saved
// position on a wall is taken as it stands.
constexpr int WallColumn = 41;

// Ground with a wall down column 41, and one Dealer at (2, 3).
QByteArray territoryFile() {
    return bf::test::territoryBytes(WallColumn);
}

QByteArray heroesFile() {
    return bf::test::heroesBytes(
        {{bf::test::heroLine(2, 3), "55,40,90,3,10,20,20,30,30,0,1,2,3,4,5,6"}});
}

// A player far from the start values, standing on the wall, the view scrolled away from (0, 0).
const SavedPlayer Travelled{
    WallColumn, 50, -7, 2147483647, {1, -2, 3, 400, 5, 6, 7, -2147483647 - 1}, 9, 4, 0, 30, 45};

// Goes through the real writer, so each damaged variant starts from a side file that would load
// and differs from it only by the change its case makes.
QJsonObject travelledJson() {
    return QJsonDocument::fromJson(writePlayer(Travelled)).object();
}

} // namespace

// Gives each test a good pair of maps, t.txt and h.txt, and no side file; a test that wants one
// saves it or writes it at sidePath(). State is compared through SavedPlayer values, which take in
// the view as well as the player, and through the panel's captions and one screen pixel.
class PlayerSideFile : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        data.writeFile("t.txt", territoryFile());
        data.writeFile("h.txt", heroesFile());
    }
    QString sidePath() const { return data.path("h.txt.player"); }
    // The answers are used up in the order the dialogs open, territory first and heroes second.
    // The handler is called directly, without the click's exception guard.
    void load(const QString& territory = "t.txt", const QString& heroes = "h.txt") {
        dialogs.fileAnswers << data.path(territory) << data.path(heroes);
        form->Button1Click();
    }
    // Holds just what a side file stores, so one comparison covers position, stats and view;
    // fields outside it, such as Kind and Selected, need their own checks.
    SavedPlayer current() const { return savePlayer(world->Player, form->ViewX, form->ViewY); }
    // The labels are listed in the order in which sidePanelCaptions gives its texts. The two lists
    // are compared position by position, so a change of order on one side has to be made on the
    // other.
    QStringList sideCaptions() const {
        QStringList captions;
        for (const Label* l : {form->mh_Money, form->mh_Health, form->A1, form->A2, form->A3,
                               form->A4, form->A5, form->mh_Power, form->mh_Shit})
            captions << l->text();
        return captions;
    }
    static QStringList captionsOf(const Hero& player) {
        QStringList captions;
        for (const QString& c : sidePanelCaptions(player))
            captions << c;
        return captions;
    }
    // Takes cells of the view, not of the map: a player at map (41, 50) with the view at (30, 45)
    // is looked for in view cell (11, 5). One pixel, 15 in from the cell's corner both ways, is
    // compared with the current hero frame's colour.
    bool playerDrawnAtViewCell(int cx, int cy) const {
        return screenPixel(cx * CellSize + 15, cy * CellSize + 15) ==
               test::heroFrameColour(form->HeroFrame);
    }
};

TEST_F(PlayerSideFile, SaveWritesTheMapsAsBeforeAndThePlayerBesideTheHeroes) {
    // The world must hold the fixture's maps before the save, or the byte comparisons below would
    // have nothing to match. The player is then placed in memory without a file, so the side file
    // read later can come only from this save.
    load();
    restorePlayer(Travelled, world->Player, form->ViewX, form->ViewY);
    dialogs.fileAnswers << data.path("st.txt") << data.path("sh.txt");
    form->Button7Click();

    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(readFixtureFile(data.path("st.txt")), territoryFile());
    EXPECT_EQ(readFixtureFile(data.path("sh.txt")), heroesFile());
    const QByteArray side = readFixtureFile(data.path("sh.txt.player"));
    // The raw JSON is checked as well as the parsed player: a writer and a parser that shared a
    // mistake would still agree with each other.
    const QJsonObject json = QJsonDocument::fromJson(side).object();
    EXPECT_EQ(json.value("version"), 1);
    EXPECT_EQ(json.value("Health"), 2147483647);
    // The .0 makes this a double, the form JSON numbers are compared in; -2147483647.0 - 1 is
    // exactly -2147483648, the lowest 32-bit value.
    EXPECT_EQ(json.value("Authority").toArray().last(), -2147483647.0 - 1);
    QString error;
    EXPECT_EQ(parsePlayer(side, error), Travelled) << error.toStdString();
    // The pattern would also match st.txt.player or a leftover temporary file, so this shows the
    // side file goes beside the heroes file alone.
    EXPECT_EQ(QDir(data.dataDir()).entryList({"st.txt*"}, QDir::Files), QStringList{"st.txt"});
}

TEST_F(PlayerSideFile, NoSideFileWithoutASavedHeroesFile) {
    QDir(data.dataDir()).mkdir("folder"); // a heroes save onto a folder fails
    // Two answers for each of the two saves below; the empty string stands for a cancelled dialog.
    dialogs.fileAnswers << data.path("st.txt") << QString() << data.path("st.txt")
                        << data.path("folder");
    form->Button7Click(); // heroes dialog cancelled
    form->Button7Click(); // heroes save failed
    // One message for two attempts: the cancelled dialog is silent and only the failed save
    // reports. The size is asserted because the next line indexes the list.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Не удалось сохранить файл " + data.path("folder")));
    // st.txt is in the filter too: in both attempts the territory had a good name, yet it must not
    // be written without its heroes file.
    EXPECT_EQ(QDir(data.dataDir()).entryList({"*.player", "st.txt"}, QDir::Files | QDir::Dirs),
              QStringList());
}

TEST_F(PlayerSideFile, LoadOfTheSavedPairBringsBackThePlayerAndTheViewBeforeTheFirstTick) {
    load();
    restorePlayer(Travelled, world->Player, form->ViewX, form->ViewY);
    dialogs.fileAnswers << data.path("st.txt") << data.path("sh.txt");
    form->Button7Click();
    world->reset();
    form->FormCreate(); // the start values, as after a restart
    // Without this the test could pass with a load that restores nothing, because the player would
    // already be equal to the saved one.
    ASSERT_NE(current(), Travelled);
    world->Player.Kind = 3; // fields the side file does not hold stay the player's own
    world->Player.Selected = 8;
    load("st.txt", "sh.txt");

    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(current(), Travelled);
    EXPECT_EQ(world->Player.Kind, 3);
    EXPECT_EQ(world->Player.Selected, 8);
    EXPECT_EQ(world->Territory[WallColumn][50].Kind, Wall); // restored onto a wall, as saved
    EXPECT_EQ(world->Heroes[2][3].Kind, Dealer);
    EXPECT_EQ(sideCaptions(), captionsOf(world->Player));
    // No timer handler has run yet, so the picture and the captions checked here come from the
    // load itself. The tick below then must not change either of them.
    EXPECT_TRUE(playerDrawnAtViewCell(WallColumn - 30, 50 - 45));
    EXPECT_FALSE(playerDrawnAtViewCell(0, 0));
    form->Timer1Timer();
    EXPECT_EQ(sideCaptions(), captionsOf(world->Player));
    EXPECT_TRUE(playerDrawnAtViewCell(WallColumn - 30, 50 - 45));
}

TEST_F(PlayerSideFile, PairWithoutSideFileLeavesThePlayerAsBefore) {
    // Money and view are moved off their start values so that a load which reset the player,
    // rather than leaving him alone, would be noticed.
    world->Player.Money = 77;
    form->ViewY = 12;
    const SavedPlayer before = current();
    const QStringList captions = sideCaptions();
    load();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(current(), before);
    EXPECT_EQ(sideCaptions(), captions);
}

struct UnloadedPair {
    const char* name;
    // The paths depend on the fixture's own folder, which exists only while a test runs, so a case
    // holds a function to call then. It may also change files first, as the bad number case does.
    QStringList (*answers)(const test::FixtureDataDir& data);
};

// GoogleTest finds this overload by the argument's type and prints the case by name in its reports
// instead of dumping the struct's bytes.
void PrintTo(const UnloadedPair& c, std::ostream* os) {
    *os << c.name;
}

const UnloadedPair UnloadedPairCases[] = {
    {"TerritoryCancelled",
     [](const test::FixtureDataDir& d) {
         // The heroes answer is still a good file, so only the territory half of the pair is
         // lacking.
         return QStringList{QString(), d.path("h.txt")};
     }},
    {"TerritoryMissing",
     [](const test::FixtureDataDir& d) {
         return QStringList{d.path("gone.txt"), d.path("h.txt")};
     }},
    {"HeroesStoppedByABadNumber",
     [](const test::FixtureDataDir& d) {
         // Replaces the good h.txt from SetUp; "4x" does not convert to a number, so reading stops
         // in the first line.
         d.writeFile("h.txt", "55,4x\r\n");
         return QStringList{d.path("t.txt"), d.path("h.txt")};
     }},
};

class UnloadedPairs : public PlayerSideFile, public testing::WithParamInterface<UnloadedPair> {};

TEST_P(UnloadedPairs, SideFileIsReadOnlyWithBothMapsLoaded) {
    // The side file is a good one, and its player differs from the current one, so an unchanged
    // player means it was not applied.
    data.writeFile("h.txt.player", writePlayer(Travelled));
    const SavedPlayer before = current();
    dialogs.fileAnswers << GetParam().answers(data);
    form->Button1->click(); // through the application's guard, as a real click
    EXPECT_EQ(current(), before);
    // Complaints about the maps themselves are expected here and let through; only a text that
    // mentions the player would show that the side file had been looked at. Both lists are
    // searched because a failed load may arrive as a message or as an exception.
    for (const QString& m : dialogs.messages + dialogs.exceptions)
        EXPECT_FALSE(m.contains("игрока")) << m.toStdString();
}

INSTANTIATE_TEST_SUITE_P(PlayerSideFile, UnloadedPairs, testing::ValuesIn(UnloadedPairCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadSideFile {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    // A std::function rather than a plain pointer, because most cases capture a key, a value or
    // bytes. It gets the path, not a file, so that a case can put a folder or a pipe there.
    std::function<void(const QString& path)> make;
    QString reason; // what the box says after the file's name; not JSON: its beginning
};

void PrintTo(const BadSideFile& c, std::ostream* os) {
    *os << c.name;
}

// Nothing is written here: the returned function builds a fresh good JSON object, applies the
// change and writes it when the test runs. The change is captured by value, so it outlives this
// call.
BadSideFile changed(std::string name, std::function<void(QJsonObject&)> change, QString reason) {
    return {std::move(name),
            [change](const QString& path) {
                QJsonObject json = travelledJson();
                change(json);
                test::writeFixtureFile(path, QJsonDocument(json).toJson());
            },
            std::move(reason)};
}

std::vector<BadSideFile> badSideFiles() {
    const QString notInt = QStringLiteral(" не целое число от -2147483648 до 2147483647");
    std::vector<BadSideFile> cases;
    // The keys come from what the writer really produces, "version" included, so a field added to
    // the side file gets its missing-field case without an edit here.
    for (const QString& key : travelledJson().keys())
        cases.push_back(changed(
            "Missing" + key.toStdString(), [key](QJsonObject& j) { j.remove(key); },
            "нет поля " + key));
    // Range cases sit just outside the limits: 100 where the last cell is 99, 81 where the view
    // stops at 80, and 2147483648 and -2147483649, one past each end of a 32-bit integer. Those
    // two are doubles because an int could not hold them.
    const struct {
        const char* name;
        const char* key;
        QJsonValue value;
        QString reason;
    } values[] = {
        {"XBelowTheMap", "X", -1, "поле X = -1 вне 0 … 99"},
        {"XPastTheMap", "X", 100, "поле X = 100 вне 0 … 99"},
        {"YOnTheHiddenRow", "Y", 100, "поле Y = 100 вне 0 … 99"},
        {"ViewXPastScrolling", "ViewX", 81, "поле ViewX = 81 вне 0 … 80"},
        {"ViewYBelowZero", "ViewY", -1, "поле ViewY = -1 вне 0 … 80"},
        {"MoneyAsText", "Money", "10", "поле Money" + notInt},
        {"HealthAFraction", "Health", 1.5, "поле Health" + notInt},
        {"PowerPast32Bits", "Power", 2147483648.0, "поле Power" + notInt},
        {"PoopStockBelow32Bits", "PoopStock", -2147483649.0, "поле PoopStock" + notInt},
        {"WeaponTrue", "Weapon", true, "поле Weapon" + notInt},
        {"WeaponWithoutAPicture", "Weapon", 1, "поле Weapon = 1 вне 0 … 0"},
        {"AuthorityShort", "Authority", QJsonArray{1, 2, 3, 4, 5, 6, 7},
         "поле Authority не список из 8 чисел"},
        {"AuthorityANumber", "Authority", 10, "поле Authority не список из 8 чисел"},
        {"AuthorityHoldsNull", "Authority", QJsonArray{1, 2, 3, QJsonValue(), 5, 6, 7, 8},
         "поле Authority[3]" + notInt},
        {"WrongVersion", "version", 2, "версия 2, а читается только 1"},
        {"VersionAsText", "version", "1", "поле version" + notInt},
        {"UnknownField", "Gold", 5, "неизвестное поле Gold"},
    };
    for (const auto& v : values) {
        // Copies, because the table is local to this function while the lambdas run long after it
        // returns.
        const QString key = v.key;
        const QJsonValue value = v.value;
        // insert replaces the value of a key that is present and adds one that is not, so the same
        // step serves the wrong values and the unknown field Gold.
        cases.push_back(changed(
            v.name, [key, value](QJsonObject& j) { j.insert(key, value); }, v.reason));
    }
    const auto bytes = [](const QByteArray& b) {
        return [b](const QString& path) { test::writeFixtureFile(path, b); };
    };
    cases.push_back({"Empty", bytes(""), "не JSON ("});
    cases.push_back({"CutShort", bytes(writePlayer(Travelled).chopped(3)), "не JSON ("});
    cases.push_back({"AnArray", bytes("[1, 2]"), "не объект JSON"});
    // Opening a pipe for plain reading waits for a writer, and none ever comes, so the file's type
    // has to be found out before such an open.
    cases.push_back(
        {"Fifo", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0666); },
         "Это не обычный файл"});
    cases.push_back({"Folder", [](const QString& path) { QDir().mkdir(path); }, "Это папка"});
    cases.push_back({"Huge",
                     [](const QString& path) {
                         // 64 GiB, most of it a hole, good JSON at its start.
                         test::writeFixtureFile(path, writePlayer(Travelled));
                         ::truncate(QFile::encodeName(path).constData(), qint64{64} << 30);
                     },
                     "файл больше 16384 байт"});
    cases.push_back({"JustTooBig",
                     [](const QString& path) {
                         // Spaces after the object are still valid JSON, so size is the only
                         // ground for refusal: 16385 bytes is one above the limit.
                         test::writeFixtureFile(path,
                                                writePlayer(Travelled).leftJustified(16385, ' '));
                     },
                     "файл больше 16384 байт"});
    return cases;
}

class BadSideFiles : public PlayerSideFile, public testing::WithParamInterface<BadSideFile> {};

TEST_P(BadSideFiles, AreReportedAndRestoreNothingWhileTheMapsStayLoaded) {
    GetParam().make(sidePath());
    world->Player.Money = 77;
    form->ViewX = 5;
    const SavedPlayer before = current();
    const QStringList captions = sideCaptions();
    ::alarm(20); // a read that blocks ends the test instead of hanging it
    // A blocked read cannot be caught from within the test; SIGALRM's default action ends the
    // whole process after 20 seconds. The alarm is cleared right after the load so that it cannot
    // hit a later test.
    load();
    ::alarm(0);

    ASSERT_EQ(dialogs.messages.size(), 1);
    // Both arguments are given in one arg call, so a percent sign in the path is not taken for a
    // placeholder.
    const QString expected = QStringLiteral("Не удалось восстановить игрока из файла %1: %2")
                                 .arg(sidePath(), GetParam().reason);
    // Only the beginning is compared because the cases that are not JSON end with the parser's own
    // text, which the table leaves open at "(".
    EXPECT_TRUE(dialogs.messages[0].startsWith(expected)) << dialogs.messages[0].toStdString();
    EXPECT_EQ(current(), before);
    EXPECT_EQ(sideCaptions(), captions);
    EXPECT_EQ(world->Heroes[2][3].Kind, Dealer);
    // The menu is closed and the clock runs, as after a load without any trouble: a bad side file
    // costs the player's state and nothing else.
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_TRUE(form->Timer1->enabled());
}

INSTANTIATE_TEST_SUITE_P(PlayerSideFile, BadSideFiles, testing::ValuesIn(badSideFiles()),
                         [](const auto& info) { return info.param.name; });

class SideFileSaveFaults : public PlayerSideFile,
                           public testing::WithParamInterface<SaveFaultCase> {};

// The side file's target is made faulty for real and the save entered in a child process. The
// side file is a file of the save like the map files: where it cannot be saved, neither map file
// is written, and each file that fails is named.
TEST_P(SideFileSaveFaults, ASideFileThatCannotBeSavedStopsTheWholeSave) {
    // In this style the child starts the test program anew and runs this test from its beginning
    // up to the EXPECT_EXIT, instead of carrying on from a fork of a process that may have several
    // threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString folder = QDir::cleanPath(data.dataDir());
    // The target is named for the heroes file saved below, saves/h.txt, so the fault sits exactly
    // where the save will put its side file.
    const SaveTarget target(folder, "saves", "h.txt.player", GetParam().fault, "old bytes");
    if (target.path().isEmpty())
        GTEST_SKIP() << "making a device node needs root";
    const QString territory = folder + "/saves/t.txt";
    const QString heroes = folder + "/saves/h.txt";
    // The map files are too big for the full disk; the folder that takes no file refuses all.
    QStringList failing{target.path()};
    if (GetParam().fault == SaveFault::FullDisk)
        failing = {territory, heroes};
    // The order matters: messages are compared by position, territory, heroes, then side file.
    if (GetParam().fault == SaveFault::ReadOnlyFolder)
        failing = {territory, heroes, target.path()};
    // What the child changes is not seen by the parent, so the verdict travels as the exit code: 0
    // needs the exact messages in order and an unchanged target. On a full disk, for example,
    // there must be two messages, territory then heroes, and none for the side file. The messages
    // also go to stderr, where the pattern is matched and a failure can be read.
    EXPECT_EXIT(
        {
            dialogs.fileAnswers << territory << heroes;
            world->Player.Money = 55;
            target.enter();
            form->Button7Click();
            bool ok = dialogs.messages.size() == failing.size() && target.unchanged();
            for (qsizetype i = 0; ok && i < failing.size(); ++i)
                ok = dialogs.messages[i] ==
                     "Не удалось сохранить файл " + failing[i] + ": " + GetParam().reasonRu;
            for (const QString& m : dialogs.messages)
                std::fprintf(stderr, "%s\n", m.toUtf8().constData());
            std::_Exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "Не удалось сохранить файл");
}

INSTANTIATE_TEST_SUITE_P(PlayerSideFile, SideFileSaveFaults,
                         testing::ValuesIn(test::SaveFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });
