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

QString RectangleTool::name() const {
    return EditorTexts::rectangleTool();
}

void RectangleTool::press(const CellEvent& event) {
    if (event.button != Qt::LeftButton)
        return;
    anchor_ = event.cell;
    corner_ = event.cell;
}

void RectangleTool::move(const CellEvent& event) {
    if (anchor_)
        corner_ = event.cell;
}

void RectangleTool::release(const CellEvent& event) {
    if (!anchor_)
        return;
    corner_ = event.cell;
    const QRect dragged = cellRect(*anchor_, corner_);
    const QRect rect = cells();
    anchor_.reset();
    if (rect.isEmpty())
        return;
    const Brush brush = box_.brush();
    if (box_.outline()) {
        QList<QPoint> border = outlineCells(dragged);
        border.removeIf([](QPoint cell) { return !onMap(cell); });
        if (const auto refused = refusedCharacter(document_.world(), brush, border))
            box_.refuse(*refused);
    } else if (const auto refused = refusedCharacter(document_.world(), brush, rect)) {
        box_.refuse(*refused);
    }
    box_.push(rectangleCommand(document_, brush, dragged, box_.outline()));
}

void RectangleTool::cancel() {
    anchor_.reset();
}

QRect RectangleTool::cells() const {
    return anchor_ ? cellRect(*anchor_, corner_).intersected(QRect(0, 0, MapWidth, MapHeight))
                   : QRect();
}

ToolPreview RectangleTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!anchor_ && !pointer)
        return {};
    // Before the press, the one cell a click would paint.
    const QRect rect = anchor_ ? cellRect(*anchor_, corner_) : QRect(pointer->cell, QSize(1, 1));
    const std::unique_ptr<CellsCommand> paint(
        rectangleCommand(document_, box_.brush(), rect, box_.outline()));
    QList<QPoint> cells;
    if (box_.outline()) {
        cells = outlineCells(rect);
    } else {
        const QRect onMap = rect.intersected(QRect(0, 0, MapWidth, MapHeight));
        for (int x = onMap.left(); x <= onMap.right(); ++x)
            for (int y = onMap.top(); y <= onMap.bottom(); ++y)
                cells.append(QPoint(x, y));
    }
    ToolPreview preview = brushPreview(document_, box_.brush(), cells, *paint);
    preview.cells = QRegion(this->cells());
    return preview;
}

} // namespace bf::editor
