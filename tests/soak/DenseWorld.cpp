// A seeded dense world: half the cells Ground, the rest spread over the other codes, and a
// character of a random kind on about a third of the Ground cells.
#include "soak/DenseWorld.h"

#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

#include <memory>
#include <random>

namespace bf::soak {

MapPair denseWorld(std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto draw = [&](int from, int to) { return std::uniform_int_distribution(from, to)(rng); };
    auto world = std::make_unique<World>();
    for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y) {
            TerrainCell& cell = world->Territory[x][y];
            cell.Kind = draw(0, 1) ? Ground : draw(Wall, ShopTile);
            if (cell.Kind != Ground || draw(0, 2))
                continue;
            Hero& hero = world->Heroes[x][y];
            hero.Kind = draw(Gopnik, Wanderer);
            hero.Money = draw(0, 300);
            hero.Health = draw(-5, 120); // some are dead or dying already
            hero.Power = draw(0, 25);
            const int prices[] = {10, 20, 30};
            for (int i = 0; i < 3; ++i)
                hero.Prices[i] = draw(0, 3) ? prices[i] : draw(-5, 40);
            for (int i = 0; i < 6; ++i)
                hero.Authority[i] = draw(-20, 100);
        }
    }
    return {writeTerritory(*world), writeHeroes(*world, [] {})};
}

} // namespace bf::soak
