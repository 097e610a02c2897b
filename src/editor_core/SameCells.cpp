// Finding the cells that match a clicked one, and selecting them.
#include "editor_core/SameCells.h"

#include "editor_core/CellGeometry.h"
#include "editor_core/MapDocument.h"
#include "editor_core/ToolBox.h"

namespace bf::editor {

namespace {

// Compares cells by one code on the active layer and turns the matches into a selection.
// sameCells() builds a mask, regionOfCells() makes it a region, and press() applies that to the
// selection while preview() only shows it. Both read the world afresh at each call.
std::int32_t codeAt(const World& world, Layer layer, int x, int y) {
    if (layer == Layer::Terrain)
        return world.Territory[x][y].Kind;
    const std::int32_t kind = world.Heroes[x][y].Kind;
    // Every code that counts as no character becomes 0, so empty cells match each other whatever
    // they store.
    return isEmptyHero(kind) ? 0 : kind;
}

} // namespace

std::vector<bool> sameCells(const World& world, Layer layer, QPoint start, bool connected) {
    std::vector<bool> mask(std::size_t(MapWidth * GridHeight));
    if (!onMap(start))
        return mask;
    const std::int32_t code = codeAt(world, layer, start.x(), start.y());
    const auto index = [](QPoint p) { return std::size_t(cellIndex(p.x(), p.y())); };
    if (!connected) {
        for (int x = 0; x < MapWidth; ++x)
            for (int y = 0; y < MapHeight; ++y)
                mask[index({x, y})] = codeAt(world, layer, x, y) == code;
        return mask;
    }
    std::vector<QPoint> queue{start};
    // Marked when queued, not when visited, so a cell reached from two neighbours enters the queue
    // once and the search ends.
    mask[index(start)] = true;
    // The queue grows inside the loop, so it is walked by index; push_back may move its elements
    // and would invalidate an iterator.
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint p = queue[next] + step;
            if (onMap(p) && !mask[index(p)] && codeAt(world, layer, p.x(), p.y()) == code) {
                mask[index(p)] = true;
                queue.push_back(p);
            }
        }
    return mask;
}

void SameCellsTool::press(const CellEvent& event) {
    if (event.button != Qt::LeftButton || !onMap(event.cell))
        return;
    if (!box_.layerShown(box_.layer())) {
        box_.refuse(
            ToolBox::tr("Слой «%1» скрыт: по нему не выделяется").arg(layerName(box_.layer())));
        return;
    }
    // A changed copy is handed back through setSelection(); the current selection is needed as the
    // base for adding and subtracting.
    Selection selection = box_.selection();
    selection.applyRegion(
        selectionMode(event.modifiers),
        regionOfCells(sameCells(document_.world(), box_.layer(), event.cell, connected())));
    box_.setSelection(selection);
}

ToolPreview SameCellsTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!pointer || !onMap(pointer->cell) || !box_.layerShown(box_.layer()))
        return {};
    ToolPreview preview;
    preview.cells =
        regionOfCells(sameCells(document_.world(), box_.layer(), pointer->cell, connected()));
    return preview;
}

} // namespace bf::editor
