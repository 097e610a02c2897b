// Drawing over the map what a click would do and what is selected: the preview's tiles
// translucent with the game's own tiles, a drag's cells outlined, the selection tinted inside a
// dashed border.
#pragma once

#include "draw/TileDrawing.h"
#include "editor_core/ToolPreview.h"
#include "editor_window/TileArt.h"

#include <QPoint>
#include <functional>

class QImage;
class QPainter;
class QPainterPath;

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

// How much of a preview tile shows; the map beneath shows through the rest.
inline constexpr double PreviewOpacity = 0.55;

// Whether the cell lies within the rectangle; asked of every tile of a whole-map preview at
// every repaint, so worked out in place.
inline bool inCells(const CellRect& cells, QPoint cell) {
    return cell.x() >= cells.left && cell.x() < cells.left + cells.width && cell.y() >= cells.top &&
           cell.y() < cells.top + cells.height;
}

// A tile already blended over its cell, to be copied there whole; none to blend it.
using KeptTile = std::function<const QImage*(const PreviewTile&)>;

// In the painter's map coordinates (cell (x, y) at (x * 30, y * 30)); only the tiles within
// `cells` are drawn.
void paintPreview(QPainter& painter, const ToolPreview& preview, CellRect cells, const TileArt& art,
                  const KeptTile& kept = {});
// A region of cells as a path in map pixels along its borders: worked out once per selection,
// since a selection of scattered cells (select same on a random meadow) takes a while.
QPainterPath cellsOutline(const QRegion& cells);
void paintSelection(QPainter& painter, const QPainterPath& outline);

} // namespace bf::editor_window
