// A left click describes the cell in the terrain and character panels, plays the character's
// voice, and switches the selection frames; a missing picture ends it where it fails.
#include "app/PlayFixture.h"

#include <QFile>
#include <QScreen>
#include <QTest>

using namespace bf;
using bf::test::PlayTest;

namespace {

// Each picture file gets a solid colour of its own, so one sampled pixel tells which file an image
// control is showing.
const QColor wallColour(90, 90, 90), cannabisColour(0, 160, 0), poopColour(120, 80, 20);
const QColor gopColour(200, 0, 0), nerdColour(0, 0, 200);

// Puts pictures and voices in the data folder before a test runs. A test that needs a file to be
// absent removes it again before its click.
class Inspection : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        data.writeSolidTile("stena.bmp", wallColour, 40);
        data.writeSolidTile("konoplya.bmp", cannabisColour, 40);
        data.writeSolidTile("kaka.bmp", poopColour, 40);
        data.writeSolidTile("gop.bmp", gopColour, 40);
        data.writeSolidTile("botan.bmp", nerdColour, 40);
        // Four bytes are enough here, because the tests compare the path recorded in sound.played
        // and do not look at the content.
        for (const char* voice : {"gop.wav", "botan.wav"})
            data.writeFile(voice, "RIFF");
    }
    // Clicks the middle of a 30-pixel cell: (3, 4) gives x = 3 * 30 + 15 = 105 and y = 4 * 30 + 15
    // = 135. The tests use the same numbers to index the world, so the view has to start at cell
    // (0, 0).
    void leftClickCell(int column, int row) {
        click(TMouseButton::mbLeft, column * 30 + 15, row * 30 + 15);
    }
    // The picture of an image control as the player sees it.
    QColor shown(ImageBox* image) { return image->grab().toImage().pixelColor(20, 20); }
};

TEST_F(Inspection, AnObjectsFirstClickFramesItAndTheSecondOpensThePanel) {
    world->Territory[3][4].Kind = Cannabis;
    world->Territory[3][4].Amount = 57;
    leftClickCell(3, 4);
    EXPECT_EQ(form->Label5->text(), "Дикорастущий канабис");
    EXPECT_EQ(form->Label6->text(), "57");
    // The picture is checked while Panel5 is still hidden, so it is the first click that fills the
    // panel and the second that reveals it.
    EXPECT_EQ(shown(form->Photo_Terr), cannabisColour);
    EXPECT_TRUE(form->Panel5->isHidden());
    EXPECT_EQ(world->Territory[3][4].Selected, 1);
    EXPECT_EQ(form->SelX, 3);
    EXPECT_EQ(form->SelY, 4);
    // x = 90 is the cell's leftmost pixel column and y = 135 is halfway down, so the sample falls
    // on the left side of the frame.
    EXPECT_EQ(screenPixel(3 * 30, 4 * 30 + 15), QColor(255, 255, 0)); // the yellow frame

    leftClickCell(3, 4);
    EXPECT_TRUE(form->Panel5->isVisible());
    EXPECT_EQ(world->Territory[3][4].Selected, 0);
    // The label starts as "Chuvak", so an empty text shows that clicking a cell without a
    // character blanks it.
    EXPECT_EQ(form->Chuvak->text(), "");
    EXPECT_TRUE(form->Panel4->isHidden());
}

TEST_F(Inspection, GroundKeepsTheOldNameAndPictureButShowsItsNumber) {
    // The wall is clicked first to give the panel a name and picture that the ground click could
    // overwrite.
    world->Territory[3][4].Kind = Wall;
    leftClickCell(3, 4);
    world->Territory[5][5].Amount = 12;
    leftClickCell(5, 5);
    EXPECT_EQ(form->Label5->text(), "Стена");
    EXPECT_EQ(shown(form->Photo_Terr), wallColour);
    EXPECT_EQ(form->Label6->text(), "12");
    EXPECT_EQ(world->Territory[5][5].Selected, 0); // Ground takes no frame
    // The selection still points at the wall's column: a click on ground does not move it.
    EXPECT_EQ(form->SelX, 3);
}

