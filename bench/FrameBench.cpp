// RedrawAll against the bare work of a frame: the same tile and sprite blits with QPainter, the
// three per-frame files read from disk, and one copy of the back buffer onto the screen.
#include "BareFrame.h"
#include "Fixture.h"
#include "Paired.h"

#include "draw/TileDrawing.h"

#include <QPainter>

namespace bf::bench {

namespace {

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
