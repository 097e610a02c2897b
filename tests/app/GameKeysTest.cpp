// The game's keys: each stands for a mouse action and must give what that action gives, on the
// same cells; the cursor moves and keeps in view as edge scrolling does; the focus follows the
// panels; Escape closes the topmost one.
#include "app/PlayFixture.h"

#include <QTest>
#include <functional>

using namespace bf;
using bf::test::PlayTest;

namespace {

// What a player can see or hear after an action, to compare a key's result with a click's.
struct Outcome {
    // The defaulted comparison covers each field, so a field added here is compared at once, but
    // outcomeOf has to fill it. The keyboard cursor is left out, as the window played with the
    // mouse never moves one.
    int playerX, playerY, heroFrame, viewX, viewY, markX, markY, selX, selY;
    QList<bool> shown; // the panels and action lists
    QStringList texts; // the panels' texts and the lists' entries
    QStringList messages, sounds;
    bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by the argument's namespace and prints it in place of the struct's raw
// bytes.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "player " << o.playerX << "," << o.playerY << " view " << o.viewX << "," << o.viewY
        << " sel " << o.selX << "," << o.selY << " texts " << o.texts.join(u'|').toStdString()
        << " messages " << o.messages.join(u'|').toStdString() << " sounds " << o.sounds.size();
}

// Fills Outcome by position. The first nine values are all ints, so two of them swapped would
// still compile; keep the order of the fields.
Outcome outcomeOf(TForm1& f, const test::ScriptedDialogs& dialogs,
                  const test::RecordingSound& sound) {
    // Joins a list's entries into one string, so a difference in their number, order or wording
    // shows as a different text.
    auto entries = [](const QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts.join(u',');
    };
    return {f.Player.X,
            f.Player.Y,
            f.HeroFrame,
            f.ViewX,
            f.ViewY,
            f.MarkX,
            f.MarkY,
            f.SelX,
            f.SelY,
            {f.Panel4->isVisible(), f.Panel5->isVisible(), f.Info_Panel->isVisible(),
             f.Magazin->isVisible(), f.ListBox1->isVisible(), f.ListBox2->isVisible(),
             f.Buy_Panel->isVisible()},
            {f.Label5->text(), f.Label6->text(), f.Chuvak->text(), f.Money->text(),
             f.Health->text(), f.Game_Info->toPlainText(), entries(f.ListBox1),
             entries(f.ListBox2)},
            dialogs.messages,
            sound.played};
}

// A second window on the same data folder, played with the mouse beside the one played with
// keys.
struct MouseTwin {
    // Takes the same steps as the test does for its own form, so both windows start alike: the
    // form is created, the menu panel hidden and the game view shown without a load. The form is
    // declared last and so destroyed first, before the world, dialogs, sound, pacer and clock it
    // was given.
    explicit MouseTwin(const QString& dataDir) {
        form = std::make_unique<TForm1>(*world, FormSeams{dialogs, sound, dataDir, &pacer, &clock});
        form->guarded([&] { form->FormCreate(); });
        form->show();
        form->Panel1->hide();
        form->Panel2->show();
    }
    std::unique_ptr<World> world = test::groundWorld();
    test::ScriptedDialogs dialogs;
    test::RecordingSound sound;
    test::NoPacing pacer;
    test::ManualFrameClock clock;
    std::unique_ptr<TForm1> form;
};

class GameKeysTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        for (const char* picture : {"stena.bmp", "konoplya.bmp", "kaka.bmp", "gop.bmp", "nark.bmp"})
            data.writeSolidTile(picture, QColor(90, 90, 90), 40);
        for (const char* voice : {"gop.wav", "nark.wav"})
            data.writeFile(voice, "RIFF");
        // The twin reads the same folder, so one set of pictures, voices and menu lines serves
        // both windows.
        writeMenu(QStringLiteral("menu1.txt"), QStringLiteral("Пиздить\r\nПокупать\r\n"));
        writeMenu(QStringLiteral("menu_t1.txt"), QStringLiteral("Покурить\r\n"));
    }
    // Sends the key where a real one would go. A window's focusWidget() is remembered even while
    // the window is inactive, so these tests need no activation; with no such widget the form
    // itself gets the key.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = form->focusWidget() ? form->focusWidget() : form.get();
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }
    // Call it after the player is placed: it puts the cursor on his cell, and the focus on the
    // map.
    void loaded() {
        form->guarded([&] { form->keys().worldLoaded(); });
    }
    // Arrows from where the cursor is to the cell (x, y).
    void cursorTo(int x, int y) {
        // The map must have the focus and the target must lie on it, from 0 to 99. The cursor
        // stops at the edge, so a target of 120 would keep this loop pressing Right at 99 for
        // ever. The view scrolls along as a side effect.
        while (form->keys().cursorX() != x)
            press(form->keys().cursorX() < x ? Qt::Key_Right : Qt::Key_Left);
        while (form->keys().cursorY() != y)
            press(form->keys().cursorY() < y ? Qt::Key_Down : Qt::Key_Up);
    }
};

