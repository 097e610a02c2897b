// Single cells painted through the map painter, and the names of terrain and kinds.
#include "editor/CellPictures.h"

#include "editor/MapPainter.h"

#include <QPainter>
#include <memory>

namespace bf {

namespace {

QPixmap cellPicture(std::int32_t terrain, std::int32_t hero, const TileArt& art) {
    // A whole world is made for a single cell so that the map's own painter can draw it and the
    // picture matches the map.
    auto world = std::make_unique<World>();
    world->Territory[0][0].Kind = terrain;
    world->Heroes[0][0].Kind = hero;
    QImage image(CellSize, CellSize, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so whatever the painter leaves uncovered would otherwise
    // be noise.
    image.fill(Qt::black);
    QPainter painter(&image);
    paintMapCells(painter, *world, {0, 0, 1, 1}, art, {});
    // Painting has to be finished before the image is turned into a pixmap.
    painter.end();
    return QPixmap::fromImage(image);
}

QString fromUtf8(std::string_view text) {
    // A string_view need not end in a zero byte, so its length is passed along.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QPixmap terrainPicture(std::int32_t code, const TileArt& art) {
    return cellPicture(code, NoHero, art);
}

QPixmap heroPicture(std::int32_t kind, const TileArt& art) {
    return cellPicture(Ground, kind, art);
}

QString terrainName(std::int32_t code) {
    switch (code) {
    case Ground:
        return QStringLiteral("Земля");
    case ShopTile:
        return QStringLiteral("Магазин");
    default:
        // Has to come before the table lookup, because it keeps code - Ground from indexing
        // outside the table.
        if (isUnknownTerrain(code))
            return QStringLiteral("неизвестный код %1").arg(code);
        return fromUtf8(TerrainKinds[code - Ground].name);
    }
}

QString heroName(std::int32_t kind) {
    if (isEmptyHero(kind))
        return QStringLiteral("нет");
    if (const HeroKindInfo* info = heroKind(kind))
        return fromUtf8(info->name);
    return QStringLiteral("неизвестный вид %1").arg(kind);
}

} // namespace bf
