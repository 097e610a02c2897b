// A walk and a clock tick as the player meets them, each against its bare work: a 99-cell walk
// and a one-cell walk into the map's corner against a bare step and frame for each cell of the
// same way, and a tick with 2 000 characters against a bare scan that moves them with the same
// draws, sets the same mark pixels and shows the same frame bare.
#include "BareFrame.h"
#include "Fixture.h"
#include "Paired.h"

#include <QImage>
#include <QPoint>
#include <algorithm>

namespace bf::bench {

namespace {

const QString TownTerritory = QStringLiteral("maps/town-territory.txt");
const QString TownHeroes = QStringLiteral("maps/town-heroes.txt");

// The town with the game on screen, menu down; walks at full speed.
std::unique_ptr<GameWindow> townWindow(NoPacing& pacer) {
    auto window = std::make_unique<GameWindow>(&pacer);
    window->form->LoadTerritory(sourcePath(TownTerritory));
    window->form->LoadHeroes(sourcePath(TownHeroes));
    window->form->Panel1->hide();
    window->form->Panel2->show();
    return window;
}

// The walk: the view scrolled to the right edge (column 80), the player at (0, 10) and a right
// click on the view's last column of that row, (99, 10). Row 10 is cleared to bare ground, so
// the walk is the 99 cells from column 0 to 99 (100 steps with the one in place, then the
// vertical run's step in place) and no scroll follows, as the view cannot go further right.
// It is held to the bare walk of the same way: 101 step frames and the closing one.
constexpr int WalkRow = 10;

// The bare work of a walk on a copy of the world: the player set on each cell of his way and a
// bare frame drawn for each, then the closing frame. The way is runs along one axis, each to a
// cell (x for axis 0, y for 1), its first frame in place, as the game's steps are.
void bareWalk(BareFrame& bare, World& world, QPoint from,
              std::initializer_list<std::pair<int, int>> runs, int viewX, int viewY) {
    world.Player.X = from.x();
    world.Player.Y = from.y();
    for (const auto& [to, axis] : runs) {
        std::int32_t& at = axis == 0 ? world.Player.X : world.Player.Y;
        bare.draw(world, viewX, viewY); // the step in place
        while (at != to) {
            at += at < to ? 1 : -1;
            bare.draw(world, viewX, viewY);
        }
    }
    bare.draw(world, viewX, viewY); // the closing frame
}

void Walk_99cells(benchmark::State& state) {
    static NoPacing pacer;
    static GameWindow& w = *townWindow(pacer).release(); // lives to the end, past the application
    for (int x = 0; x < MapWidth; ++x) {
        w.world->Territory[x][WalkRow].Kind = Ground;
        w.world->Heroes[x][WalkRow].Kind = NoHero;
    }
    w.form->ViewX = MaxView;
    w.form->ViewY = 0;
    const int clickX = (MapWidth - 1 - MaxView) * CellSize + CellSize / 2;
    const int clickY = WalkRow * CellSize + CellSize / 2;
    const auto start = [&] {
        w.world->Player.X = 0;
        w.world->Player.Y = WalkRow;
    };
    BareFrame bare;
    const auto bareWorld = std::make_unique<World>(*w.world);
    Paired pair(state, 1.1);
    for (auto _ : state) {
        start();
        pair.run([&] { w.form->PaintBox1MouseDown(TMouseButton::mbRight, 0, clickX, clickY); },
                 [&] {
                     bareWalk(bare, *bareWorld, {0, WalkRow}, {{MapWidth - 1, 0}, {WalkRow, 1}},
                              MaxView, 0);
                 });
        if (w.world->Player.X != MapWidth - 1 || w.form->ViewX != MaxView)
            state.SkipWithError("the walk did not end at column 99 with the view unscrolled");
    }
}

// The walk at the map's corner: the view at (0, 0), the player at (1, 1) and a right click on
// (0, 1), in the view's first column and first rows. One cell, drawn as three steps (two in
// place) and the closing frame; the ten scroll calls toward the corner that follow cannot move
// the view. It is held to the bare walk of the same way: three step frames and the closing one.
void Walk_edge(benchmark::State& state) {
    static NoPacing pacer;
    static GameWindow& w = *townWindow(pacer).release(); // lives to the end, past the application
    for (int x : {0, 1}) {
        w.world->Territory[x][1].Kind = Ground;
        w.world->Heroes[x][1].Kind = NoHero;
    }
    w.form->ViewX = 0;
    w.form->ViewY = 0;
    BareFrame bare;
    const auto bareWorld = std::make_unique<World>(*w.world);
    Paired pair(state, 1.2);
    for (auto _ : state) {
        w.world->Player.X = 1;
        w.world->Player.Y = 1;
        pair.run(
            [&] {
                w.form->PaintBox1MouseDown(TMouseButton::mbRight, 0, CellSize / 2,
                                           CellSize + CellSize / 2);
            },
            [&] {
                bareWalk(bare, *bareWorld, {1, 1}, {{0, 0}, {1, 1}}, 0, 0);
            });
        if (w.world->Player.X != 0 || w.form->ViewX != 0 || w.form->ViewY != 0)
            state.SkipWithError("the walk did not end at column 0 with the view unscrolled");
    }
}

// The town's own characters and more on free ground until there are 2 000, spread evenly.
void crowd(World& world) {
    int count = 0;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y)
            count += !isEmptyHero(world.Heroes[x][y].Kind);
    for (int n = 0; count < 2000 && n < MapWidth * MapHeight; ++n) {
        const int cell = (n * 7919) % (MapWidth * MapHeight); // 7919 is prime: every cell once
        Hero& hero = world.Heroes[cell / MapHeight][cell % MapHeight];
        if (!isEmptyHero(hero.Kind) ||
            world.Territory[cell / MapHeight][cell % MapHeight].Kind != Ground)
            continue;
        hero = Hero{};
        hero.Kind = Gopnik + n % 7;
        ++count;
    }
}

// The tick's work done bare on a copy of the world: the minimap's frame and every mark stored
// straight into its pixels, the same moves by the same draws, then the bare frame.
class BareTick {
public:
    BareTick(const World& world, QSize minimap)
        : world_(std::make_unique<World>(world)), minimap_(minimap, QImage::Format_RGB32) {}

