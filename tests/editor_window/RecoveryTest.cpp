// Unsaved changes survive a crash: written through the game's writers a while after an edit,
// removed by a save or a discard, offered at the next start (restore, open as saved, discard)
// when the editor that wrote them ended, never shared by two editors; a damaged recovery is told
// and kept aside, never loaded.
#include "editor_core/RecoveryStore.h"
#include "editor_core/RecoveryTimer.h"
#include "editor_window/EditorWindow.h"
#include "support/FixtureFile.h"
#include "support/MapFileBytes.h"
#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

#include "EditorWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace bf;
using namespace bf::editor;
using namespace bf::editor_window;
using namespace bf::test;

namespace {

// The world a recovery says it came from, its files' contents unknown.
RecoveryOrigin originOf(const QString& territory, const QString& heroes, bool needsNames = false) {
    // The hashes are not set here; a test about files changed outside fills them in itself.
    RecoveryOrigin origin;
    origin.territory = territory;
    origin.heroes = heroes;
    origin.needsNames = needsNames;
    return origin;
}

// A failed ASSERT leaves this helper, not the calling test, which runs on. The file is closed when
// the function returns, so a read after it finds all the bytes.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// What a crashed editor leaves: a process of its own writes the recovery and ends without a
// word, its lock file still naming it.
void leaveRecovery(const QString& folder, const World& world, const RecoveryOrigin& origin) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        RecoveryStore store(folder);
        // _exit runs no destructors or exit handlers, so the store cannot tidy up as it would in
        // an orderly end. A true result from write means failure, hence exit code 1 for it and 0
        // for success.
        _exit(store.write(world, origin) ? 1 : 0);
    }
    // Waiting also reaps the child. Left as a zombie it would still have its process id, and a
    // check whether the lock's owner lives could take it for running.
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Gives bare names, not paths, and an empty list for a folder that does not exist. Hidden files
// are not listed.
QStringList filesIn(const QString& folder, const QString& pattern = QStringLiteral("*")) {
    return QDir(folder).entryList({pattern}, QDir::Files);
}

// A world of ground with a wall at (3, 3), as the game loads it.
std::unique_ptr<World> wallWorld() {
    auto world = std::make_unique<World>();
    QByteArray territory = territoryBytes();
    // A row takes 102 bytes, so row 3 starts at 306 and cell (3, 3) is byte 309; a '1' there is
    // read as Wall.
    territory[3 * 102 + 3] = '1';
    readTerritory(*world, territory, {});
    readHeroes(*world, heroesBytes(), {});
    return world;
}

} // namespace

class Recovery : public EditorWindowFixture {
protected:
    // Both files are written afresh for each test but not opened: a test opens them itself or
    // names them as the origin of a recovery.
    void SetUp() override {
        EditorWindowFixture::SetUp();
        territory = scratch.filePath(QStringLiteral("yard-territory.txt"));
        heroes = scratch.filePath(QStringLiteral("yard-heroes.txt"));
        writeBytes(territory, territoryBytes());
        writeBytes(heroes, heroesBytes());
    }
    // One click, press and release on the same cell. The default is the cell wallWorld() marks, so
    // an edit and a restored recovery are both seen in Territory[3][3].
    void edit(QPoint cell = {3, 3}) {
        QWidget* port = window->view()->viewport();
        sendMouse(port, QEvent::MouseButtonPress, centreOf(cell), Qt::LeftButton, Qt::LeftButton);
        sendMouse(port, QEvent::MouseButtonRelease, centreOf(cell), Qt::LeftButton, Qt::NoButton);
    }
    // The notes that would be offered: not those kept aside.
    QStringList notes() const {
        // Files kept aside still end in .note, so the pattern alone would count them too.
        QStringList notes = filesIn(recoveryFolder(), QStringLiteral("*.note"));
        notes.removeIf([](const QString& name) { return name.startsWith(u"damaged-"); });
        return notes;
    }

    QString territory, heroes;
};

