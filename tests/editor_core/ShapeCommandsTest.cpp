// Outlines and lines for walls as commands: the cells they paint, clipped to the map, as one
// step each.
#include "EditorFixture.h"

#include "editor_core/ShapeCommands.h"

namespace bf::editor::test {
namespace {

// Pushes what rectangleCommand and lineCommand return onto the document's undo stack, then
// compares terrain, characters and stack with what the shape should leave. SetUp puts a gopnik at
// (20, 20), in the way of the filled rectangle and of the second line. walls() gathers a set, so a
// stray cell fails a comparison as a missing one does.
class Shapes : public EditorTest {
protected:
    void SetUp() override { openWorld({}, {{20, 20, Gopnik}}); }
    void push(QUndoCommand* command) { doc.undoStack().push(command); }
    Cells walls() const {
        Cells cells;
        for (int x = 0; x < MapWidth; ++x)
            for (int y = 0; y < GridHeight; ++y)
                if (terrain(x, y) == Wall)
                    cells.insert({x, y});
        return cells;
    }
};

TEST_F(Shapes, AnOutlinePastTheEdgeKeepsOnlyItsSidesOnTheMap) {
    // From (96, 97) to (103, 104): the left side and the top, as far as the map goes.
    push(rectangleCommand(doc, {Layer::Terrain, Wall}, cellRect({103, 104}, {96, 97}), true));
    // Top cells x 96 to 99 and left cells y 97 to 99 share a corner: 4 + 3 - 1 = 6. Clipping draws
    // no new side along the map's edge, so (99, 98) stays free.
    EXPECT_EQ(walls(), (Cells{{96, 97}, {97, 97}, {98, 97}, {99, 97}, {96, 98}, {96, 99}}));
    EXPECT_EQ(doc.undoStack().count(), 1);
    EXPECT_EQ(doc.undoStack().undoText(), QStringLiteral("Контур: Стена"));
}

TEST_F(Shapes, AnOutlineAroundTheWholeMapLeavesNothingToPaint) {
    // The rectangle spans -1 to 100 both ways, so its sides run one cell outside the map, and a
    // command with nothing to change must leave no undo step.
    push(rectangleCommand(doc, {Layer::Terrain, Wall}, QRect(-1, -1, 102, 102), true));
    EXPECT_EQ(doc.undoStack().count(), 0);
}

TEST_F(Shapes, AFilledRectangleStaysTheRectangleTool) {
    push(rectangleCommand(doc, {Layer::Terrain, Wall}, QRect(18, 18, 5, 5), false));
    EXPECT_EQ(walls().size(), 25u);
    EXPECT_EQ(hero(20, 20), NoHero) << "the gopnik under the wall goes in the same step";
    doc.undoStack().undo();
    EXPECT_EQ(hero(20, 20), Gopnik);
}

TEST_F(Shapes, ALineOffTheMapPaintsItsCellsOnTheMap) {
    push(lineCommand(doc, {Layer::Terrain, Wall}, {97, 0}, {103, 6}));
    EXPECT_EQ(walls(), (Cells{{97, 0}, {98, 1}, {99, 2}}));
    push(lineCommand(doc, {Layer::Terrain, Wall}, {10, 20}, {30, 20}));
    EXPECT_EQ(hero(20, 20), NoHero);
    EXPECT_EQ(walls().size(), 3u + 21u);
    EXPECT_EQ(doc.undoStack().count(), 2);
    EXPECT_EQ(doc.undoStack().undoText(), QStringLiteral("Линия: Стена"));
}

TEST_F(Shapes, ALineOfCharactersStandsOnlyOnGround) {
    push(lineCommand(doc, {Layer::Terrain, Wall}, {5, 0}, {5, 9}));
    // The line crosses the wall at (5, 5) and skips that cell alone: 10 cells give 9 nerds.
    push(lineCommand(doc, {Layer::Characters, Nerd}, {0, 5}, {9, 5}));
    int nerds = 0;
    for (int x = 0; x < 10; ++x)
        nerds += hero(x, 5) == Nerd;
    EXPECT_EQ(nerds, 9);
    EXPECT_EQ(hero(5, 5), NoHero);
}

} // namespace
} // namespace bf::editor::test
