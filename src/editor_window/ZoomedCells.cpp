// Cell pictures scaled once per zoom and put down on whole pixels.
#include "editor_window/ZoomedCells.h"

#include <QPainter>
#include <cmath>

namespace bf::editor_window {

// Each edge is rounded from its own exact position, not summed from rounded widths, so neighbours
// share an edge and errors do not add up. With CellSize * zoom at 10.5 the edges are 0, 11, 21,
// 32, and the cells are 11, 10 and 11 pixels wide.
int cellEdge(int n, double zoom) {
    return int(std::lround(double(n) * CellSize * zoom));
}

int cellAtPixel(int p, double zoom) {
    // A first estimate; floor, unlike a plain cast, sends pixels left of zero to negative cells.
    // The zoom must be above zero.
    int cell = int(std::floor(p / (CellSize * zoom)));
    // The rounding of the edges may put a pixel one cell further either way.
    while (cellEdge(cell, zoom) > p)
        --cell;
    // With CellSize * zoom at 10.4, pixel 10 is estimated as cell 0, but cell 1 already begins at
    // round(10.4) = 10, so the answer is 1.
    while (cellEdge(cell + 1, zoom) <= p)
        ++cell;
    return cell;
}

namespace {

// What stands on a cell as far as its picture goes: the sprite, or the editor's own marks.
int standing(const Hero& hero) {
    // The result serves only to tell pictures apart in the key, so the codes 100 and 101 need only
    // differ from every sprite index.
    if (const int sprite = editorSpriteIndex(hero); sprite >= 0)
        return sprite;
    if (hero.Kind == Wanderer)
        return 100;
    return isEmptyHero(hero.Kind) || heroKind(hero.Kind) ? -1 : 101;
}

} // namespace

void ZoomedCells::paint(QPainter& painter, const World& world, CellRect cells, double zoom,
                        const MapLook& look, QPoint origin) {
    // The grid is left out of the stored pictures, so turning it on or off does not discard them.
    MapLook cellLook = look;
    cellLook.grid = false;
    if (zoom != zoom_ || !(cellLook == look_)) {
        pictures_.clear();
        zoom_ = zoom;
        look_ = cellLook;
    }
    // Clamped to the map because the world's arrays are indexed directly below.
    const int left = std::max(cells.left, 0), top = std::max(cells.top, 0);
    const int right = std::min(cells.left + cells.width, MapWidth);
    const int bottom = std::min(cells.top + cells.height, MapHeight);
    for (int x = left; x < right; ++x) {
        const int x0 = cellEdge(x - origin.x(), zoom), x1 = cellEdge(x + 1 - origin.x(), zoom);
        for (int y = top; y < bottom; ++y) {
            const int y0 = cellEdge(y - origin.y(), zoom), y1 = cellEdge(y + 1 - origin.y(), zoom);
            const TerrainCell& ground = world.Territory[x][y];
            const bool start = look.startMark && x == 0 && y == 0;
            // Everything that can change a cell's picture at this zoom and look, packed in
            // separate bits: ground kind from 26 up, selection 25, standing plus one (so that -1
            // becomes 0) 17 to 24, start mark 16, width 8 to 15, height 0 to 7. The sizes belong
            // here because rounding varies them; each must stay below 256 to keep to its bits.
            const Key key = quint64(std::uint32_t(ground.Kind)) << 26 |
                            quint64(ground.Selected != 0) << 25 |
                            quint64(std::uint8_t(standing(world.Heroes[x][y]) + 1)) << 17 |
                            quint64(start) << 16 | quint64(x1 - x0) << 8 | quint64(y1 - y0);
            auto it = pictures_.find(key);
            if (it == pictures_.end()) {
                QImage cell(CellSize, CellSize, QImage::Format_ARGB32_Premultiplied);
                cell.fill(Qt::transparent);
                {
                    // The inner block ends this painter before the picture is scaled and stored.
                    // The shift brings the cell's place on the map to the picture's corner.
                    QPainter cellPainter(&cell);
                    cellPainter.translate(-x * CellSize, -y * CellSize);
                    MapLook one = cellLook;
                    one.startMark = start;
                    paintMapCells(cellPainter, world, {x, y, 1, 1}, art_, one);
                }
                if (cell.size() != QSize(x1 - x0, y1 - y0))
                    // Larger: every pixel of the tile kept sharp; smaller: averaged.
                    cell =
                        cell.scaled(x1 - x0, y1 - y0, Qt::IgnoreAspectRatio,
                                    zoom > 1.0 ? Qt::FastTransformation : Qt::SmoothTransformation);
                it = pictures_.insert(key, cell);
            }
            painter.drawImage(QPoint(x0, y0), *it);
        }
    }
}

void paintZoomedGrid(QPainter& painter, CellRect cells, double zoom) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A pen of width 0 is cosmetic: one pixel wide under any transform.
    painter.setPen(QPen(QColor(0, 0, 0, 90), 0));
    const int top = cellEdge(cells.top, zoom), bottom = cellEdge(cells.top + cells.height, zoom);
    const int left = cellEdge(cells.left, zoom), right = cellEdge(cells.left + cells.width, zoom);
    // The bound is inclusive, as a row of n cells has n + 1 lines. They use the same cellEdge as
    // the pictures, so both round alike.
    for (int x = cells.left; x <= cells.left + cells.width; ++x)
        painter.drawLine(cellEdge(x, zoom), top, cellEdge(x, zoom), bottom);
    for (int y = cells.top; y <= cells.top + cells.height; ++y)
        painter.drawLine(left, cellEdge(y, zoom), right, cellEdge(y, zoom));
    painter.restore();
}

} // namespace bf::editor_window