TEST_F(Recovery, AnEditStartsTheTimerAndTheWriteIsWhatTheGamesWritersWrite) {
    ASSERT_TRUE(window->openWorld(territory, heroes));
    // The timer is looked at, never waited for: its state and interval are checked, and the write
    // is then called directly.
    EXPECT_FALSE(window->recoveryTimer().timer().isActive()) << "nothing unsaved";
    edit();
    EXPECT_TRUE(window->recoveryTimer().timer().isActive());
    EXPECT_EQ(window->recoveryTimer().timer().interval(), RecoverySchedule::QuietMs);
    window->writeRecovery(); // as the timer does
    // With the edit written nothing is waiting, so the timer must be stopped until the next edit.
    EXPECT_FALSE(window->recoveryTimer().timer().isActive());
    ASSERT_EQ(notes().size(), 1);
    const QStringList territories = filesIn(recoveryFolder(), QStringLiteral("*-territory.txt"));
    const QStringList heroesFiles = filesIn(recoveryFolder(), QStringLiteral("*-heroes.txt"));
    ASSERT_EQ(territories.size(), 1);
    ASSERT_EQ(heroesFiles.size(), 1);
    const QDir folder(recoveryFolder());
    // Compared with the live world, so this has to come before the second edit changes it.
    EXPECT_EQ(readFixtureFile(folder.filePath(territories[0])), writeTerritory(world()));
    EXPECT_EQ(readFixtureFile(folder.filePath(heroesFiles[0])), writeHeroes(world(), {}));

    edit({4, 4});
    window->writeRecovery();
    // Counted by pattern because a newer recovery may have other file names; a second match would
    // be an older file left behind.
    EXPECT_EQ(filesIn(recoveryFolder(), QStringLiteral("*-territory.txt")).size(), 1)
        << "a newer recovery replaces the older";
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(notes().isEmpty()) << "a save removes it";
    // The pair must go along with its note; a note removed alone would leave two files that
    // nothing refers to.
    EXPECT_TRUE(filesIn(recoveryFolder(), QStringLiteral("*.txt")).isEmpty());
}

TEST_F(Recovery, UndoingBackDiscardingAndClosingRemoveTheRecovery) {
    // Each settle runs once a recovery is on disk and ends the unsaved state in its own way; all
    // of them must leave neither note nor pair.
    const struct {
        const char* what;
        std::function<void()> settle;
    } cases[] = {
        {"undone back to the saved world", [this] { key(Qt::Key_Z, Qt::ControlModifier); }},
        {"a new world, discarding",
         [this] {
             dialogs.saveAnswers = {SaveChoice::Discard};
             key(Qt::Key_N, Qt::ControlModifier);
         }},
        {"Закрыть, discarding",
         [this] {
             dialogs.saveAnswers = {SaveChoice::Discard};
             key(Qt::Key_W, Qt::ControlModifier);
         }},
        {"quitting, discarding",
         [this] {
             dialogs.saveAnswers = {SaveChoice::Discard};
             EXPECT_TRUE(window->close());
         }},
    };
    for (const auto& c : cases) {
        // Shown again every round, so a case that closes the window may stand anywhere in the
        // table.
        window->show();
        ASSERT_TRUE(window->openWorld(territory, heroes)) << c.what;
        // The click has to be a single undo step, as the first case presses Ctrl+Z once and
        // expects the saved world back.
        edit();
        window->writeRecovery();
        // Without this check the empty folder expected below would also pass if nothing had ever
        // been written.
        ASSERT_EQ(notes().size(), 1) << c.what;
        c.settle();
        EXPECT_TRUE(notes().isEmpty()) << c.what;
        EXPECT_TRUE(filesIn(recoveryFolder(), QStringLiteral("*.txt")).isEmpty()) << c.what;
    }
}

TEST_F(Recovery, CloseAsksAsQuittingDoesAndLeavesAnEmptyEditor) {
    ASSERT_TRUE(window->openWorld(territory, heroes));
    edit();
    dialogs.saveAnswers = {SaveChoice::Cancel};
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(window->document().territoryFile(), territory) << "cancel keeps the world";
    // Cancel must keep the edit as well as the file names.
    EXPECT_EQ(world().Territory[3][3].Kind, Wall);

    dialogs.saveAnswers = {SaveChoice::Save};
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(readFixtureFile(territory).at(3 * 102 + 3), '1') << "saved where it came from";
    EXPECT_TRUE(window->document().territoryFile().isEmpty());
    // The wall is now in the file but no longer in the editor: closing put an empty world in its
    // place, where this cell is Ground.
    EXPECT_EQ(world().Territory[3][3].Kind, Ground);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(window->isVisible()) << "the editor stays";
}