TEST_F(Inspection, AShopTileIsLikeGroundForThePanelButTakesAFrame) {
    world->Territory[6][6].Kind = ShopTile;
    leftClickCell(6, 6);
    // Nothing was clicked before, so "/" is the text the label started with; a shop tile writes no
    // name over it.
    EXPECT_EQ(form->Label5->text(), "/");
    EXPECT_EQ(world->Territory[6][6].Selected, 1);
}

TEST_F(Inspection, ACharacterOnGroundShowsItsPanelValuesPortraitAndVoice) {
    // placeHero returns a reference to the world's own record, so values set after placing are the
    // ones the click reads.
    Hero& gop = placeHero(8, 9, Gopnik);
    gop.Money = 12345;
    gop.Health = -3;
    gop.Power = 7;
    // The five values differ, so a label wired to the wrong index fails: AA3 has to show
    // Authority[2], which is 12.
    for (int i = 0; i < 5; ++i)
        gop.Authority[i] = 10 + i;
    leftClickCell(8, 9);
    EXPECT_TRUE(form->Panel4->isVisible());
    EXPECT_EQ(form->Chuvak->text(), "Гоп");
    EXPECT_EQ(shown(form->Face_Hero), gopColour);
    // The whole list is compared, so a voice played twice would fail as well.
    EXPECT_EQ(sound.played, QStringList{data.path("gop.wav")});
    const std::pair<Label*, const char*> values[] = {
        {form->Money, "12345"}, {form->Health, "-3"}, {form->Power, "7"}, {form->AA1, "10"},
        {form->AA2, "11"},      {form->AA3, "12"},    {form->AA4, "13"},  {form->AA5, "14"}};
    for (const auto& [label, text] : values) {
        EXPECT_EQ(label->text(), text);
        EXPECT_GE(label->width(), label->sizeHint().width()) << text; // shown whole
    }
    EXPECT_EQ(world->Heroes[8][9].Selected, 1);
}

TEST_F(Inspection, ACharacterOffGroundKeepsThePreviousValuesAndBothFramesSwitch) {
    // This character stands on ground, so the click fills the panel with 70. The next one has 5
    // but stands on an object, and the 70 that remains shows its record was not copied.
    placeHero(2, 2, Nerd).Money = 70;
    leftClickCell(2, 2);
    world->Territory[4][4].Kind = Poop;
    placeHero(4, 4, Nerd).Money = 5;
    leftClickCell(4, 4);
    EXPECT_EQ(form->Money->text(), "70");
    EXPECT_EQ(form->Chuvak->text(), "Ботаник");
    // One click switches two separate flags, the object's in Territory and the character's in
    // Heroes.
    EXPECT_EQ(world->Territory[4][4].Selected, 1);
    EXPECT_EQ(world->Heroes[4][4].Selected, 1);
    // The object's frame cleared the terrain layer at (2, 2), so the character there keeps its.
    EXPECT_EQ(world->Heroes[2][2].Selected, 1);
}

TEST_F(Inspection, AnEmptyGroundCellWritesItsRecordsValuesAndBlanksTheName) {
    placeHero(2, 2, Nerd).Money = 70;
    leftClickCell(2, 2);
    // Kind stays empty here. On ground the values are copied from the record whether or not a
    // character stands there, so the leftover 3 reaches the panel.
    world->Heroes[7][7].Money = 3; // a record a character left behind
    leftClickCell(7, 7);
    EXPECT_EQ(form->Money->text(), "3");
    EXPECT_EQ(form->Chuvak->text(), "");
    // Portrait and open panel both remain from the nerd's click; the empty cell replaces neither.
    EXPECT_EQ(shown(form->Face_Hero), nerdColour);
    EXPECT_TRUE(form->Panel4->isVisible());
}

