// Another program changing the open world's files: reloaded when nothing is unsaved, asked
// about when something is, asked about again before a save would write over it; the editor's
// own saves never count, and Ctrl+R reloads on request.
#include "editor_window/EditorWindow.h"
#include "support/FixtureFile.h"
#include "support/MapFileBytes.h"

#include "EditorWindowFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace bf;
using namespace bf::editor;
using namespace bf::editor_window;
using namespace bf::test;

namespace {

// Opens a territory and a heroes file from a scratch folder in the editor window, rewrites the
// territory as another program would, and checks what the window loads, asks and saves. Tests call
// diskWatcher().check() themselves rather than wait for the watcher; the rename test also waits
// for the folder's signal. Boxes are scripted: answers has to be filled before the step that opens
// one, and asked collects their texts. Answer 0 goes ahead with the reload or the save, and 1
// backs out.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    // The bytes reach the file by the return, when the QFile goes out of scope and closes, so a
    // check() right after it can read them all.
    file.write(bytes);
}

// A wall written by the other program at column 7, cell (7, y) for every y.
constexpr int OtherColumn = 7;

} // namespace

class DiskChanges : public EditorWindowFixture {
protected:
    void SetUp() override {
        EditorWindowFixture::SetUp();
        territory = scratch.filePath(QStringLiteral("yard-territory.txt"));
        heroes = scratch.filePath(QStringLiteral("yard-heroes.txt"));
        writeBytes(territory, territoryBytes());
        writeBytes(heroes, heroesBytes());
        ASSERT_TRUE(window->files().openWorld(territory, heroes));
    }
    // The world becomes modified through mouse events like those of a user's click, with a Wall at
    // (3, 3). That is outside OtherColumn, so the edit and the other program's change can be told
    // apart.
    void edit() {
        QWidget* port = window->view()->viewport();
        sendMouse(port, QEvent::MouseButtonPress, centreOf({3, 3}), Qt::LeftButton, Qt::LeftButton);
        sendMouse(port, QEvent::MouseButtonRelease, centreOf({3, 3}), Qt::LeftButton, Qt::NoButton);
    }
    // Another program writes the territory; the watcher's settle timer is fired at once.
    void otherProgramWrites() {
        writeBytes(territory, territoryBytes(OtherColumn));
        window->diskWatcher().check();
    }
    QString status() const { return window->statusBar()->currentMessage(); }

    QString territory, heroes;
};

TEST_F(DiskChanges, BothFilesAndTheirFolderAreWatched) {
    const QFileSystemWatcher& watcher = window->diskWatcher().watcher();
    EXPECT_EQ(watcher.files(), (QStringList{territory, heroes}));
    EXPECT_EQ(watcher.directories(), QStringList{scratch.path()});
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(watcher.files().isEmpty()) << "a new world has no files to watch";
}

TEST_F(DiskChanges, WithNothingUnsavedTheWorldIsReloadedAndTheStatusBarSaysSo) {
    otherProgramWrites();
    EXPECT_EQ(world().Territory[OtherColumn][5].Kind, Wall);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(status(), "Другая программа изменила «yard-territory.txt»: мир загружен заново");
}

TEST_F(DiskChanges, WithUnsavedChangesABoxAsksToReloadOrKeepEditing) {
    const struct {
        int answer;
        bool reloaded;
        const char* what;
    } cases[] = {
        {1, false, "keep editing (Escape's answer)"},
        {0, true, "reload, discarding the edit"},
    };
    for (const auto& c : cases) {
        // Restores the file and lets the window reload it without a question, which needs a world
        // with nothing unsaved; the undo at the end of a pass makes that hold for the next one.
        writeBytes(territory, territoryBytes());
        window->diskWatcher().check();
        ASSERT_FALSE(window->isWindowModified()) << c.what;
        edit();
        asked.clear();
        answers = {c.answer};
        otherProgramWrites();
        ASSERT_EQ(asked.size(), 1) << c.what;
        EXPECT_TRUE(asked[0].contains(territory)) << asked[0].toStdString();
        EXPECT_EQ(world().Territory[OtherColumn][5].Kind == Wall, c.reloaded) << c.what;
        EXPECT_EQ(world().Territory[3][3].Kind == Wall, !c.reloaded) << c.what;
        EXPECT_EQ(window->isWindowModified(), !c.reloaded) << c.what;
        window->diskWatcher().check();
        EXPECT_EQ(asked.size(), 1) << "one change, one question: " << c.what;
        if (!c.reloaded)
            window->document().undoStack().undo();
    }
}

