// Counting the map's cells and characters, afresh or by an edit's difference; the start-cell
// warning.
#include "editor_core/WorldSummary.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "world/PlayerStart.h"

#include <algorithm>

namespace bf::editor {

namespace {

// An edit touches few codes outside a byte's, so a short list searched from its end beats any
// map.
void addToList(std::vector<std::pair<std::int32_t, int>>& differences, std::int32_t code, int by) {
    for (auto it = differences.rbegin(); it != differences.rend(); ++it)
        if (it->first == code) {
            it->second += by;
            return;
        }
    differences.emplace_back(code, by);
}

// Applies the differences to counts and empties them; changed gets the codes whose count
// changed, with their new counts, in code order.
void apply(std::vector<std::pair<std::int32_t, int>>& differences,
           std::map<std::int32_t, int>& counts,
           std::vector<std::pair<std::int32_t, int>>& changed) {
    // Each code stands in the list once: add() sums repeats, and gathered() brings in only codes 0
    // to 255, which add() never lists itself. Sorting the pairs therefore sorts by code.
    std::sort(differences.begin(), differences.end());
    changed.clear();
    for (const auto& [code, by] : differences) {
        // A swap nets to nothing: one cell going from 3 to 5 and another from 5 to 3 leave both
        // sums at 0, and neither code is reported.
        if (by == 0)
            continue;
        const auto at = counts.try_emplace(code, 0).first;
        at->second += by;
        changed.emplace_back(code, at->second);
        // The 0 is already in changed, which makes the dock drop the row; the map keeps only codes
        // still present, as countWorld() builds it.
        if (at->second == 0)
            counts.erase(at);
    }
    differences.clear();
}

} // namespace

inline void CountsTracker::Differences::add(std::int32_t code, int by) {
    if (code < 0 || code >= std::int32_t(byByte.size())) {
        addToList(list, code, by);
        return;
    }
    // The flag decides, not the sum: a sum can return to 0 within one edit, and testing it would
    // list the code twice.
    if (!touched[std::size_t(code)]) {
        touched[std::size_t(code)] = true;
        touchedBytes.push_back(std::uint8_t(code));
    }
    byByte[std::size_t(code)] += by;
}

// The returned list is the member itself; apply() has to empty it, or the next edit would count
// these changes again.
std::vector<std::pair<std::int32_t, int>>& CountsTracker::Differences::gathered() {
    for (const std::uint8_t code : touchedBytes) {
        list.emplace_back(code, byByte[code]);
        byByte[code] = 0;
        touched[code] = false;
    }
    touchedBytes.clear();
    return list;
}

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

// Has to run before the first update(), which indexes the vectors sized here.
void CountsTracker::reset(const World& world) {
    counts_ = countWorld(world);
    // cellIndex counts x * 101 + y, so (1, 0) is slot 101 although only 100 rows are visible;
    // hence GridHeight and not MapHeight.
    terrain_.resize(MapWidth * GridHeight);
    characters_.resize(MapWidth * GridHeight);
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y) {
            terrain_[cellIndex(x, y)] = world.Territory[x][y].Kind;
            characters_[cellIndex(x, y)] = world.Heroes[x][y].Kind;
        }
}

// Compares each cell with what was last counted there. A cell listed twice counts once, because
// the first visit stores its new kind.
const CountChanges& CountsTracker::update(const World& world, const QList<QPoint>& cells) {
    for (const QPoint cell : cells) {
        const int x = cell.x(), y = cell.y();
        if (x < 0 || x >= MapWidth || y < 0 || y >= MapHeight)
            continue;
        const int at = cellIndex(x, y);
        if (const std::int32_t now = world.Territory[x][y].Kind; now != terrain_[at]) {
            terrainBy_.add(terrain_[at], -1);
            terrainBy_.add(now, 1);
            terrain_[at] = now;
        }
        if (const std::int32_t now = world.Heroes[x][y].Kind; now != characters_[at]) {
            // Empty cells have no count: a character placed on one gives only a +1, one kind
            // replaced by another a -1 and a +1.
            if (!isEmptyHero(characters_[at]))
                charactersBy_.add(characters_[at], -1);
            if (!isEmptyHero(now))
                charactersBy_.add(now, 1);
            characters_[at] = now;
        }
    }
    apply(terrainBy_.gathered(), counts_.terrain, changes_.terrain);
    apply(charactersBy_.gathered(), counts_.characters, changes_.characters);
    return changes_;
}

std::optional<QString> startWarning(const World& world) {
    if (world.Territory[StartX][StartY].Kind == Wall)
        return EditorTexts::startOnWall().arg(StartX).arg(StartY);
    return std::nullopt;
}

} // namespace bf::editor
