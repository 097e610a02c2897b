// The wandering scan.
#include "play/Wander.h"

namespace bf {

namespace {

struct Move {
    int dx, dy;
    std::int32_t facing;
};

// By the draw: one row down, one row up, one column right, one column left.
constexpr Move Moves[4] = {{0, 1, 1}, {0, -1, 2}, {1, 0, 3}, {-1, 0, 4}};

} // namespace

void wanderTick(World& world, WanderObserver& observer) {
    const std::int32_t playerX = world.Player.X;
    const std::int32_t playerY = world.Player.Y;
    for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y) {
            Hero& hero = world.Heroes[x][y];
            if (isEmptyHero(hero.Kind))
                continue;
            observer.characterMet(x, y);
            if (x == playerX && y == playerY)
                continue;
            const Move& move = Moves[world.random(4)];
            const int tx = x + move.dx;
            const int ty = y + move.dy;
            // A step up or left never ends in row 0 or column 0.
            const bool inBound = move.dx < 0   ? tx >= 1
                                 : move.dy < 0 ? ty >= 1
                                               : tx < MapWidth && ty < MapHeight;
            if (!inBound)
                continue;
            Hero& target = world.Heroes[tx][ty];
            if (target.Kind != NoHero || world.Territory[tx][ty].Kind != Ground)
                continue;
            target = hero;
            target.Facing = move.facing;
            hero.Kind = NoHero;
            hero.Selected = 0;
            if (tx == playerX && ty == playerY)
                observer.playerAccosted();
        }
    }
}

} // namespace bf