TEST_F(Recovery, ARecoveryLeftByAnEndedEditorIsOfferedAndEachAnswerDoesWhatItSays) {
    const auto wall = wallWorld();
    // The answer is the index of the choice in the question. opened is both what offerRecovery()
    // returns and whether the document gets the origin's file names; kept is whether the note is
    // still there.
    const struct {
        int answer;
        bool restored;
        bool opened;
        bool kept;
        const char* what;
    } cases[] = {
        {0, true, true, true, "restore: the edits, unsaved, the recovery now this editor's"},
        {1, false, true, true, "open as saved (also Escape): the recovery kept for later"},
        {2, false, false, false, "discard: gone"},
    };
    for (const auto& c : cases) {
        // After the restore case the window holds unsaved changes, so closing it asks; the answer
        // is set up for that.
        dialogs.saveAnswers = {SaveChoice::Discard};
        window->closeWorld();
        // The slot is let go before the folder is deleted, and the folder is emptied before the
        // next recovery is left, so each round counts its own files alone.
        window->setRecoveryFolder(recoveryFolder()); // lets its slot go
        QDir(recoveryFolder()).removeRecursively();
        leaveRecovery(recoveryFolder(), *wall, originOf(territory, heroes));
        asked.clear();
        answers = {c.answer};
        EXPECT_EQ(window->offerRecovery(), c.opened) << c.what;
        ASSERT_EQ(asked.size(), 1) << c.what;
        EXPECT_TRUE(asked[0].contains(QStringLiteral("yard-territory.txt"))) << c.what;
        EXPECT_EQ(world().Territory[3][3].Kind == Wall, c.restored) << c.what;
        EXPECT_EQ(window->isWindowModified(), c.restored) << c.what;
        EXPECT_EQ(window->document().territoryFile(), c.opened ? territory : QString()) << c.what;
        EXPECT_EQ(notes().size(), c.kept ? 1 : 0) << c.what;
        // Stands for another editor looking at the same folder. After a restore the note is there
        // but held by the window, so 0 are left over; after opening as saved it is there and free,
        // so 1.
        RecoveryStore other(recoveryFolder());
        EXPECT_EQ(other.leftOver().size(), c.kept && !c.restored ? 1 : 0)
            << "offered again only when not taken: " << c.what;
    }
    // The restored world's save goes to its own files and removes the recovery.
    leaveRecovery(recoveryFolder(), *wall, originOf(territory, heroes));
    answers = {0};
    ASSERT_TRUE(window->offerRecovery());
    // The document counts as modified although its undo stack is empty, so the modified state
    // cannot be taken from the stack alone.
    EXPECT_TRUE(window->document().undoStack().count() == 0 && window->isWindowModified())
        << "no undo takes the restored changes away";
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFixtureFile(territory).at(3 * 102 + 3), '1');
    EXPECT_TRUE(notes().isEmpty());
}

TEST_F(Recovery, AFileChangedOutsideSinceTheCrashedEditorReadItIsAskedAboutAtTheSave) {
    ASSERT_TRUE(window->openWorld(territory, heroes));
    edit();
    window->writeRecovery(); // what the crashed editor would have written, and knew
    const QStringList notesBefore = notes();
    ASSERT_EQ(notesBefore.size(), 1);
    const QString note = QDir(recoveryFolder()).filePath(notesBefore[0]);
    // Read into memory now, since closing the world deletes the note.
    const QByteArray written = readFixtureFile(note);
    dialogs.saveAnswers = {SaveChoice::Discard};
    window->closeWorld(); // removes this editor's own recovery; the crashed one's is put back
    const auto wall = wallWorld();
    RecoveryOrigin origin = originOf(territory, heroes);
    // The hashes are taken from the note the editor wrote, so the test need not repeat how they
    // are computed.
    const QJsonObject known = QJsonDocument::fromJson(written).object();
    origin.territoryHash = known.value(QStringLiteral("world-territory-sha1")).toString();
    origin.heroesHash = known.value(QStringLiteral("world-heroes-sha1")).toString();
    // A missing key would give an empty string, and the origin would then say nothing about the
    // files' contents.
    ASSERT_FALSE(origin.territoryHash.isEmpty());
    leaveRecovery(recoveryFolder(), *wall, origin);

    // Changed after the hashes were taken, and the territory alone, so the question at the save
    // must name that file.
    writeBytes(territory, territoryBytes(7)); // another program, after the crash
    // Used up in order: offerRecovery() takes the 0, the save takes the 1.
    answers = {0, 1};                         // restore; then the save's question: cancel
    ASSERT_TRUE(window->offerRecovery());
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[1].contains(territory)) << asked[1].toStdString();
    EXPECT_EQ(readFixtureFile(territory), territoryBytes(7)) << "nothing written over it";
}

