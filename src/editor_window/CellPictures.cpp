// Single cells painted through the map painter.
#include "editor_window/CellPictures.h"

#include "editor_window/MapPainter.h"

#include <QPainter>

namespace bf::editor_window {

namespace {

// One world for every picture, its first cell set for each: making a world clears megabytes,
// which a press on the map (Свойства shows the cell's picture) paid each time.
World& pictureWorld() {
    static World* const world = new World; // lives to the end, past the application
    return *world;
}

QPixmap cellPicture(std::int32_t terrain, std::int32_t hero, const TileArt& art) {
    World* const world = &pictureWorld();
    world->Territory[0][0].Kind = terrain;
    world->Heroes[0][0].Kind = hero;
    QImage image(CellSize, CellSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintMapCells(painter, *world, {0, 0, 1, 1}, art, {});
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap terrainPicture(std::int32_t code, const TileArt& art) {
    return cellPicture(code, NoHero, art);
}

QPixmap heroPicture(std::int32_t kind, const TileArt& art) {
    return cellPicture(Ground, kind, art);
}

} // namespace bf::editor_window
