// A whole short game through the real handlers: load a world through the menu, walk onto a
// dealer, see its menu, and let the clock move the characters as the random source says.
#include "app/PlayFixture.h"

#include "support/FixtureFile.h"
#include "support/MapFileBytes.h"
#include "world/HeroesFile.h"

#include <QFile>

using namespace bf;
using bf::test::PlayTest;
using bf::test::readFixtureFile;

namespace {

// Ground everywhere but a wall across column 3 above row 8; a dealer at (6, 4) and a few
// wandering gopniks.
QByteArray territory() {
    QByteArray bytes;
    for (int x = 0; x < 100; ++x) {
        QByteArray line(100, '0');
        if (x == 3)
            line.replace(0, 8, QByteArray(8, '1'));
        bytes += line + "\r\n";
    }
    return bytes;
}

QByteArray heroes() {
    QByteArray bytes;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 101; ++y) {
            if (x == 6 && y == 4)
                bytes += "55,40,90,3,10,0,20,0,30,0,0,0,0,0,0,0\r\n";
            else if (y == 12 && x % 10 == 5)
                bytes += "49,12," + QByteArray::number(x) + ",5,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
            else
                bytes += "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
        }
    return bytes;
}

class ScriptedGame : public PlayTest {};

TEST_F(ScriptedGame, LoadWalkOntoADealerAndLetTheClockRun) {
    data.writeFile("world-t.txt", territory());
    data.writeFile("world-h.txt", heroes());
    writeMenu("menu7.txt", "Купить\r\nЗашмонать\r\n");
    form->Panel1->show();
    dialogs.fileAnswers << data.path("world-t.txt") << data.path("world-h.txt");
    form->guarded([&] { form->Button1Click(); });
    ASSERT_TRUE(dialogs.exceptions.isEmpty());
    ASSERT_EQ(world->Heroes[6][4].Kind, Dealer);
    EXPECT_TRUE(form->Timer1->enabled());

    // The wall in column 3 stops the walk along row 0; the player goes down column 2 to row 4.
    rightClickCell(6, 4);
    EXPECT_EQ(world->Player.X, 2);
    EXPECT_EQ(world->Player.Y, 4);
    EXPECT_TRUE(form->ListBox1->isHidden());
    rightClickCell(2, 9); // below the wall's end
    rightClickCell(6, 4);
    EXPECT_EQ(world->Player.X, 6);
    EXPECT_EQ(world->Player.Y, 4);
    EXPECT_TRUE(form->ListBox1->isVisible());
    EXPECT_EQ(entries(form->ListBox1), (QStringList{"Купить", "Зашмонать"}));

    auto expected = std::make_unique<World>(*world);
    for (int t = 0; t < 5; ++t) {
        predictTick(*expected);
        form->guarded([&] { form->Timer1Timer(); });
        ASSERT_EQ(std::memcmp(expected->Heroes, world->Heroes, sizeof world->Heroes), 0) << t;
    }
    EXPECT_EQ(world->Heroes[6][4].Kind, Dealer); // the one the player stands on stays
    EXPECT_EQ(form->mh_Money->text(), "Деньги: 10");
    EXPECT_TRUE(dialogs.exceptions.isEmpty());
}

// A world of Ground with a weak nerd at (5, 2) and a dealer at (8, 2).
QByteArray roundHeroes() {
    return bf::test::heroesBytes(
        {{bf::test::heroLine(5, 2), "50,40,30,0,0,0,0,0,0,0,0,0,0,0,0,0"},
         {bf::test::heroLine(8, 2), "55,0,90,0,10,0,20,0,30,0,0,0,0,0,0,0"}});
}

TEST_F(ScriptedGame, AWholeRoundFromLoadToSaveAndTheSavedWorldLoadsBack) {
    data.writeFile("round-t.txt", bf::test::territoryBytes());
    data.writeFile("round-h.txt", roundHeroes());
    writeMenu("menu2.txt", "Зашмонать\r\nИспиздить до смерти\r\n");
    writeMenu("menu7.txt", "Купить\r\nЗашмонать\r\n");
    writeMenu("menu_t3.txt", "Съесть каку\r\n");
    data.writeSolidTile("botan.bmp", Qt::blue, 40);
    data.writeFile("sounds/postoi.wav", "RIFF");
    data.writeFile("soundtracks/gop-mochim.wav", "RIFF");
    auto choose = [&](ListBox* list, int row, void (TForm1::*handler)()) {
        list->setCurrentRow(row);
        form->guarded([&] { (form.get()->*handler)(); });
    };

    form->Panel1->show();
    dialogs.fileAnswers << data.path("round-t.txt") << data.path("round-h.txt");
    form->guarded([&] { form->Button1Click(); });
    ASSERT_EQ(world->Heroes[5][2].Kind, Nerd);

    rightClickCell(5, 2); // walk
    ASSERT_FALSE(form->ListBox1->isHidden());
    click(TMouseButton::mbLeft, 5 * 30 + 15, 2 * 30 + 15); // inspect
    EXPECT_EQ(form->Chuvak->text(), "Ботаник");
    EXPECT_EQ(form->Health->text(), "30");

    choose(form->ListBox1, 0, &TForm1::ListBox1DblClick); // rob
    EXPECT_EQ(world->Player.Money, 50);
    EXPECT_EQ(world->Territory[5][2].Kind, Poop);

    choose(form->ListBox1, 1, &TForm1::ListBox1DblClick); // fight
    int ticks = 0;
    while (form->Timer2->enabled() && ticks < 100) {
        form->guarded([&] { form->Timer2Timer(); });
        ++ticks;
    }
    EXPECT_EQ(ticks, 31); // thirty blows of 1, then the death
    EXPECT_EQ(world->Heroes[5][2].Kind, 0);
    EXPECT_EQ(world->Territory[5][2].Kind, BloodPuddle);

    rightClickCell(8, 2);
    choose(form->ListBox1, 0, &TForm1::ListBox1DblClick); // buy
    ASSERT_TRUE(form->Buy_Panel->isVisible());
    form->guarded([&] { form->SpeedButton5Click(); });
    EXPECT_EQ(world->Player.Money, 30);

    choose(form->ListBox1, 1, &TForm1::ListBox1DblClick); // rob the dealer: poop to eat
    EXPECT_EQ(world->Player.Money, 50);
    rightClickCell(8, 2); // arrive again on the poop
    ASSERT_FALSE(form->ListBox2->isHidden());
    choose(form->ListBox2, 0, &TForm1::ListBox2DblClick); // eat
    EXPECT_EQ(world->Player.Power, 6);
    EXPECT_EQ(world->Territory[8][2].Kind, Ground);

    dialogs.fileAnswers << data.path("saved-t.txt") << data.path("saved-h.txt");
    form->guarded([&] { form->Button7Click(); });
    EXPECT_TRUE(dialogs.exceptions.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    auto reloaded = std::make_unique<World>();
    readTerritory(*reloaded, readFixtureFile(data.path("saved-t.txt")), {});
    readHeroes(*reloaded, readFixtureFile(data.path("saved-h.txt")), {});
    EXPECT_EQ(reloaded->Territory[5][2].Kind, BloodPuddle);
    EXPECT_EQ(reloaded->Heroes[8][2].Prices[0], 0);
    EXPECT_EQ(reloaded->Heroes[8][2].Prices[1], 20);
    EXPECT_EQ(writeTerritory(*reloaded), writeTerritory(*world));
    EXPECT_EQ(writeHeroes(*reloaded, {}), writeHeroes(*world, {}));
}

} // namespace
