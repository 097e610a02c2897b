// The world clock: defeat check, side-panel captions, the minimap, the wandering of the
// characters and a new frame, in that order, once a second.
#include "app/PlayFixture.h"

using namespace bf;
using bf::test::PlayTest;

namespace {

class Clock : public PlayTest {
protected:
    void tick() {
        form->guarded([&] { form->Timer1Timer(); });
    }
    QColor miniMapPixel(int x, int y) { return form->MiniMap->canvas().pixelColor(x, y); }
};

TEST_F(Clock, TheSidePanelShowsThePlayersValuesAtEachTick) {
    world->Player.Money = 12345;
    world->Player.Authority[2] = -7;
    const int narrow = form->mh_Money->width();
    tick();
    EXPECT_EQ(form->mh_Money->text(), "Деньги: 12345");
    EXPECT_EQ(form->A3->text(), "У реперов: -7");
    EXPECT_EQ(form->mh_Shit->text(), "Запас какашек: 0");
    // The captions size themselves: a longer one is shown whole.
    EXPECT_GT(form->mh_Money->width(), narrow);
    EXPECT_GE(form->mh_Money->width(), form->mh_Money->sizeHint().width());
}

TEST_F(Clock, DefeatBelowZeroStopsTheClockButTheTickGoesOn) {
    form->Timer1->setEnabled(true);
    world->Player.Health = 0;
    tick();
    EXPECT_TRUE(form->Info_Panel->isHidden());
    EXPECT_TRUE(form->Timer1->enabled());

    world->Player.Health = -1;
    placeHero(30, 30, Gopnik);
    placePlayer(3, 4); // not yet on the screen
    auto expected = std::make_unique<World>(*world);
    predictTick(*expected);
    tick();
    EXPECT_EQ(form->Game_Info->toPlainText(), "Ты проиграл по полной беспезды");
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_EQ(form->mh_Health->text(), "Здоровье: -1");
    EXPECT_EQ(std::memcmp(expected->Heroes, world->Heroes, sizeof world->Heroes), 0);
    // The minimap of this second tick is red, and the frame shows the player where he is now.
    EXPECT_EQ(miniMapPixel(50, 50), QColor(255, 0, 0));
    EXPECT_EQ(miniMapPixel(3, 4), QColor(Qt::black));
    EXPECT_EQ(screenPixel(3 * 30 + 11, 4 * 30 + 11), test::heroFrameColour(form->HeroFrame));
}

TEST_F(Clock, TheMinimapIsWhiteAtTheFirstTickAndRedEverAfter) {
    form->ViewX = 10;
    form->ViewY = 20;
    placePlayer(50, 60);
    placeHero(40, 40, Nerd);
    for (auto [x, y] : {std::pair{41, 40}, {39, 40}, {40, 41}, {40, 39}})
        world->Territory[x][y].Kind = Wall; // it stays where it is
    tick();
    const QColor white(Qt::white), black(Qt::black), red(255, 0, 0);
    EXPECT_EQ(miniMapPixel(0, 0), black);   // the outline of the whole image
    EXPECT_EQ(miniMapPixel(99, 99), white); // its right and bottom edges lie outside
    EXPECT_EQ(miniMapPixel(5, 5), white);
    EXPECT_EQ(miniMapPixel(10, 20), black); // the view's outline
    EXPECT_EQ(miniMapPixel(29, 39), black);
    EXPECT_EQ(miniMapPixel(30, 40), white);
    EXPECT_EQ(miniMapPixel(15, 25), white);
    for (auto [x, y] : {std::pair{50, 60}, {51, 61}, {40, 40}, {41, 41}})
        EXPECT_EQ(miniMapPixel(x, y), black) << x << "," << y; // 2 x 2 marks are all outline
    EXPECT_EQ(miniMapPixel(52, 62), white);

    placePlayer(51, 60);
    tick();
    EXPECT_EQ(miniMapPixel(5, 5), red);
    EXPECT_EQ(miniMapPixel(15, 25), red);
    EXPECT_EQ(miniMapPixel(50, 61), red); // the old mark is painted over
    EXPECT_EQ(miniMapPixel(51, 60), black);
}

TEST_F(Clock, ATickMovesTheCharactersAsTheRandomSourcePredicts) {
    for (int i = 0; i < 50; ++i)
        placeHero(3 + i, 5 + i % 7, static_cast<std::int32_t>(Gopnik + i % 8));
    world->Territory[20][8].Kind = Wall;
    auto expected = std::make_unique<World>(*world);
    for (int t = 0; t < 3; ++t) {
        predictTick(*expected);
        tick();
        ASSERT_EQ(std::memcmp(expected->Heroes, world->Heroes, sizeof world->Heroes), 0) << t;
    }
}

TEST_F(Clock, ACharacterSteppingOntoThePlayerAccostsHim) {
    placePlayer(50, 50);
    placeHero(50, 49, Gopnik);
    // Its only way is down onto the player.
    world->Territory[51][49].Kind = Wall;
    world->Territory[49][49].Kind = Wall;
    world->Territory[50][48].Kind = Wall;
    for (int t = 0; t < 40 && world->Heroes[50][50].Kind == 0; ++t)
        tick();
    EXPECT_EQ(world->Heroes[50][50].Kind, Gopnik);
    EXPECT_EQ(form->Game_Info->toPlainText(),
              "Пацан есть рубль ? А два ? А телефон позвонить ? За пиздеж в рот берешь ?");
}

TEST_F(Clock, ATickArrivingWhileTheTickBeforeIsInItsErrorBoxIsDropped) {
    form->hide();                             // no repaint may open boxes of its own
    data.remove(QStringLiteral("hero1.bmp")); // every frame fails now
    int depth = 0, deepest = 0;
    dialogs.whileOpen = [&](const QString&) {
        ++depth;
        deepest = std::max(deepest, depth);
        // Some platforms deliver a timer again from a modal box's loop; the guard stops a
        // broken build from recursing for ever.
        if (depth < 5)
            QMetaObject::invokeMethod(form->Timer1, "timeout");
        --depth;
    };
    QMetaObject::invokeMethod(form->Timer1, "timeout");
    EXPECT_EQ(deepest, 1);
    ASSERT_EQ(dialogs.exceptions.size(), 1);
    EXPECT_TRUE(dialogs.exceptions.first().startsWith("Cannot open file "));

    // Once the box is closed the next tick runs again.
    QMetaObject::invokeMethod(form->Timer1, "timeout");
    EXPECT_EQ(dialogs.exceptions.size(), 2);
}

} // namespace
