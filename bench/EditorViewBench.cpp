// The editor's map view painting a full 64 x 36-cell view at 100 % against the same tile and
// sprite drawPixmap calls in a bare loop.
#include "Fixture.h"
#include "Paired.h"

#include "editor_window/MapView.h"
#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

namespace bf::bench {

namespace {

using namespace bf::editor_window;

// Times the editor's map view against a plain painter loop over the same world and art. Each run
// loads the sample town, sizes the view so that its viewport shows exactly these columns and rows,
// and prepares the bare side's pixmaps before any timing. Both sides then render into images of
// equal size and format, so the difference lies in how they get to the drawing.
constexpr int Columns = 64, Rows = 36;

QByteArray sampleFile(const QString& name) {
    QFile file(sourcePath(QStringLiteral("maps/") + name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// What the view draws, drawn as plainly as it can be: one drawPixmap a terrain cell, one a
// shown character.
class BareCells {
public:
    explicit BareCells(const TileArt& art) {
        for (std::size_t k = 0; k < textures_.size(); ++k)
            textures_[k] = QPixmap::fromImage(art.textures[k]->image());
        for (std::size_t k = 0; k < sprites_.size(); ++k) {
            // Black is the sprites' see-through colour. In a premultiplied format a transparent
            // pixel is all zero, so clearing the whole value removes both colour and alpha.
            QImage masked =
                art.sprites[k]->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < masked.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
                for (int x = 0; x < masked.width(); ++x)
                    if ((line[x] & 0xFFFFFF) == 0)
                        line[x] = 0;
            }
            sprites_[k] = QPixmap::fromImage(masked);
        }
    }
    void draw(QImage& target, const World& world) const {
        QPainter painter(&target);
        // Terrain goes first, so that the characters lie over it. A Kind outside Ground to
        // ShopTile is skipped, as it would index past the textures.
        for (int x = 0; x < Columns; ++x)
            for (int y = 0; y < Rows; ++y)
                if (const int kind = world.Territory[x][y].Kind; kind >= Ground && kind <= ShopTile)
                    painter.drawPixmap(x * CellSize, y * CellSize, textures_[kind - Ground]);
        for (int x = 0; x < Columns; ++x)
            for (int y = 0; y < Rows; ++y)
                if (const int index = editorSpriteIndex(world.Heroes[x][y]); index >= 0)
                    painter.drawPixmap(x * CellSize, y * CellSize, sprites_[index]);
    }

private:
    std::array<QPixmap, 6> textures_;
    std::array<QPixmap, 16> sprites_;
};

void EditorView_64x36(benchmark::State& state) {
    // The benchmark library may call this function several times; the world is made once and the
    // files are read into it again on each call.
    static auto* world = new World; // lives to the end, past the application
    readTerritory(*world, sampleFile(QStringLiteral("town-territory.txt")), {});
    readHeroes(*world, sampleFile(QStringLiteral("town-heroes.txt")), {});
    static const TileArt art = loadTileArt(dataDir());
    MapView view(*world, art);
    // The frame takes its width on both sides, and a scroll bar would take more; either would
    // leave the viewport smaller than the image it is rendered into.
    view.resize(Columns * CellSize + 2 * view.frameWidth(),
                Rows * CellSize + 2 * view.frameWidth());
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.show();
    BareCells bare(art);
    QImage shown(Columns * CellSize, Rows * CellSize, QImage::Format_RGB32);
    QImage baseline(shown.size(), QImage::Format_RGB32);
    // Reported beside the times: the number of sprites the bare loop draws on top of its tiles.
    int characters = 0;
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y < Rows; ++y)
            characters += editorSpriteIndex(world->Heroes[x][y]) >= 0;
    state.counters["characters"] = characters;
    Paired pair(state, 1.2);
    for (auto _ : state)
        pair.run([&] { view.viewport()->render(&shown, {}, {}, {}); },
                 [&] { bare.draw(baseline, *world); });
}

} // namespace

// With manual time the library reports the times it is handed, not its own clock over the loop,
// which would cover both sides.
BENCHMARK(EditorView_64x36)->UseManualTime()->MinTime(1.0);

} // namespace bf::bench