TEST_F(Inspection, TheGopniksPortraitLoadsBeforeHisVoiceAndEveryoneElsesAfter) {
    data.remove("gop.bmp");
    data.remove("botan.bmp");
    placeHero(1, 1, Gopnik);
    placeHero(2, 2, Nerd);
    leftClickCell(1, 1);
    // The gopnik's click fails at his portrait, before his voice is reached. The nerd's voice is
    // handed over first, so below it is recorded although his portrait fails too.
    EXPECT_TRUE(sound.played.isEmpty());
    leftClickCell(2, 2);
    EXPECT_EQ(sound.played, QStringList{data.path("botan.wav")});
    // One exception per click, the nerd's second. A wrong count has to stop the test here, since
    // the next check indexes the list.
    ASSERT_EQ(dialogs.exceptions.size(), 2);
    EXPECT_EQ(dialogs.exceptions[1],
              "Cannot open file " + QDir::toNativeSeparators(data.path("botan.bmp")));
    // The click ended at the portrait: no panel, name, values or frame.
    EXPECT_TRUE(form->Panel4->isHidden());
    EXPECT_EQ(form->Chuvak->text(), "Chuvak");
    EXPECT_EQ(world->Heroes[2][2].Selected, 0);
}

TEST_F(Inspection, APortraitIsReadOnceAndAFailedOneIsTriedAgain) {
    placeHero(1, 1, Gopnik);
    placeHero(2, 2, Nerd);
    leftClickCell(1, 1);
    data.remove("gop.bmp"); // read already: kept
    data.remove("botan.bmp");
    leftClickCell(2, 2);
    ASSERT_EQ(dialogs.exceptions.size(), 1) << "the nerd's was never read";
    leftClickCell(1, 1);
    EXPECT_EQ(shown(form->Face_Hero), gopColour);
    data.writeSolidTile("botan.bmp", nerdColour, 40);
    leftClickCell(2, 2);
    EXPECT_EQ(shown(form->Face_Hero), nerdColour);
    EXPECT_EQ(dialogs.exceptions.size(), 1);
}

// A click repaints only the frames it switches: what reaches the window's pixels must still be
// the whole change, the old frame gone and the new one there.
TEST_F(Inspection, TheWindowShowsTheFrameMoveFromTheOldCellToTheNew) {
    world->Territory[3][4].Kind = Cannabis;
    world->Territory[9][12].Kind = Cannabis;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const auto onWindow = [this](int column, int row) {
        // On the frame's left side.
        const QPoint at =
            form->PaintBox1->mapTo(form.get(), QPoint(column * 30 + 1, row * 30 + 15));
        return form->screen()->grabWindow(form->winId()).toImage().pixelColor(at);
    };
    const QColor frame(255, 255, 0);
    leftClickCell(3, 4);
    EXPECT_EQ(onWindow(3, 4), frame);
    leftClickCell(9, 12);
    EXPECT_EQ(onWindow(9, 12), frame);
    EXPECT_NE(onWindow(3, 4), frame);
    leftClickCell(9, 12); // the second click opens the panel and leaves the frame
    EXPECT_EQ(onWindow(9, 12), frame);
}

// A click composes only the cells whose frames it switches; the back buffer must still hold
// exactly the frame a whole redraw composes, also where the clicked cell borders the player,
// the view's edge or characters whose pictures (larger than a cell here) reach into it.
TEST_F(Inspection, AClickLeavesTheBackBufferAsAWholeRedrawWouldCompose) {
    useSpritesLargerThanACell();
    ASSERT_FALSE(HasFatalFailure());
    world->Territory[0][0].Kind = Cannabis;
    world->Territory[19][19].Kind = Poop;
    world->Territory[5][6].Kind = Cannabis;
    world->Territory[5][7].Kind = Poop;
    placeHero(3, 5, Nerd).Facing = 1;
    placeHero(4, 6, Gopnik).Facing = 2;
    placePlayer(6, 6);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->RedrawAll();
    const struct {
        int column, row;
    } clicks[] = {{5, 7}, {5, 6}, {4, 6}, {5, 7}, {3, 5}, {0, 0}, {19, 19}, {6, 6}, {5, 6}};
    for (const auto& [column, row] : clicks) {
        leftClickCell(column, row);
        const QImage clicked = form->DrawBox->canvas().copy();
        form->RedrawAll();
        EXPECT_EQ(clicked, form->DrawBox->canvas()) << column << ", " << row;
    }
}

