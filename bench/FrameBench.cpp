// RedrawAll against the bare work of a frame: the same tile and sprite blits with QPainter, the
// three per-frame files read from disk, and one copy of the back buffer onto the screen.
#include "Fixture.h"
#include "Paired.h"

#include "draw/TileDrawing.h"

#include <QPainter>

namespace bf::bench {

namespace {

QImage opaque(const QString& name) {
    return QImage(dataDir() + name).convertToFormat(QImage::Format_RGB32);
}

// Pure black made clear, as the game's transparent bitmaps are.
QImage masked(const QString& name) {
    QImage image = opaque(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0)
                line[x] = 0;
    }
    return image;
}

class BareFrame {
public:
    BareFrame() {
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

    void draw(const World& world, int viewX, int viewY) {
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
                    painter.drawImage((x - viewX) * CellSize, (y - viewY) * CellSize,
                                      sprites_[index]);
        for (const std::string& path : paths_)
            benchmark::DoNotOptimize(readBare(path.c_str()));
        const int left = (world.Player.X - viewX) * CellSize;
        const int top = (world.Player.Y - viewY) * CellSize;
        painter.drawImage(left, top, gun_);
        painter.drawImage(left, top, hero_);
        painter.end();
        QPainter screen(&screen_);
        screen.setCompositionMode(QPainter::CompositionMode_Source);
        screen.drawImage(0, 0, back_);
        screen.setCompositionMode(QPainter::CompositionMode_SourceOver);
        screen.drawImage(0, 0, marker_);
    }

private:
    std::array<QImage, 6> textures_;
    std::array<QImage, 16> sprites_;
    QImage hero_, gun_, marker_;
    QImage back_{600, 600, QImage::Format_RGB32};
    QImage screen_{600, 600, QImage::Format_RGB32};
    const std::array<std::string, 3> paths_{(dataDir() + "hero1.bmp").toStdString(),
                                            (dataDir() + "gun0.bmp").toStdString(),
                                            (dataDir() + "krestik.bmp").toStdString()};
};

// The town in view of its busiest corner: about eight characters in sight.
GameWindow& townInView(bool crowded) {
    static GameWindow& window = *new GameWindow; // lives to the end, past the application
    static bool loaded = false;
    if (!loaded) {
        window.form->LoadTerritory(sourcePath(QStringLiteral("maps/town-territory.txt")));
        window.form->LoadHeroes(sourcePath(QStringLiteral("maps/town-heroes.txt")));
        window.form->Panel1->hide();
        window.form->Panel2->show();
        window.form->ViewX = 30;
        window.form->ViewY = 0;
        window.world->Player.X = 35;
        window.world->Player.Y = 5;
        loaded = true;
    }
    static bool filled = false;
    if (crowded && !filled) {
        // Every visible cell a character, every drawn kind and facing in turn.
        const std::int32_t kinds[] = {Gopnik, Nerd, Neformal, Rapper, Teacher, Junkie, Dealer};
        int n = 0;
        for (int x = 30; x < 50; ++x)
            for (int y = 0; y < 20; ++y, ++n) {
                Hero& h = window.world->Heroes[x][y];
                h.Kind = kinds[n % 7];
                h.Facing = 1 + n % 4;
            }
        filled = true;
    }
    return window;
}

int spritesInView(const GameWindow& w) {
    int count = 0;
    for (int x = w.form->ViewX; x < w.form->ViewX + ViewCells; ++x)
        for (int y = w.form->ViewY; y < w.form->ViewY + ViewCells; ++y)
            count += spriteIndex(w.world->Heroes[x][y]) >= 0;
    return count;
}

void frameRow(benchmark::State& state, bool crowded) {
    GameWindow& w = townInView(crowded);
    BareFrame bare;
    state.counters["sprites"] = spritesInView(w);
    Paired pair(state, 1.2);
    for (auto _ : state)
        pair.run([&] { w.form->RedrawAll(); },
                 [&] { bare.draw(*w.world, w.form->ViewX, w.form->ViewY); });
}

void RedrawAll_town(benchmark::State& state) {
    frameRow(state, false);
}
void RedrawAll_400sprites(benchmark::State& state) {
    frameRow(state, true);
}

} // namespace

BENCHMARK(RedrawAll_town)->UseManualTime()->MinTime(1.0);
BENCHMARK(RedrawAll_400sprites)->UseManualTime()->MinTime(1.0);

} // namespace bf::bench