struct Case {
    const char* what;
    // Run on both worlds, the test's and the twin's, so it must give the same result each time.
    std::function<void(World&)> make;
    int x, y;        // the cell the key and the click act on
    QList<int> keys; // pressed in turn on the map; each is one click of the twin
};

TEST_F(GameKeysTest, EveryMapKeyGivesWhatTheClickOnTheCursorCellGives) {
    // Return stands for a right click and Space for a left one. Cases with two keys compare the
    // second action on the state the first one left.
    const Case cases[] = {
        {"a wall", [](World& w) { w.Territory[12][10].Kind = Wall; }, 12, 10, {Qt::Key_Return}},
        {"inspect a wall",
         [](World& w) { w.Territory[12][10].Kind = Wall; },
         12,
         10,
         {Qt::Key_Space}},
        {"an object, twice: its picture",
         [](World& w) {
             w.Territory[7][3].Kind = Poop;
             w.Territory[7][3].Amount = 4;
         },
         7,
         3,
         {Qt::Key_Space, Qt::Key_Space}},
        {"walk onto cannabis",
         [](World& w) { w.Territory[9][14].Kind = Cannabis; },
         9,
         14,
         {Qt::Key_Return}},
        {"a character",
         [](World& w) {
             w.Heroes[2][0].Kind = Junkie;
             w.Heroes[2][0].Health = 33;
         },
         2,
         0,
         {Qt::Key_Space}},
        {"walk to a gopnik",
         [](World& w) { w.Heroes[15][10].Kind = Gopnik; },
         15,
         10,
         {Qt::Key_Return}},
        {"the shop",
         [](World& w) { w.Territory[10][13].Kind = ShopTile; },
         10,
         13,
         {Qt::Key_Return}},
        {"the player's own cell", [](World&) {}, 10, 10, {Qt::Key_Space, Qt::Key_Return}},
        {"the view's far corner", [](World&) {}, 19, 19, {Qt::Key_Return}},
        {"the map's corner, the view scrolled", [](World&) {}, 0, 0, {Qt::Key_Return}},
        {"past the view's right edge",
         [](World& w) { w.Territory[23][10].Kind = Wall; },
         23,
         10,
         {Qt::Key_Return, Qt::Key_Space}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world and window for each case keep one case's walk, selection or open panels out
        // of the next.
        world = test::groundWorld();
        form = makeForm();
        form->guarded([&] { form->FormCreate(); });
        form->show();
        form->Panel1->hide();
        form->Panel2->show();
        MouseTwin twin(data.dataDir());
        for (World* w : {world.get(), twin.world.get()}) {
            w->Player.X = w->Player.Y = 10;
            c.make(*w);
        }
        // The dialogs and the sound belong to the fixture and outlive the form, while the twin's
        // are new. Entries left from the case before would make the outcomes differ.
        dialogs.messages.clear();
        sound.played.clear();
        // The view starts off the origin so that a scroll to the corner shows.
        form->ViewX = twin.form->ViewX = c.x == 0 ? 5 : 0;
        form->ViewY = twin.form->ViewY = c.y == 0 ? 5 : 0;
        loaded();
        ASSERT_EQ(form->focusWidget(), form->PaintBox1);
        cursorTo(c.x, c.y);
        // The twin's view goes where the cursor took it, as a pointer in the edge band would.
        twin.form->ViewX = form->ViewX;
        // View and mark are part of the outcome, so the twin has to start from the values the
        // cursor's way here produced; otherwise the comparison would report the scrolling and not
        // the key.
        twin.form->ViewY = form->ViewY;
        twin.form->MarkX = form->MarkX;
        twin.form->MarkY = form->MarkY;
        for (int key : c.keys) {
            // Worked out anew for each key, in case the action before it moved the twin's view.
            // For x 23 the cursor has scrolled ViewX to 4, so px is (23 - 4) * 30 + 15 = 585, the
            // middle of the last column in sight.
            const int px = (c.x - twin.form->ViewX) * 30 + 15;
            const int py = (c.y - twin.form->ViewY) * 30 + 15;
            // The key before may have opened a panel that took the focus; the next one would then
            // press that panel's button instead of acting on the map.
            form->PaintBox1->setFocus();
            press(key);
            twin.form->guarded([&] {
                // The handler is called directly, so no pointer movement comes into play and only
                // the click itself is compared.
                twin.form->PaintBox1MouseDown(
                    key == Qt::Key_Space ? TMouseButton::mbLeft : TMouseButton::mbRight, 0, px, py);
            });
            // Compared after each key, so a difference that a later key would cover up is still
            // seen.
            EXPECT_EQ(outcomeOf(*form, dialogs, sound),
                      outcomeOf(*twin.form, twin.dialogs, twin.sound));
        }
    }
}

TEST_F(GameKeysTest, TheCursorMovesOneCellAndKeepsInViewWithoutPassingTheMap) {
    struct Move {
        int key, x, y, viewX, viewY;
    };
    placePlayer(1, 18);
    loaded();
    // Each row starts where the one before it ended. With 20 cells in sight the view moves only as
    // far as it must: row 20 needs ViewY 20 - 19 = 1, and End at column 99 needs ViewX 80. Page
    // Down and Page Up go to the map's last and first row, not by a screenful: from 20 to 99, then
    // from 99 to 0.
    const Move moves[] = {
        {Qt::Key_Left, 0, 18, 0, 0},        {Qt::Key_Left, 0, 18, 0, 0}, // no step past the map
        {Qt::Key_Down, 0, 19, 0, 0},        {Qt::Key_Down, 0, 20, 0, 1}, // the view follows a cell
        {Qt::Key_End, 99, 20, 80, 1},       {Qt::Key_Right, 99, 20, 80, 1},
        {Qt::Key_PageDown, 99, 99, 80, 80}, {Qt::Key_Down, 99, 99, 80, 80},
        {Qt::Key_Home, 0, 99, 0, 80},       {Qt::Key_PageUp, 0, 0, 0, 0},
        {Qt::Key_Right, 1, 0, 0, 0},
    };
    for (const Move& m : moves) {
        press(m.key);
        EXPECT_EQ(form->keys().cursorX(), m.x) << m.key;
        EXPECT_EQ(form->keys().cursorY(), m.y) << m.key;
        // At the map's edge the view must stay as well as the cursor, which the repeated Left,
        // Right and Down rows check.
        EXPECT_EQ(form->ViewX, m.viewX) << m.key;
        EXPECT_EQ(form->ViewY, m.viewY) << m.key;
    }
}

TEST_F(GameKeysTest, TheCursorStartsOnThePlayerHiddenAndTheMouseHidesItAgain) {
    placePlayer(4, 6);
    loaded();
    EXPECT_EQ(form->keys().cursorX(), 4);
    EXPECT_EQ(form->keys().cursorY(), 6);
    EXPECT_FALSE(form->keys().cursorShown());
    // Taken before the first key, as the look of cell (5, 6) without a frame; the later checks
    // compare with it.
    const QColor before = form->PaintBox1->grab().toImage().pixelColor(5 * 30 + 1, 6 * 30 + 1);
    press(Qt::Key_Right);
    ASSERT_TRUE(form->keys().cursorShown());
    // One step right of the player at (4, 6): 5 * 30 = 150 and 6 * 30 = 180.
    EXPECT_EQ(form->keys().cursorFrame(), QRect(150, 180, 30, 30));
    const QImage framed = form->PaintBox1->grab().toImage();
    // The frame has a black line outside and a yellow one within, one pixel further in.
    EXPECT_EQ(framed.pixelColor(5 * 30 + 1, 6 * 30 + 1), QColor(Qt::black));
    EXPECT_EQ(framed.pixelColor(5 * 30 + 2, 6 * 30 + 15), QColor(255, 255, 0));
    EXPECT_EQ(screenPixel(5 * 30 + 1, 6 * 30 + 1), before); // never on the canvas

    // Two moves a pixel apart, so that at least one changes the pointer's position wherever it was
    // before.
    QTest::mouseMove(form->PaintBox1, QPoint(300, 300));
    QTest::mouseMove(form->PaintBox1, QPoint(301, 300));
    EXPECT_FALSE(form->keys().cursorShown());
    EXPECT_EQ(form->PaintBox1->grab().toImage().pixelColor(5 * 30 + 1, 6 * 30 + 1), before);
    // Hiding the cursor does not lose its place: the next key moves on from row 6 and shows it
    // again at once.
    press(Qt::Key_Down);
    EXPECT_TRUE(form->keys().cursorShown());
    EXPECT_EQ(form->keys().cursorY(), 7);
}

TEST_F(GameKeysTest, TheFocusGoesIntoEachPanelOpenedAndBackToTheMap) {
    struct Panel {
        QWidget* panel;
        QWidget* first;
    };
    loaded();
    EXPECT_EQ(form->focusWidget(), form->PaintBox1);
    // An action list is its own first control, having no panel around it.
    const Panel panels[] = {{form->Panel4, form->SpeedButton7}, {form->Info_Panel, form->Game_Info},
                            {form->Panel5, form->SpeedButton8}, {form->Magazin, form->ListBox4},
                            {form->Buy_Panel, form->ListBox3},  {form->Panel1, form->Button1},
                            {form->ListBox1, form->ListBox1},   {form->ListBox2, form->ListBox2}};
    for (const Panel& p : panels) {
        // Only the panel's visibility changes here, so showing and hiding must themselves move the
        // focus.
        p.panel->show();
        EXPECT_EQ(form->focusWidget(), p.first) << p.first->objectName().toStdString();
        p.panel->hide();
        EXPECT_EQ(form->focusWidget(), form->PaintBox1);
    }
    // Under a panel still open, the focus returns into that panel.
    form->Magazin->show();
    // Panel4 opens over the shop. Closing it must give the focus to the shop's first control, as
    // the map lies under a panel still open.
    form->Panel4->show();
    form->Panel4->hide();
    EXPECT_EQ(form->focusWidget(), form->ListBox4);
}

TEST_F(GameKeysTest, ANewMessageInTheOpenInformationPanelTakesTheFocusAgain) {
    loaded();
    // Opens the panel, and with it moves the focus. The second message finds the panel already
    // visible, so its opening cannot be what brings the focus back.
    form->ShowInfo(QStringLiteral("первое"));
    form->PaintBox1->setFocus(); // Tab took the player back to the map
    form->ShowInfo(QStringLiteral("второе"));
    EXPECT_EQ(form->focusWidget(), form->Game_Info);
}

TEST_F(GameKeysTest, EscapeClosesTheTopmostPanelAsItsButtonAndOpensTheMenuOnTheBareMap) {
    loaded();
    // Listed from the lowest to the topmost; the loop below walks it backwards, so Panel4 has to
    // close first and Buy_Panel last.
    const QList<QWidget*> stacked = {form->Buy_Panel, form->Magazin, form->Panel5, form->Info_Panel,
                                     form->Panel4};
    for (QWidget* panel : stacked)
        panel->show();
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
        press(Qt::Key_Escape);
        EXPECT_TRUE((*it)->isHidden());
        // One press closes one panel: those further down must still be open.
        for (auto below = it + 1; below != stacked.rend(); ++below)
            EXPECT_TRUE((*below)->isVisible());
    }
    EXPECT_EQ(form->focusWidget(), form->PaintBox1);
    // Started by hand, so that the menu can be seen to stop the clock and the return to start it
    // again.
    form->Timer1->setEnabled(true);
    press(Qt::Key_Escape); // "Меню"
    EXPECT_TRUE(form->Panel1->isVisible());
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_EQ(form->focusWidget(), form->Button1);
    press(Qt::Key_Escape); // "Вернуться к игре"
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_TRUE(form->Timer1->enabled());
    press(Qt::Key_F10);
    EXPECT_TRUE(form->Panel1->isVisible());
}

