// The editor's file dialogs start where the worlds are and propose the names that go together,
// with the map filters; "Играть" (F5) saves what is not saved and starts the game on the pair,
// telling a game that is missing or does not start.
#include "editor_window/EditorWindow.h"
#include "editor_window/MapView.h"
#include "support/FixtureData.h"
#include "support/MapFileBytes.h"
#include "support/Seams.h"
#include "world/WorldNames.h"

#include "EditorWindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

using namespace bf;
using namespace bf::editor;
using namespace bf::editor_window;
using namespace bf::test;
using Start = ScriptedPrograms::Start;

namespace {

// Builds the request a dialog is expected to get, so each comparison checks folder, proposed name
// and filters at once. The folder is cleaned so that two spellings of one path compare equal;
// without a name, the dialog must propose none.
FileRequest at(const QString& folder, const QString& name = {}) {
    return {QDir::cleanPath(folder), name, mapFileFilters()};
}

// A file that cannot be opened reads as an empty array, so callers that index the result need the
// file to be there and long enough.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test scripts the answers in dialogs.fileAnswers, runs an action of the window, then
// compares what dialogs and programs recorded. Answers are taken in the order the dialogs ask,
// territory before heroes, and an empty string stands for a cancelled dialog.
class EditorWorldFiles : public EditorWindowFixture {
protected:
    // The working folder is switched and the sample maps are written before the window starts, so
    // it finds both in place. The launcher gets the scripted programs here, so that playing
    // records a start instead of running a real game.
    void SetUp() override {
        old_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(empty.path())); // a working folder without maps
        data.writeFile("maps/yard-territory.txt", bf::test::territoryBytes());
        data.writeFile("maps/yard-heroes.txt", bf::test::heroesBytes());
        startWindow([this](EditorWindow& window) { window.launcher().setPrograms(programs); });
    }
    // The fixture is taken down first, while the working folder is still the temporary one. The
    // old folder is restored before the members are destroyed, because some systems refuse to
    // remove a directory that is still current.
    void TearDown() override {
        EditorWindowFixture::TearDown();
        QDir::setCurrent(old_);
    }
    QString samples() const { return data.path("maps"); }
    // A full click on cell {3, 3}, which leaves the world with an unsaved change. Tests that read
    // the saved territory look for '1' at this same cell.
    void paintWall() {
        QWidget* port = window->view()->viewport();
        sendMouse(port, QEvent::MouseButtonPress, centreOf({3, 3}), Qt::LeftButton, Qt::LeftButton);
        sendMouse(port, QEvent::MouseButtonRelease, centreOf({3, 3}), Qt::LeftButton, Qt::NoButton);
    }

    QTemporaryDir empty;
    ScriptedPrograms programs;

private:
    QString old_;
};

TEST_F(EditorWorldFiles, OpenStartsWithTheSamplesThenProposesTheMatchingHeroes) {
    dialogs.fileAnswers = {data.path("maps/yard-territory.txt"), QString()};
    window->files().openAsked();
    ASSERT_EQ(dialogs.requests.size(), 2);
    EXPECT_EQ(dialogs.requests[0], at(samples()));
    EXPECT_EQ(dialogs.requests[1], at(samples(), "yard-heroes.txt"));
}

TEST_F(EditorWorldFiles, OpenStartsInTheFolderOfTheLastWorld) {
    const QString territory = scratch.filePath(QStringLiteral("mine-territory.txt"));
    const QString heroes = scratch.filePath(QStringLiteral("mine-heroes.txt"));
    dialogs.fileAnswers = {territory, heroes};
    ASSERT_TRUE(window->files().saveAs());
    // Drops the two requests made by saving, so that index 0 below is the one from opening.
    dialogs.requests.clear();
    window->files().openAsked(); // cancelled
    EXPECT_EQ(dialogs.requests[0], at(scratch.path()));
}

TEST_F(EditorWorldFiles, SaveAsProposesTheCurrentNamesOrTheMatchingOnes) {
    window->files().saveAs(); // a new world, cancelled
    EXPECT_EQ(dialogs.requests[0], at(empty.path()))
        << "a new world: the working folder, never the samples";

    ASSERT_TRUE(window->files().openWorld(data.path("maps/yard-territory.txt"),
                                          data.path("maps/yard-heroes.txt")));
    dialogs.requests.clear();
    const QString copy = scratch.filePath(QStringLiteral("copy-territory.txt"));
    // The territory gets a new name and the heroes dialog is cancelled, so the second request
    // shows what was proposed from the first answer.
    dialogs.fileAnswers = {copy, QString()};
    window->files().saveAs();
    ASSERT_EQ(dialogs.requests.size(), 2);
    EXPECT_EQ(dialogs.requests[0], at(samples(), "yard-territory.txt"));
    EXPECT_EQ(dialogs.requests[1], at(scratch.path(), "copy-heroes.txt"))
        << "the heroes follow the territory's new name";

    dialogs.requests.clear();
    // Picking the world's own territory again brings back its own heroes and folder: the proposal
    // follows the answer just given, not the copy named in the cancelled round.
    dialogs.fileAnswers = {data.path("maps/yard-territory.txt"), QString()};
    window->files().saveAs();
    EXPECT_EQ(dialogs.requests[1], at(samples(), "yard-heroes.txt"));
}

