// Kept pictures of preview tiles over plain terrain.
#include "editor_window/PreviewOverTerrain.h"

#include "editor_window/PreviewPainter.h"
#include "world/PlayerStart.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <utility>

namespace bf::editor_window {

namespace {

// Makes pictures of a preview tile blended over its cell's opaque texture and keeps them, so that
// a repaint can copy instead of blend. targetFormat first tells whether the painter can take such
// copies and in which pixel format; keepFor then finds or makes the pictures for the tiles within
// the given cells and marks the cells they cover. The pictures stay in pictures_ from one repaint
// to the next, while kept_ and covered_ are filled anew by each keepFor.
const QImage* targetImage(QPainter& painter) {
    QPaintEngine* const engine = painter.paintEngine();
    if (!engine || !engine->paintDevice() || engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    return static_cast<const QImage*>(engine->paintDevice());
}

// An opaque texture of a whole cell, or none.
const TBitmap* plainTexture(const TileArt& art, std::int32_t code) {
    // The code less Ground is the index into the textures, so the range is checked before it is
    // used.
    if (code < Ground || code > ShopTile)
        return nullptr;
    const auto& texture = art.textures[std::size_t(code - Ground)];
    // A see-through or smaller texture would let something beneath it decide some of the pixels,
    // and the kept picture could not repeat those.
    if (!texture || texture->transparent() || texture->image().size() != QSize(CellSize, CellSize))
        return nullptr;
    return texture.get();
}

// Blended over an opaque texture, every pixel is opaque: told so, the picture is copied a line
// at a time where a picture with alpha is blended pixel by pixel. The bits stay as they are.
QImage opaque(QImage picture) {
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        return picture;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return picture;
    }
    // Format_RGB32 expects 255 in the top byte, which the loop has just found in each pixel.
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

} // namespace

std::optional<QImage::Format> PreviewOverTerrain::targetFormat(QPainter& painter) {
    // The pictures are made in the target's own format, so each pixel is the one blending there
    // gives; copying an opaque picture onto these two formats is exact.
    const QImage* image = targetImage(painter);
    // Copies match blending only pixel for pixel: a scale, a rotation or an offset such as 12.5
    // would resample them, while an offset of -30 passes. Another composition mode or opacity
    // would change the colours.
    if (!image || image->devicePixelRatio() != 1.0 ||
        (image->format() != QImage::Format_RGB32 &&
         image->format() != QImage::Format_ARGB32_Premultiplied) ||
        painter.deviceTransform().type() > QTransform::TxTranslate ||
        painter.deviceTransform().dx() != std::floor(painter.deviceTransform().dx()) ||
        painter.deviceTransform().dy() != std::floor(painter.deviceTransform().dy()) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1.0)
        return std::nullopt;
    return image->format();
}

const QImage* PreviewOverTerrain::picture(QImage::Format format, const World& world,
                                          const PreviewTile& tile, const TileArt& art,
                                          const MapLook& look) {
    const int x = tile.cell.x(), y = tile.cell.y();
    // The bounds are tested here because the world's arrays are indexed with x and y just below.
    if (look.grid || look.terrainOpacity != 1.0 || look.charactersOpacity != 1.0 ||
        tile.character != 0 || x < 0 || y < 0 || x >= MapWidth || y >= MapHeight ||
        (look.startMark && x == StartX && y == StartY))
        return nullptr;
    const TerrainCell& ground = world.Territory[x][y];
    const Hero& hero = world.Heroes[x][y];
    if (ground.Selected != 0 || hero.Selected != 0 || !isEmptyHero(hero.Kind))
        return nullptr;
    const TBitmap* under = plainTexture(art, ground.Kind);
    // The ground's texture must be opaque, but the tile's own need only exist: where it is
    // see-through the ground shows, as in ordinary blending.
    if (!under || tile.terrain < Ground || tile.terrain > ShopTile ||
        !art.textures[std::size_t(tile.terrain - Ground)])
        return nullptr;
    // Format, ground code and tile code each have their own place in the key: codes 2 and 3 would
    // give 2 << 24 | 3 = 33554435 below the format's bits.
    const quint64 key = quint64(format) << 48 | quint64(std::uint32_t(ground.Kind)) << 24 |
                        quint64(std::uint32_t(tile.terrain) & 0xffffff);
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        QImage picture(CellSize, CellSize, format);
        {
            // The block ends the painter before the picture is moved from.
            QPainter made(&picture);
            // A new QImage's pixels are undefined, so the opaque texture goes first, at full
            // opacity, and fills them all.
            under->Draw(made, 0, 0);
            made.setOpacity(PreviewOpacity);
            art.textures[std::size_t(tile.terrain - Ground)]->Draw(made, 0, 0);
        }
        it = pictures_.insert(key, opaque(std::move(picture)));
    }
    return &*it;
}

void PreviewOverTerrain::keepFor(QImage::Format format, const World& world,
                                 const ToolPreview& preview, CellRect cells, const TileArt& art,
                                 const MapLook& look) {
    // One entry for each tile, in the same order: kept() finds an entry by the tile's position in
    // preview.tiles, so it must be given this same preview, unchanged since.
    kept_.assign(preview.tiles.size(), nullptr);
    covered_.assign(std::size_t(MapWidth) * GridHeight, false);
    for (std::size_t i = 0; i < preview.tiles.size(); ++i) {
        const PreviewTile& tile = preview.tiles[i];
        if (!inCells(cells, tile.cell))
            continue;
        kept_[i] = picture(format, world, tile, art, look);
        // Marked only where there is a picture: a covered cell gets no terrain, and a tile still
        // to be blended needs the terrain under it.
        if (kept_[i])
            covered_[std::size_t(cellIndex(tile.cell.x(), tile.cell.y()))] = true;
    }
}

} // namespace bf::editor_window
