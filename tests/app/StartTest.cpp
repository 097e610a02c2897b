// Start of the program: the view's start values, the layout's initial state and a missing
// tile at start.
#include "support/FormFixture.h"

#include <QDir>

using namespace bf;
using bf::test::FormTest;

// Each test begins with a form the fixture has already created, so the bodies mostly read state
// instead of building it. The Start tests use complete data: they check world, view, widgets,
// timers and icon, then drive resizing, the info panel and the exit button. Two further fixtures
// delete one bitmap in prepareData, which takes effect before the form loads its pictures, and
// their tests read how far loading got. Exceptions raised while loading end up in
// dialogs.exceptions rather than reaching the test.
class Start : public FormTest {};

TEST_F(Start, FormCreateSetsThePlayerAndTheView) {
    const Hero& p = world->Player;
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
    EXPECT_EQ(p.Money, 10);
    EXPECT_EQ(p.Health, 100);
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(p.Authority[g], 10) << g;
    EXPECT_EQ(p.Authority[6], 0);
    EXPECT_EQ(p.Authority[7], 0);
    EXPECT_EQ(p.Power, 1);
    EXPECT_EQ(p.PoopStock, 0);
    EXPECT_EQ(p.Weapon, 0);
    EXPECT_EQ(p.Kind, 0);
    EXPECT_EQ(form->ViewX, 0);
    EXPECT_EQ(form->ViewY, 0);
    EXPECT_EQ(form->MarkX, 0);
    EXPECT_EQ(form->MarkY, 0);
    EXPECT_EQ(form->SelX, 0);
    EXPECT_EQ(form->SelY, 0);
    EXPECT_EQ(form->HeroFrame, 1);
    EXPECT_EQ(form->StepDelay, 0);
    EXPECT_EQ(form->DataDir, data.dataDir());
    EXPECT_TRUE(dialogs.exceptions.isEmpty());
    // Tiles must be opaque and sprites transparent once loading has completed; a load that breaks
    // off leaves the sprites opaque.
    for (const auto& t : form->Textures)
        EXPECT_TRUE(t && !t->empty() && !t->transparent());
    for (const auto& s : form->Sprites)
        EXPECT_TRUE(s && !s->empty() && s->transparent());
}

TEST_F(Start, LayoutStartsWithTheGameMenuUpAndEverythingElseHidden) {
    EXPECT_FALSE(form->Panel1->isHidden());
    // The element type is spelled out because the pointers have different widget classes, from
    // which a braced list can't deduce one type. isHidden() reads a widget's own hidden state, so
    // a hidden parent doesn't affect the result.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             form->Panel2, form->Panel4, form->Panel5, form->Info_Panel, form->Buy_Panel,
             form->Magazin, form->ListBox1, form->ListBox2, form->DrawBox})
        EXPECT_TRUE(hidden->isHidden()) << hidden->metaObject()->className();
    EXPECT_TRUE(form->Button1->isEnabled());
    EXPECT_TRUE(form->Button7->isEnabled());
    EXPECT_TRUE(form->Button2->isEnabled());
    EXPECT_TRUE(form->SpeedButton2->isEnabled()); // "Опции"
    EXPECT_FALSE(form->SpeedButton3->isEnabled()); // "Редактор карт": no editor in the fixture
    EXPECT_FALSE(form->SpeedButton4->isEnabled());
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_FALSE(form->Timer2->enabled());
    EXPECT_EQ(form->Timer1->interval(), 1000);
    EXPECT_EQ(form->Timer2->interval(), 500);
    EXPECT_EQ(form->Timer1->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(form->Timer2->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(dynamic_cast<Memo*>(form->Game_Info)); // whose pastes are safe
    EXPECT_TRUE(dynamic_cast<Memo*>(form->Memo1));
    EXPECT_EQ(form->Button1->text(), "Загрузить карту");
    EXPECT_EQ(form->SpeedButton4->text(), "Вернуться к игре");
    EXPECT_EQ(form->Game_Info->toPlainText(), "Game_Info");
    EXPECT_EQ(form->ProgressBar1->value(), 0);
    EXPECT_EQ(form->ListBox5->count(), 9);
}

TEST_F(Start, LaterPanelsLieAboveEarlierOnes) {
    // Bottom to top: Panel2, Buy_Panel, Panel1, Magazin, Panel5, Info_Panel, Panel4.
    const QWidgetList order = {form->Panel2, form->Buy_Panel,  form->Panel1, form->Magazin,
                               form->Panel5, form->Info_Panel, form->Panel4};
    QWidgetList stacked;
    // Qt keeps child widgets in stacking order, bottom first, and raise() moves one to the end.
    // Filtering the children therefore gives the panels' real order, whatever other children lie
    // between them.
    for (QObject* child : form->children())
        if (order.contains(child))
            stacked << static_cast<QWidget*>(child);
    EXPECT_EQ(stacked, order);
}

TEST_F(Start, SidePanelKeepsToTheRightEdgeAtFullHeight) {
    form->resize(1280, 700);
    // The panel's left edge is 1280 - 185 = 1095, while the map view stays 600 by 600 whatever the
    // window's size.
    EXPECT_EQ(form->Panel2->geometry(), QRect(1280 - 185, 0, 185, 700));
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(0, 0, 600, 600));
}

