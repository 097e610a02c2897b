// The counts kept by each edit's difference: after every edit, undo and redo they are the
// counts of the world taken afresh, and each edit tells exactly the codes whose counts moved.
#include "EditorFixture.h"

#include "editor_core/CellCommands.h"
#include "editor_core/WorldSummary.h"

namespace bf::editor::test {
namespace {

using Changes = std::vector<std::pair<std::int32_t, int>>;
using Counts = std::map<std::int32_t, int>;

class CountsTrackerTest : public EditorTest {
protected:
    void SetUp() override {
        // Two walls, a code no table knows, a gopnik, a dealer and a character of kind 99.
        openWorld({{2, 2, Wall}, {3, 2, Wall}, {9, 9, 'x'}},
                  {{4, 4, Gopnik}, {10, 10, Dealer}, {8, 8, 99}});
        tracker.reset(world());
        QObject::connect(&doc, &MapDocument::cellsChanged, [this](const QList<QPoint>& cells) {
            told.push_back(tracker.update(world(), cells));
        });
    }

    // The changes the last edit told, after checking the counts against a fresh count.
    CountChanges last() {
        const WorldCounts fresh = countWorld(world());
        EXPECT_EQ(tracker.counts().terrain, fresh.terrain);
        EXPECT_EQ(tracker.counts().characters, fresh.characters);
        EXPECT_FALSE(told.empty());
        return told.empty() ? CountChanges{} : told.back();
    }
    void push(QUndoCommand* command) { doc.undoStack().push(command); }

    CountsTracker tracker;
    std::vector<CountChanges> told;
};

TEST_F(CountsTrackerTest, EveryEditUndoAndRedoMovesTheCountsByItsCells) {
    EXPECT_EQ(tracker.counts().terrain, (Counts{{Ground, 9997}, {Wall, 2}, {'x', 1}}));
    EXPECT_EQ(tracker.counts().characters, (Counts{{Gopnik, 1}, {Dealer, 1}, {99, 1}}));

    // A wall rectangle over (3..5, 3..5): nine cells, one of them the gopnik's.
    push(new RectangleCommand(doc, {Layer::Terrain, Wall}, {3, 3, 3, 3}));
    CountChanges c = last();
    EXPECT_EQ(c.terrain, (Changes{{Ground, 9988}, {Wall, 11}}));
    EXPECT_EQ(c.characters, (Changes{{Gopnik, 0}}));

    // The fill of the unknown code's one cell: the code goes from the counts.
    push(new FillCommand(doc, {Layer::Terrain, Poop}, {9, 9}));
    c = last();
    EXPECT_EQ(c.terrain, (Changes{{Poop, 1}, {'x', 0}}));
    EXPECT_TRUE(c.characters.empty());
    EXPECT_EQ(tracker.counts().terrain, (Counts{{Ground, 9988}, {Wall, 11}, {Poop, 1}}));

    // A brush stroke of dealers: on Ground only, so the poop cell is passed over.
    push(new PaintStrokeCommand(doc, {Layer::Characters, Dealer}, {{0, 0}, {9, 9}, {1, 0}}, 1));
    c = last();
    EXPECT_TRUE(c.terrain.empty());
    EXPECT_EQ(c.characters, (Changes{{Dealer, 3}}));

    // Erasing the dealer at (10, 10) and the unknown character.
    push(new EraseStrokeCommand(doc, Layer::Characters, {{10, 10}, {8, 8}}, 2));
    c = last();
    EXPECT_EQ(c.characters, (Changes{{Dealer, 2}, {99, 0}}));

    // The values of a character change nothing counted.
    CharacterValues values = valuesOf(world().Heroes[0][0]);
    values.Money = 5;
    push(new EditCharacterCommand(doc, {0, 0}, values));
    c = last();
    EXPECT_TRUE(c.empty());

    for (int step = 0; step < 5; ++step) {
        doc.undoStack().undo();
        last();
    }
    EXPECT_EQ(tracker.counts().terrain, (Counts{{Ground, 9997}, {Wall, 2}, {'x', 1}}));
    EXPECT_EQ(tracker.counts().characters, (Counts{{Gopnik, 1}, {Dealer, 1}, {99, 1}}));
    for (int step = 0; step < 5; ++step) {
        doc.undoStack().redo();
        last();
    }
    EXPECT_EQ(tracker.counts().characters, (Counts{{Dealer, 2}}));
}

TEST_F(CountsTrackerTest, AWholeMapFillCountsEveryCellOnce) {
    push(new FillCommand(doc, {Layer::Terrain, Cannabis}, {0, 0}));
    CountChanges c = last();
    // Every Ground cell joined to (0, 0): all but the walls, the unknown code and nothing else.
    EXPECT_EQ(c.terrain, (Changes{{Ground, 0}, {Cannabis, 9997}}));
    EXPECT_EQ(c.characters, (Changes{{Gopnik, 0}, {Dealer, 0}, {99, 0}}));
    doc.undoStack().undo();
    c = last();
    EXPECT_EQ(c.terrain, (Changes{{Ground, 9997}, {Cannabis, 0}}));
    EXPECT_EQ(c.characters, (Changes{{Gopnik, 1}, {Dealer, 1}, {99, 1}}));
}

TEST_F(CountsTrackerTest, CellsToldTwiceOrOffTheVisibleMapCountOnce) {
    const auto changed = copyOf(world());
    tracker.reset(*changed);
    changed->Heroes[5][5].Kind = Gopnik;
    changed->Territory[5][100].Kind = Wall; // the hidden row is not counted
    const CountChanges c = tracker.update(*changed, {{5, 5}, {5, 5}, {5, 100}, {-1, 0}});
    EXPECT_TRUE(c.terrain.empty());
    EXPECT_EQ(c.characters, (Changes{{Gopnik, 2}}));
    EXPECT_EQ(tracker.counts().characters, (Counts{{Gopnik, 2}, {Dealer, 1}, {99, 1}}));
}

// Codes past a byte's range (made by hand in the properties) counted as well as a file's own,
// in one edit together and back again.
TEST_F(CountsTrackerTest, CodesPastAByteCountWithAFilesOwn) {
    const auto changed = copyOf(world());
    tracker.reset(*changed);
    const std::int32_t codes[] = {-7, 0, 255, 256, 70000, Wall, -7, 256};
    for (int x = 0; x < int(std::size(codes)); ++x) {
        changed->Territory[x][50].Kind = codes[x];
        changed->Heroes[x][50].Kind = codes[x] == 0 ? Gopnik : codes[x];
    }
    QList<QPoint> cells;
    for (int x = 0; x < int(std::size(codes)); ++x)
        cells << QPoint(x, 50);
    CountChanges c = tracker.update(*changed, cells);
    EXPECT_EQ(
        c.terrain,
        (Changes{{-7, 2}, {0, 1}, {Ground, 9989}, {Wall, 3}, {255, 1}, {256, 2}, {70000, 1}}));
    const WorldCounts fresh = countWorld(*changed);
    EXPECT_EQ(tracker.counts().terrain, fresh.terrain);
    EXPECT_EQ(tracker.counts().characters, fresh.characters);

    const auto before = copyOf(world());
    c = tracker.update(*before, cells);
    EXPECT_EQ(
        c.terrain,
        (Changes{{-7, 0}, {0, 0}, {Ground, 9997}, {Wall, 2}, {255, 0}, {256, 0}, {70000, 0}}));
    EXPECT_EQ(tracker.counts().terrain, countWorld(*before).terrain);
    EXPECT_EQ(tracker.counts().characters, countWorld(*before).characters);
}

} // namespace
} // namespace bf::editor::test
