// The bare frame that the frame, walk and tick rows are held to.
#include "BareFrame.h"

#include "Fixture.h"

#include "draw/TileDrawing.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace bf::bench {

namespace {

// Loads each picture once in the constructor and composes frames from the copies kept in the
// object. Tiles stay opaque and are copied, while sprites, hero, gun and marker go through the
// mask and are blended. A call of draw paints into back_, then copies it to screen_. It checks no
// bounds, so the view of ViewCells by ViewCells cells must lie inside the world's grids.
QImage opaque(const QString& name) {
    return QImage(dataDir() + name).convertToFormat(QImage::Format_RGB32);
}

// Pure black made clear, as the game's transparent bitmaps are.
QImage masked(const QString& name) {
    // The RGB32 source gives every pixel full alpha, so after the loop just the black ones are
    // clear.
    QImage image = opaque(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0)
                line[x] = 0;
    }
    return image;
}

} // namespace

BareFrame::BareFrame()
    : paths_{(dataDir() + "hero1.bmp").toStdString(), (dataDir() + "gun0.bmp").toStdString(),
             (dataDir() + "krestik.bmp").toStdString()} {
    // The texture name is passed with its length, so it needs no terminating zero.
    for (std::size_t k = 0; k < textures_.size(); ++k)
        textures_[k] = opaque(QString::fromLatin1(TerrainKinds[k].texture.data(),
                                                  qsizetype(TerrainKinds[k].texture.size())));
    for (std::size_t k = 0; k < sprites_.size(); ++k)
        sprites_[k] = masked(spriteFileNames()[k]);
    hero_ = masked(QStringLiteral("hero1.bmp"));
    gun_ = masked(QStringLiteral("gun0.bmp"));
    marker_ = masked(QStringLiteral("krestik.bmp"));
    back_.fill(Qt::white);
}

// A cell whose kind is outside Ground to ShopTile is not painted and keeps its pixels from the
// last call, or the constructor's white.
void BareFrame::draw(const World& world, int viewX, int viewY) {
    QPainter painter(&back_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int x = viewX; x < viewX + ViewCells; ++x)
        for (int y = viewY; y < viewY + ViewCells; ++y)
            if (const int kind = world.Territory[x][y].Kind; kind >= Ground && kind <= ShopTile)
                painter.drawImage((x - viewX) * CellSize, (y - viewY) * CellSize,
                                  textures_[kind - Ground]);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int x = viewX; x < viewX + ViewCells; ++x)
        for (int y = viewY; y < viewY + ViewCells; ++y)
            if (const int index = spriteIndex(world.Heroes[x][y]); index >= 0)
                painter.drawImage((x - viewX) * CellSize, (y - viewY) * CellSize, sprites_[index]);
    // The bytes read are dropped; DoNotOptimize keeps the result from being discarded as unused.
    for (const std::string& path : paths_)
        benchmark::DoNotOptimize(readBare(path.c_str()));
    const int left = (world.Player.X - viewX) * CellSize;
    const int top = (world.Player.Y - viewY) * CellSize;
    // The gun goes first, so the hero covers it where they overlap.
    painter.drawImage(left, top, gun_);
    painter.drawImage(left, top, hero_);
    painter.end();
    QPainter screen(&screen_);
    screen.setCompositionMode(QPainter::CompositionMode_Source);
    screen.drawImage(0, 0, back_);
    screen.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The marker goes on screen_ alone, so back_ stays without it.
    screen.drawImage(0, 0, marker_);
}

} // namespace bf::bench
