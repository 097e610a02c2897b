// A document opened on a world of the test's making, through real files and the game's writers.
#pragma once

#include "editor_core/MapDocument.h"
#include "support/FixtureFile.h"
#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

#include <QFile>
#include <QList>
#include <QPoint>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <set>
#include <utility>

namespace bf::editor::test {

inline QByteArray readBytes(const QString& name) {
    return bf::test::readFixtureFile(name);
}

inline void writeBytes(const QString& name, const QByteArray& bytes) {
    bf::test::writeFixtureFile(name, bytes);
}

// Everything an edit may touch: both grids and the player.
inline bool sameWorld(const World& a, const World& b) {
    return std::memcmp(a.Territory, b.Territory, sizeof a.Territory) == 0 &&
           std::memcmp(a.Heroes, b.Heroes, sizeof a.Heroes) == 0 &&
           std::memcmp(&a.Player, &b.Player, sizeof a.Player) == 0;
}

inline std::unique_ptr<World> copyOf(const World& world) {
    auto copy = std::make_unique<World>();
    std::memcpy(copy->Territory, world.Territory, sizeof world.Territory);
    std::memcpy(copy->Heroes, world.Heroes, sizeof world.Heroes);
    copy->Player = world.Player;
    return copy;
}

// Cells in an order that makes lists of them comparable.
using Cells = std::set<std::pair<int, int>>;

inline Cells cellsOf(const QList<QPoint>& points) {
    Cells cells;
    for (const QPoint& p : points)
        cells.insert({p.x(), p.y()});
    return cells;
}

struct Laid {
    int x;
    int y;
    std::int32_t kind;
};

struct Placed {
    int x;
    int y;
    std::int32_t kind;
    std::int32_t money = 10;
};

class EditorTest : public testing::Test {
protected:
    // A world of Ground with the given terrain and characters, saved by the game's writers and
    // opened by the document.
    void openWorld(std::initializer_list<Laid> terrain, std::initializer_list<Placed> heroes = {}) {
        auto world = std::make_unique<World>();
        readTerritory(*world, groundTerritory(), {});
        for (const Laid& t : terrain)
            world->Territory[t.x][t.y].Kind = t.kind;
        for (const Placed& p : heroes) {
            Hero& h = world->Heroes[p.x][p.y];
            h.Kind = p.kind;
            h.Money = p.money;
            h.Health = 50;
            h.Power = 3;
            h.Authority[5] = 4;
        }
        openBytes(writeTerritory(*world), writeHeroes(*world, {}));
    }

    void openBytes(const QByteArray& territory, const QByteArray& heroes) {
        writeBytes(path("t.txt"), territory);
        writeBytes(path("h.txt"), heroes);
        const auto error = doc.open(path("t.txt"), path("h.txt"));
        ASSERT_FALSE(error) << error->message.toStdString();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    const World& world() const { return doc.world(); }
    std::int32_t terrain(int x, int y) const { return world().Territory[x][y].Kind; }
    std::int32_t hero(int x, int y) const { return world().Heroes[x][y].Kind; }

    QTemporaryDir dir;
    MapDocument doc;
};

} // namespace bf::editor::test
