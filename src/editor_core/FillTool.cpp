// The bucket fill.
#include "editor_core/FillTool.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "editor_core/CellCommands.h"
#include "editor_core/CellGeometry.h"
#include "editor_core/CharacterGround.h"
#include "editor_core/MapDocument.h"
#include "editor_core/PreviewTiles.h"
#include "editor_core/ToolBox.h"

namespace bf::editor {

// Fills a region from the pressed cell and previews it under the pointer. The preview is cached in
// two stages in region_: the cells found, then the picture for one paint; documentChanged() has to
// drop both when cells change.
QString FillTool::name() const {
    return EditorTexts::fillTool();
}

void FillTool::press(const CellEvent& event) {
    if (event.button != Qt::LeftButton || !onMap(event.cell))
        return;
    // A refusal is only reported; the fill is still built and pushed.
    if (const auto refused =
            refusedCharacter(document_.world(), box_.brush(), QList<QPoint>{event.cell}))
        box_.refuse(*refused);
    auto* fill = new FillCommand(document_, box_.paint(), event.cell);
    // Asked before the push, because box_.push() takes the raw pointer over.
    const bool changes = !fill->isObsolete();
    if (!box_.push(fill) && changes)
        box_.randomEditDone();
}

ToolPreview FillTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!pointer || !onMap(pointer->cell))
        return {};
    const QPoint cell = pointer->cell;
    const Paint paint = box_.paint();
    if (!region_ || region_->layer != paint.layer ||
        !region_->inside[std::size_t(cellIndex(cell.x(), cell.y()))]) {
        const std::vector<int> cells = fillCells(document_.world(), paint.layer, cell);
        // Not cached, so such a cell is tried afresh on each call.
        if (cells.empty()) // a cell no fill starts from
            return fillPreview(document_, paint, cell, {});
        Region found{
            paint.layer, std::vector<std::uint8_t>(MapWidth * GridHeight), cell, std::nullopt, {}};
        for (const int at : cells)
            found.inside[std::size_t(at)] = 1;
        region_ = std::move(found);
    }
    // A new paint on the same layer redoes only the picture, from the cell where the region was
    // first entered.
    if (region_->paint != paint) {
        region_->preview = fillPreview(document_, paint, region_->start, region_->inside);
        region_->paint = paint;
    }
    return region_->preview;
}

void FillTool::documentChanged() {
    region_.reset();
}

} // namespace bf::editor