TEST_F(DiskChanges, ASaveOverAFileChangedOutsideAsksFirstNamingIt) {
    edit();
    answers = {1}; // keep editing
    otherProgramWrites();
    // The change was already noticed and answered once; the save must ask again, since writing
    // would lose the other program's wall.
    answers = {1}; // the save: cancel
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[1].contains(territory)) << asked[1].toStdString();
    EXPECT_FALSE(asked[1].contains(heroes)) << "only the file that changed";
    EXPECT_EQ(readFixtureFile(territory), territoryBytes(OtherColumn)) << "nothing written";
    EXPECT_TRUE(window->isWindowModified());

    answers = {0}; // save over it
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked.size(), 3);
    // A column takes 102 bytes, so cell (x, y) is at x * 102 + y: (3, 3) at 309 holds the edit's
    // Wall, and (7, 5) at 719 is Ground again, the other program's wall overwritten.
    EXPECT_EQ(readFixtureFile(territory).at(3 * 102 + 3), '1');
    EXPECT_EQ(readFixtureFile(territory).at(OtherColumn * 102 + 5), '0');
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(DiskChanges, TheEditorsOwnSavesNeverCount) {
    edit();
    key(Qt::Key_S, Qt::ControlModifier);
    // The watched files have just been written by the window itself; a watcher that did not take
    // the save into account would report them here.
    window->diskWatcher().check();
    EXPECT_TRUE(window->diskWatcher().changedFiles().isEmpty());
    edit(); // the wall off again
    key(Qt::Key_S, Qt::ControlModifier);
    window->diskWatcher().check();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(status().isEmpty()) << status().toStdString();

    // Saved under new names: those are the files watched and known.
    const QString copy = scratch.filePath(QStringLiteral("copy-territory.txt"));
    const QString copyHeroes = scratch.filePath(QStringLiteral("copy-heroes.txt"));
    // The answers are used in this order: the territory's name first, then the heroes'.
    dialogs.fileAnswers = {copy, copyHeroes};
    edit();
    ASSERT_TRUE(window->files().saveAs());
    window->diskWatcher().check();
    EXPECT_EQ(window->diskWatcher().files(), (QStringList{copy, copyHeroes}));
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(DiskChanges, AFileReplacedByARenameIsNoticedThroughItsFolder) {
    // As editors save: a new file beside it renamed over it. The watch on the old file ends
    // with it; the folder's tells.
    const QString beside = scratch.filePath(QStringLiteral("yard-territory.txt.new"));
    const DiskWatcher& watcher = window->diskWatcher();
    QSignalSpy folderChanged(&watcher.watcher(), &QFileSystemWatcher::directoryChanged);
    writeBytes(beside, territoryBytes(OtherColumn));
    QTRY_VERIFY(!folderChanged.isEmpty());
    window->diskWatcher().check();
    EXPECT_EQ(world().Territory[OtherColumn][5].Kind, Ground) << "another file: no change";
    // Without this the wait below would end at once on the signal from writing the new file,
    // before the rename is noticed.
    folderChanged.clear();
    // QFile::rename does not overwrite an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(territory));
    ASSERT_TRUE(QFile::rename(beside, territory));
    QTRY_VERIFY(!folderChanged.isEmpty());
    window->diskWatcher().check();
    EXPECT_EQ(world().Territory[OtherColumn][5].Kind, Wall);
    EXPECT_TRUE(watcher.watcher().files().contains(territory)) << "the new file is watched";
}

TEST_F(DiskChanges, CtrlRReloadsOnRequestAskingFirstWhenSomethingIsUnsaved) {
    writeBytes(territory, territoryBytes(OtherColumn)); // not yet noticed
    edit();
    answers = {1}; // keep editing
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(world().Territory[3][3].Kind, Wall);

    answers = {0};
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(world().Territory[OtherColumn][5].Kind, Wall);
    EXPECT_EQ(world().Territory[3][3].Kind, Ground);
    EXPECT_EQ(status(), "Мир загружен заново с диска");

    // The reload left nothing unsaved, so Ctrl+N opens no box either, and the count of 2 covers
    // both keys.
    key(Qt::Key_N, Qt::ControlModifier);
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(asked.size(), 2) << "a new world has nothing to reload and asks nothing";
}