TEST_F(Recovery, ARestoredNewWorldStaysUntitledAndItsSaveAsksForNames) {
    const auto wall = wallWorld();
    // Without file names the origin has nothing to show in the question, which therefore speaks of
    // a new map.
    leaveRecovery(recoveryFolder(), *wall, originOf({}, {}, true));
    answers = {0};
    ASSERT_TRUE(window->offerRecovery());
    EXPECT_TRUE(asked[0].contains(QStringLiteral("новую карту"))) << asked[0].toStdString();
    EXPECT_EQ(world().Territory[3][3].Kind, Wall);
    EXPECT_TRUE(window->document().saveNeedsNames());
    key(Qt::Key_S, Qt::ControlModifier); // the names' dialog, cancelled
    EXPECT_EQ(dialogs.dialogTitles.size(), 1);
}

TEST_F(Recovery, ADamagedRecoveryIsToldAndKeptAsideNeverLoadedHalf) {
    const auto wall = wallWorld();
    const struct {
        const char* what;
        // Runs on the folder after the child has ended. It holds a single recovery, so the first
        // match of a pattern is the file meant.
        std::function<void(const QDir&)> damage;
        const char* said;
    } cases[] = {
        {"a byte of the territory changed",
         [](const QDir& folder) {
             const QString file = folder.filePath(
                 folder.entryList({QStringLiteral("*-territory.txt")}, QDir::Files).first());
             QByteArray bytes = readFixtureFile(file);
             // The length stays the same, so a check of sizes could not notice this one.
             bytes[5] = '2';
             writeBytes(file, bytes);
         },
         "не совпадает с записанным"},
        {"the heroes cut short",
         [](const QDir& folder) {
             const QString file = folder.filePath(
                 folder.entryList({QStringLiteral("*-heroes.txt")}, QDir::Files).first());
             writeBytes(file, readFixtureFile(file).left(1000));
         },
         "не совпадает с записанным"},
        {"the note unreadable",
         [](const QDir& folder) {
             writeBytes(
                 folder.filePath(folder.entryList({QStringLiteral("*.note")}, QDir::Files).first()),
                 "{\"territory\": ");
         },
         "запись о копии не читается"},
    };
    for (const auto& c : cases) {
        // Same order as between the rounds above: let the slot go, empty the folder, then leave a
        // new recovery.
        window->setRecoveryFolder(recoveryFolder());
        QDir(recoveryFolder()).removeRecursively();
        dialogs.messages.clear();
        asked.clear();
        leaveRecovery(recoveryFolder(), *wall, originOf(territory, heroes));
        c.damage(QDir(recoveryFolder()));
        EXPECT_FALSE(window->offerRecovery()) << c.what;
        EXPECT_TRUE(asked.isEmpty()) << "nothing to offer: " << c.what;
        ASSERT_EQ(dialogs.messages.size(), 1) << c.what;
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(c.said)))
            << dialogs.messages[0].toStdString();
        EXPECT_TRUE(dialogs.messages[0].contains(recoveryFolder())) << "where it is kept";
        EXPECT_EQ(world().Territory[3][3].Kind, Ground) << c.what;
        EXPECT_FALSE(window->isWindowModified()) << c.what;
        EXPECT_TRUE(notes().isEmpty()) << c.what;
        // Note, territory and heroes are all set aside, even though one of the three is damaged.
        EXPECT_EQ(filesIn(recoveryFolder(), QStringLiteral("damaged-*")).size(), 3) << c.what;
        dialogs.messages.clear();
        // A second offer finds the files already aside and must stay silent.
        EXPECT_FALSE(window->offerRecovery());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << "told once: " << c.what;
    }
}

