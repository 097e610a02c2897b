// "Сохранить игру" as one commit of the territory, the heroes and the player's side file: two
// names of one file are refused with a box naming both, a cancelled dialog writes nothing and
// says nothing, and the side file is saved with the pair or not at all.
#include "support/FixtureFile.h"
#include "support/FormFixture.h"
#include "support/MapFileBytes.h"
#include "world/TerritoryFile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <sys/stat.h>

using namespace bf;
using bf::test::readFixtureFile;

namespace {

class GameSave : public test::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        root = QDir::cleanPath(data.dataDir()) + "/saves";
        QDir().mkpath(root + "/real/deep");
        QFile::link(root + "/real", root + "/alias");
        QFile::link(root + "/real/deep", root + "/deeplink");
    }

    // Every file under the saves folder with its bytes, links as their targets.
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> all;
        for (const QString& sub : {QString("."), QString("real"), QString("real/deep")})
            for (const QString& name :
                 QDir(root + "/" + sub).entryList(QDir::Files | QDir::Hidden | QDir::System))
                all.insert(sub + "/" + name, readFixtureFile(root + "/" + sub + "/" + name));
        return all;
    }

    void save(const QString& territory, const QString& heroes) {
        dialogs.fileAnswers << territory << heroes;
        form->Button7Click();
    }

    QString root;
};

// The same file typed twice, through a linked folder, through "link/.." (the link's parent as
// the system finds it, not the folder the text names), or as the heroes file's side file.
TEST_F(GameSave, OneFileUnderTwoNamesIsRefusedWithABoxNamingBoth) {
    const struct {
        const char* what;
        QString territory;
        QString heroes;
        QString first, second; // the two names the box gives
    } cases[] = {
        {"typed twice", root + "/real/x.txt", root + "/real/x.txt", root + "/real/x.txt",
         root + "/real/x.txt"},
        {"through a linked folder", root + "/real/x.txt", root + "/alias/x.txt",
         root + "/real/x.txt", root + "/alias/x.txt"},
        {"through link/..", root + "/real/x.txt", root + "/deeplink/../x.txt", root + "/real/x.txt",
         root + "/deeplink/../x.txt"},
        {"the territory as the side file", root + "/real/h.txt.player", root + "/alias/h.txt",
         root + "/real/h.txt.player", root + "/alias/h.txt.player"},
    };
    for (const bool exists : {false, true}) {
        if (exists)
            data.writeFile("saves/real/x.txt", "old bytes");
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (exists ? ", over an old file" : ", new"));
            dialogs.messages.clear();
            const auto before = files();
            save(c.territory, c.heroes);
            EXPECT_EQ(dialogs.messages, QStringList{"Файлы " + c.first + " и " + c.second +
                                                    " — один и тот же файл: игра не сохранена."});
            EXPECT_EQ(files(), before);
        }
    }
}

// A name that differs only as text cleaning would take it is another file, and is saved.
TEST_F(GameSave, LinkDotDotIsTheLinksParentNotTheFolderTheTextNames) {
    save(root + "/x.txt", root + "/deeplink/../x.txt");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(readFixtureFile(root + "/x.txt"), writeTerritory(*world));
    EXPECT_EQ(readFixtureFile(root + "/real/x.txt").left(30), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r");
    EXPECT_TRUE(QFile::exists(root + "/real/x.txt.player"));
}

TEST_F(GameSave, EitherDialogCancelledWritesNothingAndSaysNothing) {
    data.writeFile("saves/real/t.txt", "old territory");
    data.writeFile("saves/real/h.txt", "old heroes");
    data.writeFile("saves/real/h.txt.player", "old player");
    const auto before = files();
    for (const auto& [territory, heroes] :
         {std::pair{QString(), root + "/real/h.txt"}, std::pair{root + "/real/t.txt", QString()}}) {
        dialogs.fileAnswers.clear();
        save(territory, heroes);
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_EQ(files(), before);
    }
}

TEST_F(GameSave, TheSideFileIsSavedWithThePairOrNotAtAll) {
    world->Player.Money = 321;
    save(root + "/real/t.txt", root + "/real/h.txt");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(files().keys(), (QStringList{"real/h.txt", "real/h.txt.player", "real/t.txt"}));
    EXPECT_TRUE(readFixtureFile(root + "/real/h.txt.player").contains("\"Money\": 321"));

    // A side file that cannot be replaced keeps the pair from being saved as well.
    const auto before = files();
    QFile::remove(root + "/real/h.txt.player");
    QDir().mkdir(root + "/real/h.txt.player");
    world->Heroes[2][3].Kind = Dealer;
    world->Player.Money = 5;
    save(root + "/real/t.txt", root + "/real/h.txt");
    EXPECT_EQ(dialogs.messages,
              QStringList{"Не удалось сохранить файл " + root + "/real/h.txt.player: Это папка"});
    auto without = before;
    without.remove("real/h.txt.player");
    EXPECT_EQ(files(), without);
}

} // namespace
