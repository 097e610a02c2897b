// A whole short game through the real handlers: load a world through the menu, walk onto a
// dealer, see its menu, and let the clock move the characters as the random source says.
#include "app/PlayFixture.h"

#include "play/Wander.h"

using namespace bf;
using bf::test::PlayTest;

namespace {

struct NoMarks : WanderObserver {
    void characterMet(int, int) override {}
    void playerAccosted() override {}
};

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
    NoMarks none;
    for (int t = 0; t < 5; ++t) {
        wanderTick(*expected, none);
        form->guarded([&] { form->Timer1Timer(); });
        ASSERT_EQ(std::memcmp(expected->Heroes, world->Heroes, sizeof world->Heroes), 0) << t;
    }
    EXPECT_EQ(world->Heroes[6][4].Kind, Dealer); // the one the player stands on stays
    EXPECT_EQ(form->mh_Money->text(), "Деньги: 10");
    EXPECT_TRUE(dialogs.exceptions.isEmpty());
}

} // namespace
