// Double clicks in the action menus: each known entry tested in turn, acting on the records
// under the player, with sounds or the boxes that stand in for them, then a new frame. What
// each action does to the values is the play rules' (tests/play); here, that the chosen one
// runs and what it tells is shown.
#include "app/PlayFixture.h"

#include <functional>

using namespace bf;
using bf::test::PlayTest;

namespace {

// Drives the two action lists of the form through their double-click handlers and checks what the
// player sees, hears and is told. The fixture puts the player on cell (10, 10) with known values,
// and a test places the character or object on that same cell, fills a list, selects a row and
// runs the handler under the form's guard. Sounds, message boxes and caught exceptions are
// recorded, so a test can check their order and number. Several tests run a handler more than once
// on one world, and then the records and values must be reset or counted on.
class ActionMenus : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        placePlayer(10, 10);
        world->Player.Money = 10;
        world->Player.Health = 100;
        world->Player.Power = 5;
        // The sound files have to exist for the handlers to play them; tests of a missing sound
        // remove one again.
        for (const char* name : {"sounds/nahui.wav", "sounds/eblya.wav", "sounds/postoi.wav",
                                 "soundtracks/gop-mochim.wav"})
            data.writeFile(name, "RIFF");
    }
    // Fills the hero menu as arrival does and double-clicks the entry at `row`.
    void chooseHeroEntry(const QStringList& menu, int row) {
        // The list is emptied first because a test may choose more than once, and rows left from
        // the earlier menu would shift `row`.
        form->ListBox1->clear();
        form->ListBox1->addItems(menu);
        form->ListBox1->show();
        form->ListBox1->setCurrentRow(row);
        form->guarded([&] { form->ListBox1DblClick(); });
    }
    void chooseTerrainEntry(const QString& entry) {
        form->ListBox2->clear();
        // The filler takes row 0, so the entry under test is at row 1 and a handler that always
        // took the first row would fail.
        form->ListBox2->addItems({"Что-то ещё", entry});
        form->ListBox2->show();
        form->ListBox2->setCurrentRow(1);
        form->guarded([&] { form->ListBox2DblClick(); });
    }
    // The character on the player's own cell, the one the hero menu acts on.
    Hero& victim() { return world->Heroes[10][10]; }
};

TEST_F(ActionMenus, RobbingAWeakerCharacterSaysNothingAndLeavesPoop) {
    placeHero(10, 10, Nerd).Money = 40;
    // One less than the player's 5, which is enough for the robbery to succeed.
    victim().Power = 4;
    chooseHeroEntry({"Поговорить", "Зашмонать"}, 1);
    EXPECT_EQ(victim().Money, 0); // robbed
    EXPECT_TRUE(form->Info_Panel->isHidden());
    EXPECT_TRUE(form->ListBox1->isVisible()); // the hero menu stays for the next choice
    // The frame at the end shows the poop around the player.
    EXPECT_EQ(screenPixel(10 * 30 + 1, 10 * 30 + 1), test::textureColour(4));
}

TEST_F(ActionMenus, RobbingAStrongerOneIsTold) {
    // Equal power, 5 against 5, already counts as the stronger one: the player must be strictly
    // stronger to win.
    placeHero(10, 10, Gopnik).Power = 5;
    chooseHeroEntry({"Зашмонать"}, 0);
    EXPECT_EQ(form->Game_Info->toPlainText(),
              "Ты получил пизды - чувак оказался сильнее. Он отобрал у тебя все деньги. И твое "
              "здоровье -10");
}

TEST_F(ActionMenus, EveryWatchingTeacherIsFramedOnTheScreenAndTold) {
    placeHero(10, 10, Nerd);
    placeHero(5, 5, Teacher);
    placeHero(14, 14, Teacher);
    placeHero(15, 10, Teacher); // five to the right: out of sight
    // The frame that ends the handler fails, so the rectangles stay on the screen.
    data.remove(QStringLiteral("hero1.bmp"));
    // The rectangles lie where the teachers' cells are in the view, scrolled or not.
    for (auto [viewX, viewY] : {std::pair{0, 0}, {4, 2}}) {
        form->ViewX = viewX;
        form->ViewY = viewY;
        // Each round must count only its own failed frame, which is the one exception expected
        // below.
        dialogs.exceptions.clear();
        const auto at = [&](int x, int y, int dx, int dy) {
            return screenPixel((x - viewX) * 30 + dx, (y - viewY) * 30 + dy);
        };
        chooseHeroEntry({"Зашмонать"}, 0);
        EXPECT_EQ(form->Game_Info->toPlainText(),
                  "Тебя запалили за шмоном - Авторитет у учителей -10");
        EXPECT_EQ(dialogs.exceptions.size(), 1);
        // The first pixel of one cell and the last, (29, 29), of another show that the rectangle
        // covers the full 30 x 30 cell.
        EXPECT_EQ(at(5, 5, 0, 0), QColor(Qt::black)) << viewX;
        EXPECT_EQ(at(5, 5, 15, 15), QColor(Qt::black)) << viewX; // the black brush
        EXPECT_EQ(at(14, 14, 29, 29), QColor(Qt::black)) << viewX;
        EXPECT_NE(at(15, 10, 15, 5), QColor(Qt::black)) << viewX;
    }
}

