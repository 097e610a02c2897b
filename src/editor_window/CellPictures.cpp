// Single cells painted through the map painter.
#include "editor_window/CellPictures.h"

#include "editor_window/MapPainter.h"

#include <QPainter>
#include <memory>

namespace bf::editor_window {

namespace {

QPixmap cellPicture(std::int32_t terrain, std::int32_t hero, const TileArt& art) {
    auto world = std::make_unique<World>();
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
