// Outlines and lines as painting steps.
#include "editor_core/Shapes.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

namespace bf::editor {

// Lists a rectangle's border cells and builds commands from such lists. The top and bottom rows
// are taken whole, then the sides without their corners, so no cell appears twice: a 3 x 3
// rectangle gives 6 + 2 = 8 cells. An empty rectangle gives none.
QList<QPoint> outlineCells(const QRect& rect) {
    QList<QPoint> cells;
    if (rect.isEmpty())
        return cells;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        cells.append(QPoint(x, rect.top()));
        // With a height of 1 the top and bottom are the same row, which would otherwise be listed
        // twice.
        if (rect.height() > 1)
            cells.append(QPoint(x, rect.bottom()));
    }
    // Starts below the top row and stops before the bottom one; for heights of 1 or 2 it does not
    // run.
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        cells.append(QPoint(rect.left(), y));
        if (rect.width() > 1)
            cells.append(QPoint(rect.right(), y));
    }
    return cells;
}

ShapeCommand::ShapeCommand(MapDocument& document, const Brush& brush, const QList<QPoint>& cells,
                           const QString& text)
    : CellsCommand(document, text) {
    for (const QPoint& cell : cells)
        if (onMap(cell))
            paintCell(document, edits_, brush, cell.x(), cell.y());
    finish();
}

CellsCommand* rectangleCommand(MapDocument& document, const Brush& brush, const QRect& rect,
                               bool outline) {
    if (!outline)
        return new RectangleCommand(document, brush, rect);
    return new ShapeCommand(document, brush, outlineCells(rect),
                            EditorTexts::outlineCommand().arg(brushName(brush)));
}

CellsCommand* lineCommand(MapDocument& document, const Brush& brush, QPoint a, QPoint b) {
    return new ShapeCommand(document, brush, lineCells(a, b),
                            EditorTexts::lineCommand().arg(brushName(brush)));
}

} // namespace bf::editor