// A frame that failed for want of the player's picture leaves the back buffer without him: the
// next frame composes all of it again, not only the cells it changes.
TEST_F(Inspection, AfterAFrameWithoutThePlayersPictureTheNextComposesAll) {
    world->Territory[3][4].Kind = Cannabis;
    world->Territory[9][12].Kind = Cannabis;
    placePlayer(6, 6);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->RedrawAll();
    const QString hero = QStringLiteral("hero%1.bmp").arg(form->HeroFrame);
    const QByteArray picture = [&] {
        QFile file(data.path(hero));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    data.remove(hero);
    form->guarded([&] { form->RedrawAll(); }); // as the clock's tick redraws
    EXPECT_EQ(dialogs.exceptions.size(), 1);
    data.writeFile(hero, picture);
    leftClickCell(9, 12);
    const QImage clicked = form->DrawBox->canvas().copy();
    form->RedrawAll();
    EXPECT_EQ(clicked, form->DrawBox->canvas());
}

TEST_F(Inspection, AMissingObjectPictureKeepsTheOldOneAndWhatWasDoneBefore) {
    world->Territory[3][3].Kind = Cannabis;
    leftClickCell(3, 3);
    data.remove("stena.bmp");
    world->Territory[5][5].Kind = Wall;
    // With the frame already set, the click counts as the second one on this object and opens
    // Panel5. The picture fails after that but before the frame is switched, so Selected stays 1.
    world->Territory[5][5].Selected = 1;
    leftClickCell(5, 5);
    EXPECT_EQ(form->Label5->text(), "Стена");
    EXPECT_TRUE(form->Panel5->isVisible()); // shown before the picture failed
    EXPECT_EQ(shown(form->Photo_Terr), cannabisColour);
    EXPECT_EQ(world->Territory[5][5].Selected, 1);
    EXPECT_EQ(dialogs.exceptions.size(), 1);
}

TEST_F(Inspection, TheCloseButtonsOnlyHideTheirPanels) {
    placeHero(2, 2, Nerd);
    leftClickCell(2, 2);
    // Opened directly so that both panels are up and each button can be seen to leave the other's
    // panel alone.
    form->Panel5->show();
    form->guarded([&] { form->SpeedButton7Click(); });
    EXPECT_TRUE(form->Panel4->isHidden());
    EXPECT_TRUE(form->Panel5->isVisible());
    form->guarded([&] { form->SpeedButton8Click(); });
    EXPECT_TRUE(form->Panel5->isHidden());
    EXPECT_EQ(world->Heroes[2][2].Selected, 1);
}

TEST_F(Inspection, BeforeAnyLoadAClickFramesTheBlackCellAndShowsItsNumber) {
    // Kind 0 is what cells hold before a map is loaded. Amount is left as it was, which is where
    // the 100 below comes from.
    for (auto& column : world->Territory)
        for (auto& cell : column)
            cell.Kind = 0;
    leftClickCell(4, 4);
    EXPECT_EQ(form->Label6->text(), "100");
    // Kind 0 behaves like an object here and not like ground: the first click sets the frame and
    // the second clears it.
    EXPECT_EQ(world->Territory[4][4].Selected, 1);
    EXPECT_TRUE(form->Panel5->isHidden());
    leftClickCell(4, 4);
    EXPECT_EQ(world->Territory[4][4].Selected, 0);
}

// Each character kind by its name, portrait and voice; a kind outside them is framed with no
// panel, name or voice. A voice file that is not there is still handed to the sound call.
struct KindCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    // A plain integer, so that values outside the character kinds, such as '9' and 7, can be
    // placed too.
    std::int32_t kind;
    const char* title; // empty: no character kind
    const char* face;
    const char* voice;
    bool voiceFile;
};

// Names the case in test names, the same from run to run.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class InspectedKinds : public Inspection, public ::testing::WithParamInterface<KindCase> {};

