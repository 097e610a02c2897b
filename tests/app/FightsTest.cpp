// A fight runs on Timer2 against whoever stands under the player at each tick, without
// redrawing, until the opponent's death leaves a blood puddle. The blows' arithmetic is the play
// rules' (tests/play/FightTest.cpp); here, one exchange per tick and what the death shows.
#include "app/PlayFixture.h"

#include <QProperty>

using namespace bf;
using bf::test::PlayTest;

namespace {

class Fights : public PlayTest {
protected:
    // The player at (6, 6) with health 100 and power 1, facing a gopnik there.
    Hero& opponent(std::int32_t health) {
        placePlayer(6, 6);
        world->Player.Health = 100;
        world->Player.Power = 1;
        Hero& hero = placeHero(6, 6, Gopnik);
        hero.Health = health;
        return hero;
    }
    void fightTick() {
        form->guarded([&] { form->Timer2Timer(); });
    }
};

TEST_F(Fights, ThreeBlowsThenTheDeathTickWithoutARedraw) {
    Hero& gopnik = opponent(3);
    gopnik.Power = 7;
    world->Territory[6][6].Kind = Cannabis;
    form->guarded([&] { form->RedrawAll(); });
    form->Timer2->setEnabled(true);
    for (int blow = 0; blow < 3; ++blow) {
        fightTick();
        EXPECT_EQ(gopnik.Kind, Gopnik) << blow;
        EXPECT_TRUE(form->Timer2->enabled()) << blow;
        EXPECT_TRUE(form->Info_Panel->isHidden()) << blow;
    }
    fightTick();
    EXPECT_EQ(gopnik.Kind, 0);
    EXPECT_EQ(world->Territory[6][6].Kind, BloodPuddle);
    EXPECT_EQ(form->Game_Info->toPlainText(), "Дааа .. пизды получат все :)");
    EXPECT_FALSE(form->Timer2->enabled());
    // The puddle shows only at the next frame.
    EXPECT_EQ(screenPixel(6 * 30 + 1, 6 * 30 + 1), test::textureColour(2));
    form->guarded([&] { form->RedrawAll(); });
    EXPECT_EQ(screenPixel(6 * 30 + 1, 6 * 30 + 1), test::textureColour(3));
}

TEST_F(Fights, TheFightFollowsThePlayerOntoAnEmptyCell) {
    opponent(50);
    form->Timer2->setEnabled(true);
    fightTick();
    rightClickCell(8, 6); // two cells away onto a never occupied cell
    fightTick();
    EXPECT_EQ(world->Territory[8][6].Kind, BloodPuddle);
    EXPECT_EQ(world->Heroes[6][6].Health, 49);
    EXPECT_EQ(form->Game_Info->toPlainText(), "Дааа .. пизды получат все :)");
    EXPECT_FALSE(form->Timer2->enabled());
}

TEST_F(Fights, WalkingOntoAnotherCharacterMidFightFightsThatOne) {
    Hero& gopnik = opponent(50);
    Hero& nerd = placeHero(8, 6, Nerd);
    nerd.Health = 2;
    nerd.Power = 3;
    form->Timer2->setEnabled(true);
    fightTick();
    rightClickCell(8, 6);
    fightTick();
    fightTick();
    EXPECT_EQ(gopnik.Health, 49); // left behind after one blow
    EXPECT_EQ(nerd.Health, 0);
    EXPECT_TRUE(form->Timer2->enabled());
    fightTick();
    EXPECT_EQ(world->Heroes[8][6].Kind, 0);
    EXPECT_EQ(world->Territory[8][6].Kind, BloodPuddle);
    EXPECT_EQ(world->Heroes[6][6].Kind, Gopnik);
    EXPECT_EQ(world->Territory[6][6].Kind, Ground);
    EXPECT_FALSE(form->Timer2->enabled());
}

TEST_F(Fights, Timer2TicksRunTheFightAndNothingElseStopsIt) {
    opponent(2);
    form->Timer2->setEnabled(true);
    form->guarded([&] { form->SpeedButton1Click(); }); // the game menu pauses only the clock
    QMetaObject::invokeMethod(form->Timer2, "timeout");
    EXPECT_EQ(world->Heroes[6][6].Health, 1);
    EXPECT_TRUE(form->Timer2->enabled());
    form->Timer2->setEnabled(false);
}

TEST_F(Fights, ChoosingTheFightAgainKeepsTheRunningBlowsTime) {
    opponent(50);
    form->ListBox1->addItem("Испиздить до смерти");
    form->ListBox1->setCurrentRow(0);
    form->guarded([&] { form->ListBox1DblClick(); });
    ASSERT_TRUE(form->Timer2->enabled());
    // A restart stops the timer and starts it again, and each of the two is seen here.
    int switched = 0;
    const QPropertyNotifier watch = form->Timer2->bindableActive().addNotifier([&] { ++switched; });
    form->guarded([&] { form->ListBox1DblClick(); });
    EXPECT_TRUE(form->Timer2->enabled());
    EXPECT_EQ(switched, 0);
    form->Timer2->setEnabled(false);
    EXPECT_EQ(switched, 1); // the watch sees a stop
}

} // namespace
