// The map's cells drawn at a zoom onto whole pixels: cell n's edge lies at round(n * 30 * zoom),
// and each cell's picture at 100 % is scaled once to its own rectangle and kept for that zoom,
// so neighbouring cells meet without a seam and the view and the exported picture agree pixel
// for pixel.
#pragma once

#include "editor_window/MapPainter.h"

#include <QHash>
#include <QImage>

namespace bf::editor_window {

// The pixel where cell n's left (or top) edge lies at a zoom (1.0 is 30 pixels a cell).
int cellEdge(int n, double zoom);
// The cell whose pixels hold pixel p (any integer, also off the map).
int cellAtPixel(int p, double zoom);

// The grid's lines on the cells' edges at a zoom, in the same coordinates.
void paintZoomedGrid(QPainter& painter, CellRect cells, double zoom);

class ZoomedCells {
public:
    explicit ZoomedCells(const TileArt& art) : art_(art) {}

    // The cells of `cells` on the map, cell (x, y) with its top-left at
    // (cellEdge(x - origin.x), cellEdge(y - origin.y)) in the painter's coordinates, which carry
    // no scale. The look's grid is not drawn.
    void paint(QPainter& painter, const World& world, CellRect cells, double zoom,
               const MapLook& look, QPoint origin = {});

private:
    // What a cell shows, packed: its terrain code and frame, what stands on it, the start mark,
    // and the size it is drawn at (at most 120 pixels a side).
    using Key = quint64;

    const TileArt& art_;
    double zoom_ = 0;
    MapLook look_;
    QHash<Key, QImage> pictures_;
};

} // namespace bf::editor_window