TEST_P(InspectedKinds, NamePortraitAndVoiceOfTheKind) {
    const KindCase& c = GetParam();
    // None of the pictures from SetUp has this colour, so finding it proves that the case's own
    // file was loaded, even where gop.bmp or botan.bmp is overwritten.
    const QColor faceColour(10, 20, 30);
    if (*c.face)
        data.writeSolidTile(c.face, faceColour, 40);
    if (!c.voiceFile)
        data.remove(c.voice);
    placeHero(6, 6, c.kind);
    leftClickCell(6, 6);
    EXPECT_EQ(form->Chuvak->text(), QString::fromUtf8(c.title));
    EXPECT_EQ(world->Heroes[6][6].Selected, 1);
    // Holds for the cases without a voice file too: a missing voice raises nothing, unlike a
    // missing portrait.
    EXPECT_TRUE(dialogs.exceptions.isEmpty());
    if (*c.title) {
        EXPECT_TRUE(form->Panel4->isVisible());
        EXPECT_EQ(shown(form->Face_Hero), faceColour);
        EXPECT_EQ(sound.played, QStringList{data.path(c.voice)});
        // Confirms that the file was really there or absent, as the case says, when its path was
        // handed over.
        EXPECT_EQ(QFile::exists(data.path(c.voice)), c.voiceFile);
    } else {
        EXPECT_TRUE(form->Panel4->isHidden());
        EXPECT_TRUE(sound.played.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, InspectedKinds,
    ::testing::Values(KindCase{"Gopnik", Gopnik, "Гоп", "gop.bmp", "gop.wav", true},
                      KindCase{"Nerd", Nerd, "Ботаник", "botan.bmp", "botan.wav", true},
                      KindCase{"Neformal", Neformal, "Неформал", "nefor.bmp", "nefor.wav", false},
                      KindCase{"Rapper", Rapper, "Рэпер", "reper.bmp", "reper.wav", false},
                      KindCase{"Teacher", Teacher, "Училка", "uchilka.bmp", "uchilka.wav", false},
                      KindCase{"Junkie", Junkie, "Нарк", "nark.bmp", "nark.wav", false},
                      KindCase{"Dealer", Dealer, "Барыга", "bariga.bmp", "bariga.wav", false},
                      KindCase{"Wanderer", Wanderer, "Странник", "strannik.bmp", "strannik.wav",
                               false},
                      KindCase{"NineChar", '9', "", "", "", false},
                      KindCase{"SevenNumber", 7, "", "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each object by its name and picture; the panel opens at the second click.
struct ObjectCase {
    const char* name;
    std::int32_t kind;
    const char* title;
    const char* picture;
};

// Names the case in test names, the same from run to run.
void PrintTo(const ObjectCase& c, std::ostream* os) {
    *os << c.name;
}

class InspectedObjects : public Inspection, public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(InspectedObjects, NameAndPictureOfTheObject) {
    const ObjectCase& c = GetParam();
    const QColor pictureColour(30, 20, 10);
    // Replaces the picture from SetUp, or adds it where SetUp wrote none, as for krov.bmp.
    data.writeSolidTile(c.picture, pictureColour, 40);
    world->Territory[6][6].Kind = c.kind;
    leftClickCell(6, 6);
    EXPECT_TRUE(form->Panel5->isHidden());
    leftClickCell(6, 6);
    EXPECT_TRUE(form->Panel5->isVisible());
    EXPECT_EQ(form->Label5->text(), QString::fromUtf8(c.title));
    EXPECT_EQ(shown(form->Photo_Terr), pictureColour);
}

// Ground and ShopTile have no row, because a click on them leaves the name as it was.
INSTANTIATE_TEST_SUITE_P(
    Objects, InspectedObjects,
    ::testing::Values(ObjectCase{"Wall", Wall, "Стена", "stena.bmp"},
                      ObjectCase{"Cannabis", Cannabis, "Дикорастущий канабис", "konoplya.bmp"},
                      ObjectCase{"BloodPuddle", BloodPuddle, "Лужа крови", "krov.bmp"},
                      ObjectCase{"Poop", Poop, "Какашки лицеистов", "kaka.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