    void run(int viewX, int viewY) {
        World& world = *world_;
        fill({0, 0, 110, 111}, qRgb(0, 0, 0));
        fill({1, 1, 108, 109}, qRgb(255, 0, 0));
        fill({viewX, viewY, ViewCells, ViewCells}, qRgb(0, 0, 0));
        fill({viewX + 1, viewY + 1, ViewCells - 2, ViewCells - 2}, qRgb(255, 0, 0));
        fill({world.Player.X, world.Player.Y, 2, 2}, qRgb(0, 0, 0));
        static constexpr int Moves[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
        for (int x = 0; x < MapWidth; ++x)
            for (int y = 0; y < MapHeight; ++y) {
                Hero& hero = world.Heroes[x][y];
                if (isEmptyHero(hero.Kind))
                    continue;
                fill({x, y, 2, 2}, qRgb(0, 0, 0));
                if (x == world.Player.X && y == world.Player.Y)
                    continue;
                const int draw = world.random(4);
                const int tx = x + Moves[draw][0], ty = y + Moves[draw][1];
                if (tx < 1 && draw == 3)
                    continue;
                if ((ty < 1 && draw == 1) || tx >= MapWidth || ty >= MapHeight)
                    continue;
                Hero& target = world.Heroes[tx][ty];
                if (target.Kind != NoHero || world.Territory[tx][ty].Kind != Ground)
                    continue;
                target = hero;
                target.Facing = draw + 1;
                hero.Kind = NoHero;
                hero.Selected = 0;
            }
        frame_.draw(world, viewX, viewY);
    }

private:
    void fill(QRect rect, QRgb pixel) {
        rect &= minimap_.rect();
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(minimap_.scanLine(y)) + rect.left(), rect.width(),
                        pixel);
    }

    std::unique_ptr<World> world_;
    QImage minimap_;
    BareFrame frame_;
};

void Timer1Timer_2000characters(benchmark::State& state) {
    static NoPacing pacer;
    static GameWindow& w = *townWindow(pacer).release(); // lives to the end, past the application
    crowd(*w.world);
    w.form->ViewX = 30;
    w.form->ViewY = 0;
    w.world->Player.X = 35;
    w.world->Player.Y = 5;
    w.world->Player.Health = 100;
    BareTick bare(*w.world, w.form->MiniMap->canvas().size());
    w.form->Timer1Timer(); // the first tick turns the brush red for good, as it does in play
    bare.run(w.form->ViewX, w.form->ViewY);
    Paired pair(state, 2.0);
    for (auto _ : state)
        pair.run([&] { w.form->Timer1Timer(); }, [&] { bare.run(w.form->ViewX, w.form->ViewY); });
}

} // namespace

BENCHMARK(Walk_99cells)->UseManualTime()->MinTime(1.0);
BENCHMARK(Walk_edge)->UseManualTime()->MinTime(1.0);
BENCHMARK(Timer1Timer_2000characters)->UseManualTime()->MinTime(1.0);

} // namespace bf::bench
