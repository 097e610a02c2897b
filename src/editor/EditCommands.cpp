// The edit commands: each builds its cell edits from the world, keeping characters on Ground.
#include "editor/EditCommands.h"

#include "editor/MapDocument.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace bf::editor {

namespace {

// Puts the brush on one cell: on Terrain the code, and a character on a cell that stops being
// Ground goes; on Characters a character of the brush's kind, only on Ground. A cell that
// already holds the brush's kind is left as it is, so a drag keeps the values there.
void paintCell(const MapDocument& document, CellEdits& edits, const Brush& brush, int x, int y) {
    const World& world = document.world();
    if (brush.layer == Layer::Terrain) {
        edits.setTerrain(world, x, y, brush.code);
        // Recorded in the same edits as the terrain, so one undo brings back both. The test does
        // not depend on the terrain having changed: a character standing on a cell that already
        // has this code goes as well.
        if (brush.code != Ground && !isEmptyHero(world.Heroes[x][y].Kind))
            edits.setHero(world, x, y, emptyCell(x, y));
        return;
    }
    // The world is read as it was before the command, since edits are only collected here and
    // applied in redo.
    if (world.Territory[x][y].Kind != Ground || world.Heroes[x][y].Kind == brush.code)
        return;
    edits.setHero(world, x, y, placedCharacter(brush.code, x, y, document.valuesFor(brush.code)));
}

// Erased terrain becomes Ground, on which a character may stand, so the character layer needs no
// change. An already empty character cell is skipped to keep it out of the edits.
void eraseCell(const World& world, CellEdits& edits, Layer layer, int x, int y) {
    if (layer == Layer::Terrain)
        edits.setTerrain(world, x, y, Ground);
    else if (!isEmptyHero(world.Heroes[x][y].Kind))
        edits.setHero(world, x, y, emptyCell(x, y));
}

QString paintText(const Brush& brush) {
    return QStringLiteral("Кисть: %1").arg(brushName(brush));
}

} // namespace

CellsCommand::CellsCommand(MapDocument& document, const QString& text)
    : QUndoCommand(text), document_(document) {}

// Every constructor that collects edits ends with this call. QUndoStack drops an obsolete command
// instead of keeping it, so a click that changes nothing adds no undo step.
void CellsCommand::finish() {
    setObsolete(edits_.empty());
}

// Makes the first change too: QUndoStack::push calls redo, and the constructors only record.
void CellsCommand::redo() {
    document_.applyEdits(edits_, true);
}

void CellsCommand::undo() {
    document_.applyEdits(edits_, false);
}

PaintStrokeCommand::PaintStrokeCommand(MapDocument& document, const Brush& brush,
                                       const QList<QPoint>& cells, int stroke)
    : CellsCommand(document, paintText(brush)), stroke_(stroke) {
    // A drag can run past the edge of the map; those cells are dropped before the world is indexed
    // with them.
    for (const QPoint& cell : cells)
        if (onMap(cell))
            paintCell(document, edits_, brush, cell.x(), cell.y());
    finish();
}

// QUndoStack offers only commands with an equal id(), so the cast holds as long as no other class
// shares this one's. The stroke number then keeps two separate drags as two undo steps. The other
// command has already been applied by now, so only the records are joined.
bool PaintStrokeCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const PaintStrokeCommand*>(other);
    if (next->stroke_ != stroke_)
        return false;
    edits_.merge(next->edits_);
    return true;
}

EraseStrokeCommand::EraseStrokeCommand(MapDocument& document, Layer layer,
                                       const QList<QPoint>& cells, int stroke)
    : CellsCommand(document, QStringLiteral("Ластик: %1").arg(layerName(layer))), stroke_(stroke) {
    for (const QPoint& cell : cells)
        if (onMap(cell))
            eraseCell(document.world(), edits_, layer, cell.x(), cell.y());
    finish();
}

bool EraseStrokeCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const EraseStrokeCommand*>(other);
    if (next->stroke_ != stroke_)
        return false;
    // Joins the pieces of one drag, so a single undo brings back all that it erased.
    edits_.merge(next->edits_);
    return true;
}