TEST_F(GameKeysTest, AfterALoadTheMapHasTheFocusAndNotTheHiddenLoadButton) {
    // The state before a load: the menu is open over a hidden game view, with the focus on the
    // load button.
    form->Panel2->hide();
    form->Panel1->show();
    form->Button1->setFocus();
    press(Qt::Key_Space); // "Загрузить карту", both dialogs cancelled: the game view opens
    ASSERT_TRUE(form->Panel1->isHidden());
    EXPECT_EQ(form->focusWidget(), form->PaintBox1);
    // If the hidden button kept the focus, the next Space would press it again and this count
    // would grow.
    const qsizetype asked = dialogs.dialogTitles.size();
    press(Qt::Key_Space); // inspects the cursor's cell, opens no dialog again
    EXPECT_EQ(dialogs.dialogTitles.size(), asked);
}

TEST_F(GameKeysTest, BeforeALoadEscapeLeavesTheMenuWhoseReturnIsDisabled) {
    form->Panel2->hide();
    form->Panel1->show();
    // Escape and F10 leave the menu by way of its return button, so with that disabled neither may
    // close it.
    form->SpeedButton4->setEnabled(false);
    form->Button1->setFocus();
    press(Qt::Key_Escape);
    press(Qt::Key_F10);
    EXPECT_TRUE(form->Panel1->isVisible());
}

