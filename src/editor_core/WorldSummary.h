// What the editor tells about a world as a whole: the counts dock and the start-cell warning.
#pragma once

#include "world/World.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace bf::editor {

// Over the visible map (y 0..99): cells of each terrain code, characters of each kind (empty
// cells not counted). Unknown codes are counted under their numbers.
struct WorldCounts {
    std::map<std::int32_t, int> terrain;
    std::map<std::int32_t, int> characters;
};

WorldCounts countWorld(const World& world);

// The codes whose count an edit changed, each with its new count (0: none left), in code order.
struct CountChanges {
    std::vector<std::pair<std::int32_t, int>> terrain;
    std::vector<std::pair<std::int32_t, int>> characters;
    bool empty() const { return terrain.empty() && characters.empty(); }
};

// The counts of a world kept up to date edit by edit. It remembers what it counted on each
// cell, so an edit costs only the cells it changed, whichever way they were changed.
class CountsTracker {
public:
    // Counts the whole world afresh.
    void reset(const World& world);
    // The cells (on the visible map) may have changed since they were last counted. The
    // changes hold until the next update.
    const CountChanges& update(const World& world, const QList<QPoint>& cells);
    const WorldCounts& counts() const { return counts_; }

private:
    // The net change of each code an edit touched; kept from edit to edit, so that a brush
    // step allocates nothing. A code a file's byte can hold is summed in place, as a paste
    // brings several codes cell after cell; any other (made by hand) in a short list.
    struct Differences {
        void add(std::int32_t code, int by);
        // Every touched code with its net change, the in-place ones moved into the list.
        std::vector<std::pair<std::int32_t, int>>& gathered();

        std::array<int, 256> byByte{};
        std::array<bool, 256> touched{};
        std::vector<std::uint8_t> touchedBytes;
        std::vector<std::pair<std::int32_t, int>> list;
    };

    WorldCounts counts_;
    // What was counted on each visible cell, by cellIndex.
    std::vector<std::int32_t> terrain_;
    std::vector<std::int32_t> characters_;
    Differences terrainBy_;
    Differences charactersBy_;
    CountChanges changes_;
};

// The player starts on (StartX, StartY): on a wall he could never move. The warning's text, or
// nothing.
std::optional<QString> startWarning(const World& world);

} // namespace bf::editor
