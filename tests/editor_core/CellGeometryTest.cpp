// The cells as places: which lie on the map, the rectangle two corners span, a line's cells with
// no gaps and a rectangle's border each once.
#include "EditorFixture.h"

#include "editor_core/CellGeometry.h"

#include <cstdlib>

namespace bf::editor::test {
namespace {

// The cases sit on both sides of each limit: 0 and 99 are in, -1 and 100 are out. (99, 100) shows
// that one good coordinate does not save a cell.
TEST(CellGeometry, OnlyTheHundredByHundredCellsAreOnTheMap) {
    const std::pair<QPoint, bool> Cases[] = {
        {{0, 0}, true},    {{99, 99}, true}, {{0, 99}, true},  {{100, 0}, false},
        {{0, 100}, false}, {{-1, 5}, false}, {{5, -1}, false}, {{99, 100}, false},
    };
    for (const auto& [cell, on] : Cases) {
        EXPECT_EQ(onMap(cell), on) << cell.x() << "," << cell.y();
        // mapCells() has to agree with onMap() cell for cell, so changing the limits of one
        // without the other fails here.
        EXPECT_EQ(mapCells().contains(cell), on) << cell.x() << "," << cell.y();
    }
}

TEST(CellGeometry, TwoCornersSpanTheSameRectangleWhicheverTheyAre) {
    // QRect built from two points includes both corners, so this one is 7 - 3 + 1 = 5 wide and 9 -
    // 4 + 1 = 6 high.
    const QRect expected(QPoint(3, 4), QPoint(7, 9));
    const QPoint a(3, 4), b(7, 9), c(3, 9), d(7, 4);
    // Both diagonals are tried in both directions. (3, 9) to (7, 4) has x rising while y falls, so
    // cellRect() must order each axis on its own.
    for (const auto& [from, to] : {std::pair{a, b}, {b, a}, {c, d}, {d, c}})
        EXPECT_EQ(cellRect(from, to), expected);
    EXPECT_EQ(cellRect(a, a), QRect(a, QSize(1, 1)));
}

TEST(OutlineTest, IsTheBorderEachCellOnce) {
    struct Case {
        QRect rect;
        Cells cells;
    };
    const Case cases[] = {
        {QRect(5, 5, 1, 1), {{5, 5}}},
        {QRect(5, 5, 3, 1), {{5, 5}, {6, 5}, {7, 5}}},
        {QRect(5, 5, 1, 3), {{5, 5}, {5, 6}, {5, 7}}},
        {QRect(5, 5, 2, 2), {{5, 5}, {6, 5}, {5, 6}, {6, 6}}},
        {QRect(5, 5, 3, 3), {{5, 5}, {6, 5}, {7, 5}, {5, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}}},
    };
    for (const Case& c : cases) {
        // The count is checked apart from the cells so that a corner listed twice cannot pass. A
        // 3x3 border has 8 cells: nine less the middle.
        const QList<QPoint> cells = outlineCells(c.rect);
        EXPECT_EQ(cellsOf(cells), c.cells) << c.rect.width() << "x" << c.rect.height();
        EXPECT_EQ(cells.size(), qsizetype(c.cells.size())) << "each cell once";
    }
    EXPECT_TRUE(outlineCells(QRect()).isEmpty());
}

struct LineCase {
    QPoint a, b;
    int cells;
};

TEST(Lines, RunFromEndToEndWithNoGaps) {
    // The expected count is the longer of the two distances plus one: (10, 2) to (0, 5) goes 10
    // across and 3 down, so 11 cells.
    const LineCase cases[] = {
        {{5, 5}, {5, 5}, 1},   {{0, 0}, {9, 0}, 10},  {{3, 9}, {3, 0}, 10},    {{0, 0}, {6, 6}, 7},
        {{10, 2}, {0, 5}, 11}, {{1, 1}, {3, 20}, 20}, {{99, 0}, {0, 99}, 100},
    };
    for (const LineCase& c : cases) {
        const QList<QPoint> line = lineCells(c.a, c.b);
        // Stops the test here on an empty line, since first() and last() need an element.
        ASSERT_FALSE(line.isEmpty());
        EXPECT_EQ(line.first(), c.a);
        EXPECT_EQ(line.last(), c.b);
        EXPECT_EQ(line.size(), c.cells) << c.a.x() << "," << c.a.y() << " to " << c.b.x();
        for (qsizetype i = 1; i < line.size(); ++i) {
            // A step may be diagonal but not longer than one cell on either axis. The comparison
            // with QPoint(), which is (0, 0), also refuses a cell repeated in a row.
            const QPoint step = line[i] - line[i - 1];
            EXPECT_TRUE(std::abs(step.x()) <= 1 && std::abs(step.y()) <= 1 && step != QPoint())
                << "gap after " << line[i - 1].x() << ", " << line[i - 1].y();
        }
    }
}

} // namespace
} // namespace bf::editor::test