TEST_F(GameKeysTest, ControlKeysPressTheMenuButtonsOnlyWhereTheyCanBePressed) {
    loaded();
    press(Qt::Key_O, Qt::ControlModifier); // the menu is closed: nothing is asked
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.dialogTitles.isEmpty());
    press(Qt::Key_Escape);
    press(Qt::Key_O, Qt::ControlModifier);
    // Guards the constLast() below, which must not be called on an empty list.
    ASSERT_FALSE(dialogs.dialogTitles.isEmpty());
    EXPECT_TRUE(dialogs.dialogTitles.constLast().startsWith("open:"));
    press(Qt::Key_Escape); // a load, even one cancelled, closes the menu
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.dialogTitles.constLast().startsWith("save:"));
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(GameKeysTest, ReturnAndSpacePressTheFocusedButtonAndReturnActsOnTheList) {
    loaded();
    // Opening the panel puts the focus on its close button, so the key needs no setFocus() first.
    form->Panel4->show();
    press(Qt::Key_Return);
    EXPECT_TRUE(form->Panel4->isHidden());
    form->Panel5->show();
    press(Qt::Key_Space);
    EXPECT_TRUE(form->Panel5->isHidden());

    form->ListBox2->addItems({"Что-то ещё", "Покурить"});
    form->ListBox2->show();
    ASSERT_EQ(form->focusWidget(), form->ListBox2);
    // The second row is chosen so that acting on the first entry instead of the current one would
    // fail.
    form->ListBox2->setCurrentRow(1);
    press(Qt::Key_Return); // as its double click: acts, tells, hides the list
    EXPECT_TRUE(form->ListBox2->isHidden());
    EXPECT_TRUE(form->Info_Panel->isVisible());
    // The list hides and the message opens within one key press; the focus must end in the message
    // and not go back to the map.
    EXPECT_EQ(form->focusWidget(), form->Game_Info);
}

TEST_F(GameKeysTest, TheInformationTextIsReadAndCopiedButNotChanged) {
    form->ShowInfo(QStringLiteral("Ты проиграл по полной беспезды"));
    ASSERT_EQ(form->focusWidget(), form->Game_Info);
    QTest::keyClicks(form->Game_Info, "abc");
    press(Qt::Key_Delete);
    press(Qt::Key_Backspace);
    EXPECT_EQ(form->Game_Info->toPlainText(), "Ты проиграл по полной беспезды");
    // The message is a single line, which matters here: selectedText() gives line breaks as
    // U+2029, so a longer text would not compare equal.
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form->Game_Info->textCursor().selectedText(), "Ты проиграл по полной беспезды");
    // Qt's read-only setting alone allows selection by mouse only, so the keyboard's flag is
    // checked by itself.
    EXPECT_TRUE(form->Game_Info->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

TEST_F(GameKeysTest, F1ShowsTheKeysInABox) {
    loaded();
    press(Qt::Key_F1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    // Only one entry is looked for, so the rest of the help text can change without touching this
    // test.
    EXPECT_TRUE(dialogs.messages[0].contains("Enter: идти к рамке"));
}

} // namespace
