// The preview's tiles and outlines and the selection's border.
#include "editor_window/PreviewPainter.h"

#include "editor_window/MapPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

namespace {

// Draws a tool's preview and the selection over the map, in map pixels. paintPreview goes through
// the tiles, copying a kept picture where there is one and blending the tile through drawTile
// where there is none, then outlines the preview's cells. cellsOutline makes a path from a region
// of cells; paintPreview calls it itself, while paintSelection is given its path ready made.
const QColor PreviewInk(255, 255, 255);
const QColor SelectionTint(80, 160, 255, 70);

// Terrain goes first so that a character in the same tile lies on top of it; a terrain code out of
// range draws nothing.
void drawTile(QPainter& painter, const PreviewTile& tile, const TileArt& art) {
    const int left = tile.cell.x() * CellSize, top = tile.cell.y() * CellSize;
    if (tile.terrain >= Ground && tile.terrain <= ShopTile)
        if (const auto& texture = art.textures[std::size_t(tile.terrain - Ground)])
            texture->Draw(painter, left, top);
    if (tile.character == 0)
        return;
    Hero hero{};
    hero.Kind = tile.character;
    const int sprite = editorSpriteIndex(hero);
    if (sprite >= 0 && art.sprites[std::size_t(sprite)])
        art.sprites[std::size_t(sprite)]->Draw(painter, left, top);
    else if (tile.character == Wanderer)
        paintWanderer(painter, left, top);
}

} // namespace

void paintPreview(QPainter& painter, const ToolPreview& preview, CellRect cells, const TileArt& art,
                  const KeptTile& kept) {
    painter.save();
    bool translucent = false;
    for (const PreviewTile& tile : preview.tiles) {
        if (!inCells(cells, tile.cell))
            continue;
        const QImage* picture = kept ? kept(tile) : nullptr;
        // True when the opacity is wrong for this tile. It starts whole, so the first tile to
        // blend switches to PreviewOpacity and a kept picture after it switches back to 1.0, since
        // its blending is already in its pixels.
        if (translucent == (picture != nullptr)) { // in the tiles' own order
            translucent = !translucent;
            painter.setOpacity(translucent ? PreviewOpacity : 1.0);
        }
        if (picture)
            painter.drawImage(QPoint(tile.cell.x() * CellSize, tile.cell.y() * CellSize), *picture);
        else
            drawTile(painter, tile, art);
    }
    painter.restore();
    if (preview.cells.isEmpty())
        return;
    painter.save();
    QPen pen(PreviewInk, 2, Qt::DashLine);
    // Cosmetic: the line stays 2 pixels wide at any zoom.
    pen.setCosmetic(true);
    painter.setPen(pen);
    // With no tiles to show, a faint white fill marks the cells.
    painter.setBrush(preview.tiles.empty() ? QColor(255, 255, 255, 60) : QColor(Qt::transparent));
    painter.drawPath(cellsOutline(preview.cells));
    painter.restore();
}

QPainterPath cellsOutline(const QRegion& cells) {
    QPainterPath path;
    path.addRegion(cells);
    // simplified() joins the region's rectangles, so no line runs between neighbouring cells; cell
    // (2, 1) then starts at (60, 30).
    return QTransform::fromScale(CellSize, CellSize).map(path.simplified());
}

void paintSelection(QPainter& painter, const QPainterPath& outline) {
    if (outline.isEmpty())
        return;
    painter.save();
    // Filled before the border is drawn, so the tint does not colour the lines.
    painter.fillPath(outline, SelectionTint);
    // Black dashes on white: seen on every tile.
    QPen under(Qt::white, 2);
    under.setCosmetic(true);
    painter.setPen(under);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    QPen dashes(Qt::black, 2, Qt::DashLine);
    dashes.setCosmetic(true);
    painter.setPen(dashes);
    painter.drawPath(outline);
    painter.restore();
}

} // namespace bf::editor_window
