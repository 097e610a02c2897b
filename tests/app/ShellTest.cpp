// The shell around the game: Russian dialogs and boxes with the designed titles, a command line
// that changes nothing, the automatic scroll bars of the form and the designed tab orders.
#include "support/FormFixture.h"

#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

using namespace bf;
using bf::test::FormTest;

namespace {

// Ampersands only mark keyboard shortcuts and are dropped so that texts compare as the user sees
// them. Buttons at any depth are found, as long as they are Qt widgets inside the dialog.
QStringList buttonTexts(const QWidget* dialog) {
    QStringList texts;
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        texts << button->text().remove(u'&');
    return texts;
}

QStringList labelTexts(const QWidget* dialog) {
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts << label->text().remove(u'&');
    return texts;
}

} // namespace

// The dialogs are built but not run, so no user is needed. The overwrite question appears only
// while a save dialog is in use, so its translation is looked up directly.
TEST(Dialogs, OpenAndSaveDialogsAndTheOverwriteQuestionAreRussian) {
    const auto open = makeFileDialog(nullptr, TForm1::OpenDialog1Title(), QFileDialog::AcceptOpen);
    EXPECT_TRUE(buttonTexts(open.get()).contains("Открыть"))
        << buttonTexts(open.get()).join('|').toStdString();
    EXPECT_TRUE(buttonTexts(open.get()).contains("Отмена"))
        << buttonTexts(open.get()).join('|').toStdString();
    EXPECT_TRUE(labelTexts(open.get()).contains("Имя файла:"))
        << labelTexts(open.get()).join('|').toStdString();
    const auto save = makeFileDialog(nullptr, TForm1::SaveDialog1Title(), QFileDialog::AcceptSave);
    EXPECT_TRUE(buttonTexts(save.get()).contains("Сохранить"))
        << buttonTexts(save.get()).join('|').toStdString();
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
    // The source text is the lookup key and must match Qt's letter for letter, line break
    // included; for an unknown key tr gives the English text back and the comparison fails.
    EXPECT_EQ(QFileDialog::tr("%1 already exists.\nDo you want to replace it?"),
              "%1 уже существует.\nЗаменить его?");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
}

TEST(Dialogs, MessageBoxesAreTitledWithTheProgramsName) {
    for (auto icon : {QMessageBox::NoIcon, QMessageBox::Critical}) {
        const auto box = makeMessageBox(nullptr, icon, "текст");
        EXPECT_EQ(box->windowTitle(), "brakkenfold");
        EXPECT_EQ(buttonTexts(box.get()), QStringList{"OK"}); // Russian keeps the Latin "OK"
    }
}

TEST(Dialogs, EachFileDialogCarriesItsOwnTitleAlone) {
    for (const QString& title : {TForm1::OpenDialog1Title(), TForm1::OpenDialog2Title(),
                                 TForm1::SaveDialog1Title(), TForm1::SaveDialog2Title()}) {
        // The open mode is used for the save titles as well, since only the window title is
        // compared.
        const auto dialog = makeFileDialog(nullptr, title, QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->windowTitle(), title);
    }
    // Qt appends a display name, when one is set, to every window title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
}

class Shell : public FormTest {
protected:
    // Only direct children are searched, since list boxes and memos own scroll bars too. The
    // callers use the result without a null check, so the form must have both bars even while they
    // are hidden.
    QScrollBar* bar(Qt::Orientation orientation) const {
        for (QScrollBar* b : form->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (b->orientation() == orientation)
                return b;
        return nullptr;
    }
    // isHidden looks at the bar's own flag; isVisible would also depend on whether its parents are
    // on screen.
    bool barShown(Qt::Orientation orientation) const { return !bar(orientation)->isHidden(); }
};

TEST_F(Shell, TheGameMenuAndTheSaveDialogsAskForTheirFilesByName) {
    // No answers are queued, so both open dialogs end without a file; the heroes dialog is still
    // asked for after the territory's.
    form->Button1Click();
    form->SpeedButton1Click();
    dialogs.fileAnswers << data.path("t.txt"); // the heroes cancelled: nothing is written
    form->Button7Click();
    EXPECT_EQ(dialogs.dialogTitles,
              (QStringList{"open:Открыть карту территории", "open:Открыть карту героев",
                           "save:Сохранить карту территории", "save:Сохранить карту героев"}));
    EXPECT_EQ(form->windowTitle(), "Form1");
}

TEST_F(Shell, QtOptionsOnTheCommandLineChangeNothing) {
    // This program was started with -reverse -style windows.
    EXPECT_EQ(QCoreApplication::arguments().size(), 1);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(form->isRightToLeft());
    EXPECT_NE(form->style()->name(), "windows");
    // 580 is less than the map's 600 rows of pixels, so the vertical bar is shown and its side can
    // be checked.
    form->resize(800, 580);
    const QScrollBar* vertical = bar(Qt::Vertical);
    // QRect::right is left + width - 1, hence 799 in a window 800 wide.
    EXPECT_EQ(vertical->geometry().right(), 799); // on the right, not mirrored to the left
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(0, 0, 600, 600));
    EXPECT_EQ(form->Button1->mapTo(form.get(), QPoint(0, 0)), QPoint(278, 158));
}