TEST(RecoveryStore, TwoEditorsNeverShareARecovery) {
    QTemporaryDir folder;
    const auto wall = wallWorld();
    // Both stores live in one process, so the process id alone cannot tell their slots apart.
    RecoveryStore first(folder.path()), second(folder.path());
    ASSERT_FALSE(first.write(*wall, {}));
    ASSERT_FALSE(second.write(*wall, {}));
    EXPECT_NE(first.ownSlot(), second.ownSlot());
    EXPECT_TRUE(second.leftOver().isEmpty()) << "the first one's editor is running";

    leaveRecovery(folder.path(), *wall, {});
    RecoveryStore third(folder.path());
    // third already exists when first looks, so it is the call to leftOver() that takes hold of a
    // recovery, not the making of a store. Swapping these two checks would swap their results.
    EXPECT_EQ(first.leftOver().size(), 1) << "the ended editor's";
    EXPECT_TRUE(third.leftOver().isEmpty()) << "held by the editor offering it";
}

TEST(RecoveryStore, ARecoveryTakenOverIsReplacedWholeByTheNextWrite) {
    QTemporaryDir folder;
    const auto wall = wallWorld();
    leaveRecovery(folder.path(), *wall,
                  originOf(QStringLiteral("/w/t.txt"), QStringLiteral("/w/h.txt")));
    RecoveryStore store(folder.path());
    const QList<LeftRecovery> left = store.leftOver();
    ASSERT_EQ(left.size(), 1);
    // These paths do not exist; they are compared as text, to show that the origin comes back from
    // the note unchanged.
    EXPECT_EQ(left[0].origin, originOf("/w/t.txt", "/w/h.txt"));
    // From here on the store's own slot is the one left behind, so the next write replaces that
    // recovery instead of starting another.
    store.takeOver(left[0].slot);
    EXPECT_EQ(store.ownSlot(), left[0].slot);

    const auto ground = std::make_unique<World>();
    readTerritory(*ground, territoryBytes(), {});
    readHeroes(*ground, heroesBytes(), {});
    ASSERT_FALSE(store.write(*ground, left[0].origin));
    // One territory and one heroes file; 4 would mean the older pair stayed.
    EXPECT_EQ(filesIn(folder.path(), QStringLiteral("*.txt")).size(), 2) << "the older pair went";
    QString damage;
    // left[0] was listed before the second write, yet reading it must give the new world's bytes.
    const auto pair = store.read(left[0], damage);
    ASSERT_TRUE(pair) << damage.toStdString();
    EXPECT_EQ(pair->territory, writeTerritory(*ground));
    EXPECT_EQ(pair->heroes, writeHeroes(*ground, {}));
    store.remove();
    EXPECT_TRUE(filesIn(folder.path()).filter(QStringLiteral(".note")).isEmpty());
}

// Times are in milliseconds. 9000 since the first unwritten edit leaves 1000, so the longest wait
// is 10000; 20000 is past it and gives 0, not a negative delay. A write 1000 ago leaves 4000, so
// the gap is 5000, and it outranks being overdue: 4999 after a write still waits 1.
TEST(RecoverySchedule, AShortWhileAfterTheLastEditAtMostEveryFewSeconds) {
    const struct {
        qint64 sinceFirstUnwritten;
        // Empty while nothing has been written yet, so that no gap applies.
        std::optional<qint64> sinceWrite;
        qint64 delay;
        const char* what;
    } cases[] = {
        {0, std::nullopt, RecoverySchedule::QuietMs, "the first edit: a quiet while"},
        {3000, std::nullopt, RecoverySchedule::QuietMs, "edits going on: still quiet first"},
        {9000, std::nullopt, 1000, "no later than the longest wait after the first"},
        {20000, std::nullopt, 0, "overdue: at once"},
        {0, 1000, 4000, "never sooner than the gap after the last write"},
        {0, 60000, RecoverySchedule::QuietMs, "a write long ago: no gap to keep"},
        {20000, 4999, 1, "overdue but written a moment ago"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecoverySchedule::delay(c.sinceFirstUnwritten, c.sinceWrite), c.delay) << c.what;
}
