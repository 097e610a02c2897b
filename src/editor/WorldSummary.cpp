// Counting the map's cells and characters, afresh or by an edit's difference; the start-cell
// warning.
#include "editor/WorldSummary.h"

#include <algorithm>

namespace bf::editor {

namespace {

// The net change of each code an edit touched. An edit touches few codes, and a large one
// (a fill) mostly the same one cell after cell, so a short list asked at its last hit first
// beats any map.
class Differences {
public:
    void add(std::int32_t code, int by) {
        if (last_ >= entries_.size() || entries_[last_].first != code) {
            const auto found = std::find_if(entries_.begin(), entries_.end(),
                                            [&](const auto& entry) { return entry.first == code; });
            last_ = std::size_t(found - entries_.begin());
            if (found == entries_.end())
                entries_.emplace_back(code, 0);
        }
        entries_[last_].second += by;
    }

    // Applies the differences to counts; the codes whose count changed, with their new counts.
    std::vector<std::pair<std::int32_t, int>> applyTo(std::map<std::int32_t, int>& counts) {
        std::sort(entries_.begin(), entries_.end());
        std::vector<std::pair<std::int32_t, int>> changed;
        for (const auto& [code, by] : entries_) {
            if (by == 0)
                continue;
            const auto [at, added] = counts.try_emplace(code, 0);
            at->second += by;
            changed.emplace_back(code, at->second);
            if (at->second == 0)
                counts.erase(at);
        }
        return changed;
    }

private:
    std::vector<std::pair<std::int32_t, int>> entries_;
    std::size_t last_ = 0;
};

} // namespace

WorldCounts countWorld(const World& world) {
    WorldCounts counts;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y) {
            ++counts.terrain[world.Territory[x][y].Kind];
            if (const std::int32_t kind = world.Heroes[x][y].Kind; !isEmptyHero(kind))
                ++counts.characters[kind];
        }
    return counts;
}

void CountsTracker::reset(const World& world) {
    counts_ = countWorld(world);
    terrain_.resize(MapWidth * MapHeight);
    characters_.resize(MapWidth * MapHeight);
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y) {
            terrain_[x * MapHeight + y] = world.Territory[x][y].Kind;
            characters_[x * MapHeight + y] = world.Heroes[x][y].Kind;
        }
}

CountChanges CountsTracker::update(const World& world, const QList<QPoint>& cells) {
    Differences terrain, characters;
    for (const QPoint cell : cells) {
        const int x = cell.x(), y = cell.y();
        if (x < 0 || x >= MapWidth || y < 0 || y >= MapHeight)
            continue;
        const int at = x * MapHeight + y;
        if (const std::int32_t now = world.Territory[x][y].Kind; now != terrain_[at]) {
            terrain.add(terrain_[at], -1);
            terrain.add(now, 1);
            terrain_[at] = now;
        }
        if (const std::int32_t now = world.Heroes[x][y].Kind; now != characters_[at]) {
            if (!isEmptyHero(characters_[at]))
                characters.add(characters_[at], -1);
            if (!isEmptyHero(now))
                characters.add(now, 1);
            characters_[at] = now;
        }
    }
    return {terrain.applyTo(counts_.terrain), characters.applyTo(counts_.characters)};
}

std::optional<QString> startWarning(const World& world) {
    if (world.Territory[0][0].Kind == Wall)
        return QStringLiteral("Клетка (0, 0), с которой игрок начинает, — стена: он не сможет "
                              "сдвинуться с места.");
    return std::nullopt;
}

} // namespace bf::editor