RectangleCommand::RectangleCommand(MapDocument& document, const Brush& brush, const QRect& rect)
    : CellsCommand(document, QStringLiteral("Прямоугольник: %1").arg(brushName(brush))) {
    // QRect's right() and bottom() are inclusive, hence the <= below. A rectangle wholly off the
    // map gives an empty intersection, whose right lies left of its left, and the loops do not
    // run.
    const QRect cells = rect.intersected(QRect(0, 0, MapWidth, MapHeight));
    for (int x = cells.left(); x <= cells.right(); ++x)
        for (int y = cells.top(); y <= cells.bottom(); ++y)
            paintCell(document, edits_, brush, x, y);
    finish();
}

FillCommand::FillCommand(MapDocument& document, const Brush& brush, QPoint start)
    : CellsCommand(document, QStringLiteral("Заливка: %1").arg(brushName(brush))) {
    // The region is complete before anything is recorded and holds only cells on the map, so no
    // onMap test is needed here.
    for (const QPoint& cell : fillRegion(document.world(), brush.layer, start))
        paintCell(document, edits_, brush, cell.x(), cell.y());
    finish();
}

EditCharacterCommand::EditCharacterCommand(MapDocument& document, QPoint cell,
                                           const CharacterValues& values)
    : CellsCommand(document, QStringLiteral("Персонаж (%1, %2)").arg(cell.x()).arg(cell.y())) {
    if (onMap(cell)) {
        const Hero& hero = document.world().Heroes[cell.x()][cell.y()];
        if (!isEmptyHero(hero.Kind)) {
            // A copy is changed, because the world itself may change only through redo and undo.
            Hero edited = hero;
            storeValues(edited, values);
            edits_.setHero(document.world(), cell.x(), cell.y(), edited);
            // The next character of this kind painted starts with these values. This happens as
            // the command is built, and undoing it does not take them back.
            document.rememberValues(hero.Kind, valuesOf(edited));
        }
    }
    finish();
}

QList<QPoint> fillRegion(const World& world, Layer layer, QPoint start) {
    QList<QPoint> region;
    if (!onMap(start))
        return region;
    // For characters the region is empty Ground; for terrain it is whatever shares the start
    // cell's code, known to the game or not.
    const auto belongs = [&](int x, int y) {
        if (layer == Layer::Characters)
            return world.Territory[x][y].Kind == Ground && isEmptyHero(world.Heroes[x][y].Kind);
        return world.Territory[x][y].Kind == world.Territory[start.x()][start.y()].Kind;
    };
    // A terrain fill always passes, as the start matches itself. This stops a character fill begun
    // on an occupied cell or off Ground.
    if (!belongs(start.x(), start.y()))
        return region;
    // Breadth first; region doubles as the queue.
    std::vector<bool> seen(MapWidth * MapHeight);
    region.reserve(MapWidth * MapHeight);
    region.append(start);
    // Cells are marked when queued, not when visited; otherwise one reached from two neighbours
    // would be listed twice.
    seen[start.x() * MapHeight + start.y()] = true;
    for (qsizetype next = 0; next < region.size(); ++next) {
        const QPoint cell = region[next];
        const QPoint around[] = {{cell.x() + 1, cell.y()},
                                 {cell.x() - 1, cell.y()},
                                 {cell.x(), cell.y() + 1},
                                 {cell.x(), cell.y() - 1}};
        // Only the four side neighbours connect, so a region does not leak through a diagonal gap.
        // onMap must be tested first, since the other two tests index by the cell.
        for (const QPoint& n : around)
            if (onMap(n) && !seen[n.x() * MapHeight + n.y()] && belongs(n.x(), n.y())) {
                seen[n.x() * MapHeight + n.y()] = true;
                region.append(n);
            }
    }
    return region;
}

// Bresenham's line in whole numbers, with both ends included; equal ends give one cell. From (0,
// 0) to (3, 1) dx is 3, dy is -1 and the error starts at 2, which gives (0, 0), (1, 0), (2, 1),
// (3, 1).
QList<QPoint> lineCells(QPoint a, QPoint b) {
    QList<QPoint> cells;
    const int dx = std::abs(b.x() - a.x());
    const int dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    int error = dx + dy;
    for (QPoint p = a;;) {
        cells.append(p);
        if (p == b)
            break;
        // Taken once, so both tests judge the same error; when both pass, the step is diagonal.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
    return cells;
}

QRect cellRect(QPoint a, QPoint b) {
    // The corners may come in any order and both belong to the result: (5, 2) and (3, 7) give left
    // 3, top 2, width 3 and height 6.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

} // namespace bf::editor
