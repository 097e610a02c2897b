// The Buy panel: the seller's prices listed, the picked one's goods shown, a purchase from the
// record under the player, and the panels' close buttons. What a purchase costs is the play
// rules' (tests/play/TradeTest.cpp).
#include "app/PlayFixture.h"

using namespace bf;
using bf::test::PlayTest;

namespace {

// Drives the Buy panel through its handlers, with a dealer placed on the player's own cell (0, 0).
// openPanel must come first, as it fills ListBox3 from the record; pickPrice then describes a row
// and buy acts on the world. The list is a copy made at opening, while the purchase looks up the
// record under the player at that moment, and the tests pull these two apart.
class Trading : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Hero& seller = placeHero(0, 0, Dealer);
        seller.Prices[0] = 10;
        seller.Prices[1] = 20;
        seller.Prices[2] = 30;
        // Less than any of the three prices, so these tests do not depend on the player being able
        // to pay.
        world->Player.Money = 5;
        data.writeFile("sounds/postoi.wav", "RIFF");
    }
    void openPanel() {
        // The entry is put in by hand, so opening the panel needs no menu file and no walk.
        form->ListBox1->clear();
        form->ListBox1->addItem("Купить");
        form->ListBox1->setCurrentRow(0);
        form->guarded([&] { form->ListBox1DblClick(); });
    }
    // A row of -1 clears the selection before the handler runs.
    void pickPrice(int row) {
        form->ListBox3->setCurrentRow(row);
        form->guarded([&] { form->ListBox3Click(); });
    }
    void buy() {
        form->guarded([&] { form->SpeedButton5Click(); });
    }
};

TEST_F(Trading, APurchaseIsMadeWhateverIsPickedAndThePricesAreListedAnewAtTheNextOpening) {
    openPanel();
    // Row 2 is picked, yet the purchase below zeroes Prices[0]: the selection affects the
    // description alone.
    pickPrice(2);
    EXPECT_EQ(form->Memo1->toPlainText(), "говномет продвинутый");
    buy();
    EXPECT_EQ(world->Heroes[0][0].Prices[0], 0); // bought
    EXPECT_TRUE(form->Buy_Panel->isHidden());
    EXPECT_EQ(entries(form->ListBox3), (QStringList{"10", "20", "30"})); // not refilled

    openPanel();
    EXPECT_EQ(entries(form->ListBox3), (QStringList{"0", "20", "30"}));
    // The memo still holds the text of the earlier pick, and a price of 0 leaves it untouched.
    pickPrice(0);
    EXPECT_EQ(form->Memo1->toPlainText(), "говномет продвинутый"); // "0" describes nothing
    pickPrice(1);
    EXPECT_EQ(form->Memo1->toPlainText(), "рогатка (для метания говна)");
}

TEST_F(Trading, BuyingAfterWalkingAwayPaysTheRecordUnderTheNewCell) {
    openPanel();
    // Walking leaves the panel usable. The record at (3, 0) has a price of 0, so the money stays
    // at 5, and the first seller keeps its 10.
    rightClickCell(3, 0);
    buy();
    EXPECT_EQ(world->Heroes[0][0].Prices[0], 10);
    EXPECT_EQ(world->Heroes[3][0].Prices[0], 0);
    EXPECT_EQ(world->Player.Money, 5);
}

TEST_F(Trading, CancelAndTheShopsCloseOnlyHideTheirPanels) {
    openPanel();
    form->guarded([&] { form->SpeedButton6Click(); });
    EXPECT_TRUE(form->Buy_Panel->isHidden());
    EXPECT_EQ(world->Player.Money, 5);
    form->Magazin->show();
    form->guarded([&] { form->SpeedButton10Click(); });
    EXPECT_TRUE(form->Magazin->isHidden());
}

TEST_F(Trading, ClickingThePricesWithNoneSelectedIsAnIndexError) {
    openPanel();
    form->Memo1->setPlainText("прежнее");
    pickPrice(-1);
    // The error is raised before the memo is written, so the old text remains.
    EXPECT_EQ(dialogs.exceptions, QStringList{"List index out of bounds (-1)"});
    EXPECT_EQ(form->Memo1->toPlainText(), "прежнее");
}

} // namespace