TEST_F(Shell, ScrollBarsShowOnlyWhileTheWindowIsSmallerThanTheControls) {
    struct Case {
        QSize window;
        bool vertical, horizontal;
    };
    // The last two cases show how one bar can call for the other: at 700 wide the horizontal bar
    // is needed and takes some height. From 620 enough is left for the 600 pixel map, from 600 it
    // is not, so the vertical bar appears too.
    for (const Case& c : {Case{{800, 600}, false, false}, Case{{1280, 1024}, false, false},
                          Case{{800, 580}, true, false}, Case{{640, 480}, true, true},
                          Case{{700, 620}, false, true}, Case{{700, 600}, true, true}}) {
        form->resize(c.window);
        EXPECT_EQ(barShown(Qt::Vertical), c.vertical)
            << c.window.width() << "x" << c.window.height();
        EXPECT_EQ(barShown(Qt::Horizontal), c.horizontal)
            << c.window.width() << "x" << c.window.height();
    }
}

TEST_F(Shell, ScrollingMovesTheControlsButNotTheSidePanel) {
    form->Panel2->show();
    form->resize(800, 580);
    // The width depends on the style, so it is measured instead of written down; the side panel,
    // 185 wide, must end where the bar begins.
    const int barWidth = bar(Qt::Vertical)->width();
    EXPECT_EQ(form->Panel2->geometry(), QRect(800 - barWidth - 185, 0, 185, 580));
    // The range is what does not fit: 600 - 580 = 20. At the maximum each scrolled control stands
    // 20 higher, Panel1 at 130 instead of 150.
    bar(Qt::Vertical)->setValue(bar(Qt::Vertical)->maximum());
    EXPECT_EQ(bar(Qt::Vertical)->maximum(), 20);
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(0, -20, 600, 600)); // the bottom row is seen
    EXPECT_EQ(form->Panel1->geometry(), QRect(270, 130, 241, 225));
    EXPECT_EQ(form->Panel4->geometry(), QRect(168, 52, 393, 305)); // hidden panels move too
    EXPECT_EQ(form->Panel2->geometry().top(), 0);
    // The window is tall enough again, so the scroll offset must return to 0 by itself; with the
    // bar gone the side panel moves to 800 - 185 = 615.
    form->resize(800, 600);
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(0, 0, 600, 600));
    EXPECT_EQ(form->Panel1->geometry(), QRect(270, 150, 241, 225));
    EXPECT_EQ(form->Panel2->geometry(), QRect(615, 0, 185, 600));
}

TEST_F(Shell, TabVisitsEachContainerInReadingOrder) {
    // Each container's controls top to bottom and left to right: Panel1, Panel2, Buy_Panel,
    // Panel4, Panel5, Info_Panel, Magazin, then the map; the speed buttons too, by Tab only.
    const QWidgetList reading = {
        form->Button1,      form->Button7,       form->SpeedButton2, form->SpeedButton3,
        form->Button2,      form->SpeedButton4,  form->SpeedButton1, form->ListBox1,
        form->ListBox2,     form->ListBox3,      form->Memo1,        form->SpeedButton5,
        form->SpeedButton6, form->SpeedButton7,  form->SpeedButton8, form->Game_Info,
        form->SpeedButton9, form->ListBox4,      form->ListBox5,     form->ListBox6,
        form->ListBox7,     form->SpeedButton10, form->PaintBox1};
    QWidgetList chain;
    QWidget* w = form->Button1;
    // The focus chain is a ring, so the walk ends on coming back to Button1; the test comes last
    // because the start and the end are the same widget.
    do {
        // Keeps the widgets that accept Tab and lie inside the form; the form itself is in the
        // ring too, but is not its own ancestor. Hidden widgets are counted, unlike with a real
        // Tab press, so all panels are checked at once.
        if ((w->focusPolicy() & Qt::TabFocus) && form->isAncestorOf(w))
            chain << w;
        w = w->nextInFocusChain();
    } while (w != form->Button1);
    EXPECT_EQ(chain, reading);
    // Without this a text field would keep the Tab key for itself and the round would stop there.
    EXPECT_TRUE(form->Game_Info->tabChangesFocus());
    EXPECT_TRUE(form->Memo1->tabChangesFocus());
    EXPECT_FALSE(form->SpeedButton1->focusPolicy() & Qt::ClickFocus); // a click keeps the focus
}

TEST_F(Shell, TheMenuHasTheFocusAtTheStartAndTabGoesDownIt) {
    form->activateWindow();
    // Activation comes from the window system after a delay, and focusWidget gives null until the
    // window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);
    // Here real key presses are sent, each to the widget that should hold the focus, to show that
    // the chain's order is also what the user gets.
    QTest::keyClick(form->Button1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Button7);
    QTest::keyClick(form->Button7, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->SpeedButton2);
}