TEST_F(EditorWorldFiles, PlayIsF5InTheFileMenuAndOnTheToolbar) {
    QAction* play = window->launcher().action();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->text(), "Играть");
    EXPECT_EQ(play->shortcut(), QKeySequence(Qt::Key_F5));
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_TRUE(menus.first()->menu()->actions().contains(play)) << "the File menu";
    bool onToolbar = false;
    // The search is for the same QAction object, not an equal text, so the menu and the toolbar
    // share one action and its state.
    for (const QToolBar* bar : window->findChildren<QToolBar*>())
        onToolbar = onToolbar || bar->actions().contains(play);
    EXPECT_TRUE(onToolbar);
}

TEST_F(EditorWorldFiles, PlayOnASavedWorldStartsTheGameOnItsPair) {
    programs.installed[QStringLiteral("brakkenfold")] = QStringLiteral("/games/brakkenfold");
    ASSERT_TRUE(window->files().openWorld(data.path("maps/yard-territory.txt"),
                                          data.path("maps/yard-heroes.txt")));
    // Read after opening and before F5, so a difference later can only come from playing.
    const QByteArray before = fileBytes(data.path("maps/yard-territory.txt"));
    // The key goes to the map view rather than to the action, so this also checks that the
    // shortcut works while the map is being edited.
    QTest::keyClick(window->view(), Qt::Key_F5);
    // Comparing the whole list demands exactly one start, with the territory as first argument and
    // the heroes as second.
    EXPECT_EQ(programs.started, (QList<Start>{Start{"/games/brakkenfold",
                                                    {data.path("maps/yard-territory.txt"),
                                                     data.path("maps/yard-heroes.txt")}}}));
    EXPECT_TRUE(dialogs.dialogTitles.isEmpty());
    EXPECT_EQ(fileBytes(data.path("maps/yard-territory.txt")), before) << "nothing to save";
    EXPECT_TRUE(window->isVisible()) << "the editor stays open";
}

TEST_F(EditorWorldFiles, PlaySavesUnsavedChangesFirst) {
    programs.installed[QStringLiteral("brakkenfold")] = QStringLiteral("/games/brakkenfold");
    ASSERT_TRUE(window->files().openWorld(data.path("maps/yard-territory.txt"),
                                          data.path("maps/yard-heroes.txt")));
    paintWall();
    window->launcher().play();
    // Rows lie 102 bytes apart, so cell {3, 3} is at byte 3 * 102 + 3 = 309.
    EXPECT_EQ(fileBytes(data.path("maps/yard-territory.txt")).at(3 * 102 + 3), '1');
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(programs.started.size(), 1);
}

TEST_F(EditorWorldFiles, PlayOnANewWorldAsksForNamesAndACancelStartsNothing) {
    programs.installed[QStringLiteral("brakkenfold")] = QStringLiteral("/games/brakkenfold");
    paintWall();
    window->launcher().play(); // both names cancelled
    EXPECT_EQ(dialogs.dialogTitles.size(), 1);
    EXPECT_TRUE(programs.started.isEmpty());

    const QString territory = scratch.filePath(QStringLiteral("new-territory.txt"));
    const QString heroes = scratch.filePath(QStringLiteral("new-heroes.txt"));
    dialogs.fileAnswers = {territory, heroes};
    window->launcher().play();
    // The requests of the cancelled round are still in the list, hence the last one is checked.
    EXPECT_EQ(dialogs.requests.last(), at(scratch.path(), "new-heroes.txt"));
    // A single entry also proves that the cancelled round added no start.
    EXPECT_EQ(programs.started, (QList<Start>{Start{"/games/brakkenfold", {territory, heroes}}}));
    EXPECT_EQ(fileBytes(territory).at(3 * 102 + 3), '1');
}

TEST_F(EditorWorldFiles, AMissingGameOrAFailedStartIsTold) {
    ASSERT_TRUE(window->files().openWorld(data.path("maps/yard-territory.txt"),
                                          data.path("maps/yard-heroes.txt")));
    // Nothing is installed yet and the world is unchanged, so the failed lookup is the only thing
    // to tell.
    window->launcher().play();
    EXPECT_EQ(dialogs.messages,
              QStringList{"Игра не установлена: brakkenfold нет ни рядом с редактором, ни в "
                          "../games/ от него, ни в PATH"});
    EXPECT_TRUE(programs.started.isEmpty());

    programs.installed[QStringLiteral("brakkenfold")] = QStringLiteral("/games/brakkenfold");
    // The program is now found, so only the start itself fails, and its reason must reach the
    // message word for word.
    programs.startFailure = QStringLiteral("execv: No such file or directory");
    window->launcher().play();
    EXPECT_EQ(dialogs.messages.last(),
              "Не удалось запустить игру: execv: No such file or directory");
    EXPECT_TRUE(window->isVisible());
}