TEST_F(Start, FirstFrameIsNotSeenAndTheMapViewShowsTheFormColour) {
    EXPECT_EQ(screenPixel(15, 15), clr::clBackground);
    EXPECT_EQ(backBufferPixel(100, 100), QColor(Qt::white));
}

TEST_F(Start, ShowInfoShowsThePanelWithOnlyTheLastText) {
    form->ShowInfo("первое");
    form->ShowInfo("второе");
    EXPECT_FALSE(form->Info_Panel->isHidden());
    EXPECT_EQ(form->Game_Info->toPlainText(), "второе");
    // Closing hides the panel but keeps its text.
    form->SpeedButton9Click();
    EXPECT_TRUE(form->Info_Panel->isHidden());
    EXPECT_EQ(form->Game_Info->toPlainText(), "второе");
}

TEST_F(Start, ExitClosesTheWindowAndFreesTheTiles) {
    form->Button2->click();
    EXPECT_FALSE(form->isVisible());
    for (const auto& t : form->Textures)
        EXPECT_FALSE(t);
    for (const auto& s : form->Sprites)
        EXPECT_FALSE(s);
}

class StartWithoutTexture3 : public FormTest {
    void prepareData() override { data.remove("texture3.bmp"); }
};

TEST_F(StartWithoutTexture3, StopsLoadingAtTheMissingFileAndReportsItOnce) {
    // An assertion, since the next check indexes the first entry and must not run on an empty
    // list.
    ASSERT_EQ(dialogs.exceptions.size(), 1);
    EXPECT_EQ(dialogs.exceptions[0],
              "Cannot open file " + QDir::toNativeSeparators(data.path("texture3.bmp")));
    EXPECT_TRUE(form->Textures[0] && !form->Textures[0]->empty());
    EXPECT_TRUE(form->Textures[1] && !form->Textures[1]->empty());
    // Three states tell how far loading got: a filled picture, an empty object whose file failed
    // to open, and a null pointer for a slot not reached. texture3.bmp belongs to index 2.
    EXPECT_TRUE(form->Textures[2] && form->Textures[2]->empty());
    for (int k = 3; k < 6; ++k)
        EXPECT_FALSE(form->Textures[k]);
    for (const auto& s : form->Sprites)
        EXPECT_FALSE(s);
}

class StartWithoutSprite41 : public FormTest {
    void prepareData() override { data.remove("chuvak41.bmp"); }
};

TEST_F(StartWithoutSprite41, EarlierSpritesStayOpaqueAndLaterOnesUnloaded) {
    ASSERT_EQ(dialogs.exceptions.size(), 1);
    // Transparency comes after the loading of all sprites, so the nine read before the failure are
    // filled yet still opaque.
    for (int k = 0; k <= 8; ++k)
        EXPECT_TRUE(form->Sprites[k] && !form->Sprites[k]->empty() &&
                    !form->Sprites[k]->transparent())
            << k;
    EXPECT_TRUE(form->Sprites[9] && form->Sprites[9]->empty());
    for (int k = 10; k < 16; ++k)
        EXPECT_FALSE(form->Sprites[k]);
}

TEST_F(Start, TheWindowHasTheGamesIconInBothSizesOfTheDesktopEntry) {
    const QIcon icon = form->windowIcon();
    for (int size : {64, 128}) {
        // arg() replaces both %1 markers, giving for example 64x64 as the folder.
        const QImage expected(
            QStringLiteral(BF_SOURCE_DIR "/dist/icons/%1x%1/brakkenfold.png").arg(size));
        ASSERT_FALSE(expected.isNull()) << size;
        // The explicit ratio of 1.0 keeps the pixmap at size by size pixels on a high-density
        // screen too.
        const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
        // Images of different pixel formats compare unequal, so both sides are converted to one
        // format first.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                  expected.convertToFormat(QImage::Format_ARGB32))
            << size;
    }
}
