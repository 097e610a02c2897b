// What the editor tells about a world as a whole: the counts dock and the start-cell warning.
#pragma once

#include "world/World.h"

#include <QString>
#include <cstdint>
#include <map>
#include <optional>

namespace bf::editor {

// Over the visible map (y 0..99): cells of each terrain code, characters of each kind (empty
// cells not counted). Unknown codes are counted under their numbers.
struct WorldCounts {
    std::map<std::int32_t, int> terrain;
    std::map<std::int32_t, int> characters;
};

WorldCounts countWorld(const World& world);

// The player starts on (0, 0): on a wall he could never move. The warning's text, or nothing.
std::optional<QString> startWarning(const World& world);

} // namespace bf::editor