TEST_F(ActionMenus, TheSeventhEntryAnswersRudelyWhateverItsText) {
    // Row 6 is the seventh entry. The rude answer goes by the row and the seduction by the text,
    // so this one choice sets off both, the rude answer first.
    const QStringList menu{"a", "b", "c", "d", "e", "f", "Выебать"};
    chooseHeroEntry(menu, 6);
    EXPECT_EQ(dialogs.messages, QStringList{"На хуй твоя жопа хороша ..."});
    // And, being "Выебать", seduces too.
    EXPECT_EQ(sound.played,
              (QStringList{data.path("sounds/nahui.wav"), data.path("sounds/eblya.wav")}));
    EXPECT_EQ(form->Game_Info->toPlainText(),
              "Ебля училок повышает ваш авторитет в преподавательском составе - Авторитет +10");
}

TEST_F(ActionMenus, ASeventhEntryThatIsAKnownTextActsFirstAndThenAnswersRudely) {
    struct Case {
        const char* entry;
        QStringList soundsBefore; // played before the rude answer's
        // Asked while the rude box is open, to show that the entry's own action was already done
        // by then.
        std::function<bool()> done;
    } cases[] = {
        {"Зашмонать", {}, [&] { return world->Player.Money == 50; }},
        {"Купить", {data.path("sounds/postoi.wav")}, [&] { return form->Buy_Panel->isVisible(); }},
        {"Испиздить до смерти",
         {data.path("soundtracks/gop-mochim.wav")},
         [&] { return form->Timer2->enabled(); }},
    };
    // The cases share one world and one form, so money, panel, sounds and messages are put back
    // each round; otherwise the 10 + 40 = 50 of the robbery would not come out or an open panel
    // would count as a purchase.
    for (const Case& c : cases) {
        Hero& other = placeHero(10, 10, Nerd);
        other.Money = 40;
        other.Power = 4;
        // Below the player's 100, as the fight starts only against a less healthy character.
        other.Health = 50;
        world->Player.Money = 10;
        form->Buy_Panel->hide();
        sound.played.clear();
        dialogs.messages.clear();
        // Starts false, so a box that never opens fails the check as well.
        bool doneBeforeTheBox = false;
        dialogs.whileOpen = [&](const QString&) { doneBeforeTheBox = c.done(); };
        chooseHeroEntry({"a", "b", "c", "d", "e", "f", c.entry}, 6);
        EXPECT_TRUE(doneBeforeTheBox) << c.entry;
        EXPECT_EQ(dialogs.messages, QStringList{"На хуй твоя жопа хороша ..."}) << c.entry;
        EXPECT_EQ(sound.played, c.soundsBefore + QStringList{data.path("sounds/nahui.wav")})
            << c.entry;
        // Stops the fight the last case starts, so that its timer cannot go on acting on the
        // world.
        form->Timer2->setEnabled(false);
    }
}

TEST_F(ActionMenus, AClockTickInsideTheRudeBoxLeavesTheLaterStepsToRun) {
    world->Player.Money = 321;
    // Runs a whole clock tick from within the open box, between the rude answer and the seduction.
    dialogs.whileOpen = [&](const QString&) { form->Timer1Timer(); };
    chooseHeroEntry({"a", "b", "c", "d", "e", "f", "Выебать"}, 6);
    EXPECT_EQ(form->mh_Money->text(), "Деньги: 321"); // the tick ran inside the box
    EXPECT_TRUE(form->Game_Info->toPlainText().startsWith("Ебля училок"));
}

TEST_F(ActionMenus, AShortMenuNeverAnswersRudelyAndMissingSoundsAreTold) {
    data.remove("sounds/eblya.wav");
    data.remove("sounds/nahui.wav");
    // Three times over, because a missing sound is told at every use and not just at the first.
    for (int i = 0; i < 3; ++i)
        chooseHeroEntry({"Поговорить", "Выебать"}, 1);
    EXPECT_EQ(dialogs.messages, QStringList(3, "Звуки по дороге потерялись ??"));
    chooseHeroEntry({"a", "b", "c", "d", "e", "f", "g"}, 6);
    // The seventh entry adds a single box, 3 + 1 = 4, although nahui.wav is gone too: its absence
    // brings no further box.
    EXPECT_EQ(dialogs.messages.size(), 4);
    EXPECT_TRUE(sound.played.isEmpty());
}

