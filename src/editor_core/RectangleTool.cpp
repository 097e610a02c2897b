// The rectangle, filled or as an outline.
#include "editor_core/RectangleTool.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "editor_core/CellGeometry.h"
#include "editor_core/CharacterGround.h"
#include "editor_core/MapDocument.h"
#include "editor_core/PreviewTiles.h"
#include "editor_core/ShapeCommands.h"
#include "editor_core/ToolBox.h"

#include <memory>

namespace bf::editor {

// Turns a drag into one painting command and shows the same command's result beforehand. On
// release finished() builds the command with rectangleCommand and pushes it to the ToolBox;
// preview() builds one too, but only to draw from it. Both start from the unclipped drag, which
// matters for outlines.
QString RectangleTool::name() const {
    return EditorTexts::rectangleTool();
}

void RectangleTool::finished(QPoint from, QPoint to) {
    const QRect dragged = cellRect(from, to);
    const QRect rect = dragged.intersected(mapCells());
    if (rect.isEmpty())
        return;
    const Brush brush = box_.brush();
    if (box_.outline()) {
        // The border comes from the whole drag, not from rect: a drag from x = -2 to 3 has its
        // left side off the map, and clipping first would wrongly put one at x = 0.
        QList<QPoint> border = outlineCells(dragged);
        border.removeIf([](QPoint cell) { return !onMap(cell); });
        if (const auto refused = refusedCharacter(document_.world(), brush, border))
            box_.refuse(*refused);
    } else if (const auto refused = refusedCharacter(document_.world(), brush, rect)) {
        box_.refuse(*refused);
    }
    box_.push(rectangleCommand(document_, brush, dragged, box_.outline()));
}

QRect RectangleTool::cells() const {
    return anchor() ? cellRect(*anchor(), corner()).intersected(mapCells()) : QRect();
}

ToolPreview RectangleTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!anchor() && !pointer)
        return {};
    // Before the press, the one cell a click would paint.
    const QRect rect = anchor() ? cellRect(*anchor(), corner()) : QRect(pointer->cell, QSize(1, 1));
    // Never pushed: it lives only for this call, to supply the edits that brushPreview draws.
    const std::unique_ptr<CellsCommand> paint(
        rectangleCommand(document_, box_.brush(), rect, box_.outline()));
    QList<QPoint> cells;
    if (box_.outline()) {
        cells = outlineCells(rect);
    } else {
        const QRect onMap = rect.intersected(mapCells());
        for (int x = onMap.left(); x <= onMap.right(); ++x)
            for (int y = onMap.top(); y <= onMap.bottom(); ++y)
                cells.append(QPoint(x, y));
    }
    ToolPreview preview = brushPreview(document_, box_.brush(), cells, *paint);
    // The local list hides the method cells(), hence this->. Before a press the method gives an
    // empty rectangle, so no area is marked.
    preview.cells = QRegion(this->cells());
    return preview;
}

} // namespace bf::editor
