// Outlines and lines as painting steps.
#include "editor_core/ShapeCommands.h"
#include "editor_core/EditorTexts.h"
#include <QCoreApplication>

namespace bf::editor {

// Paints a list of cells as one command: the constructor collects an edit for each cell on the
// map, then closes with finish(). The two functions below choose the cells and the step's text.
ShapeCommand::ShapeCommand(MapDocument& document, const Brush& brush, const QList<QPoint>& cells,
                           const QString& text)
    : CellsCommand(document, text) {
    for (const QPoint& cell : cells)
        if (onMap(cell))
            paintCell(document, edits_, brush, cell.x(), cell.y());
    finish();
}

// The caller owns the returned command until it hands it on: RectangleTool pushes one and holds
// the other in a unique_ptr.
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