TEST_F(ActionMenus, ADoubleClickWithNothingSelectedIsAnIndexErrorAndDoesNothing) {
    placeHero(10, 10, Nerd).Money = 40;
    form->ListBox1->addItems({"Зашмонать"});
    // Row -1 is how the list says that nothing is selected; the handler's lookup then throws, and
    // the guard records the text.
    form->ListBox1->setCurrentRow(-1);
    form->guarded([&] { form->ListBox1DblClick(); });
    form->ListBox2->show();
    form->guarded([&] { form->ListBox2DblClick(); });
    EXPECT_EQ(dialogs.exceptions, QStringList(2, "List index out of bounds (-1)"));
    // Still the starting 10: the 40 within reach were not taken.
    EXPECT_EQ(world->Player.Money, 10);
    EXPECT_TRUE(form->ListBox2->isVisible()); // ended before hiding
}

TEST_F(ActionMenus, BuyingOpensTheBuyPanelWithTheSellersPrices) {
    Hero& seller = placeHero(10, 10, Dealer);
    // A negative price is listed as it stands, neither hidden nor raised to zero.
    seller.Prices[0] = -5;
    seller.Prices[1] = 20;
    seller.Prices[2] = 30;
    // Text put there beforehand shows that opening the panel leaves the memo alone.
    form->Memo1->setPlainText("рогатка (для метания говна)");
    chooseHeroEntry({"Купить"}, 0);
    EXPECT_EQ(sound.played, QStringList{data.path("sounds/postoi.wav")});
    EXPECT_TRUE(form->Buy_Panel->isVisible());
    EXPECT_EQ(entries(form->ListBox3), (QStringList{"-5", "20", "30"}));
    EXPECT_EQ(form->Memo1->toPlainText(), "рогатка (для метания говна)");
    // Without its sound the purchase still opens the panel; a box is shown in place of the sound.
    data.remove("sounds/postoi.wav");
    chooseHeroEntry({"Купить"}, 0);
    EXPECT_EQ(dialogs.messages, QStringList{"Ты проебал кудато самый главный саундтрек :("});
    EXPECT_TRUE(form->Buy_Panel->isVisible());
}

TEST_F(ActionMenus, AFightStartsOnlyAgainstALessHealthyCharacter) {
    // The same 100 as the player's: equal health is refused, though the sound is played all the
    // same. One point less, 99, lets the fight start.
    placeHero(10, 10, Gopnik).Health = 100;
    chooseHeroEntry({"Испиздить до смерти"}, 0);
    EXPECT_EQ(sound.played, QStringList{data.path("soundtracks/gop-mochim.wav")});
    EXPECT_FALSE(form->Timer2->enabled());
    EXPECT_EQ(form->Game_Info->toPlainText(),
              "А тот чувак то поздоровее тебя будет ... лучше его не трогай. А ешь побольше "
              "кашки т.е какашек :)");
    victim().Health = 99;
    data.remove("soundtracks/gop-mochim.wav");
    chooseHeroEntry({"Испиздить до смерти"}, 0);
    EXPECT_TRUE(form->Timer2->enabled());
    EXPECT_EQ(dialogs.messages, QStringList{"Ты проебал кудато самый главный саундтрек :("});
    form->Timer2->setEnabled(false);
}

TEST_F(ActionMenus, ATerrainEntryUsesTheObjectUpAndTheListIsHiddenAfterEveryUse) {
    world->Territory[10][10].Kind = Poop;
    chooseTerrainEntry("Положить в вещмешок");
    EXPECT_EQ(world->Territory[10][10].Kind, Ground);
    EXPECT_EQ(form->Game_Info->toPlainText(),
              "Какашка в рюкзаке никогда не бывает лишней - Запас какашек +10");
    EXPECT_TRUE(form->ListBox2->isHidden());
    EXPECT_TRUE(sound.played.isEmpty());

    world->Territory[10][10].Kind = Cannabis;
    // A known text is set first, so that any message from the next choice would show as a change.
    form->ShowInfo("прежний текст");
    // This entry changes neither the cell nor the text, yet the list is hidden as after an entry
    // that acts.
    chooseTerrainEntry("Покурит");
    EXPECT_EQ(world->Territory[10][10].Kind, Cannabis);
    EXPECT_EQ(form->Game_Info->toPlainText(), "прежний текст");
    EXPECT_TRUE(form->ListBox2->isHidden());
}

} // namespace
