// Counting the map's cells and characters; the start-cell warning.
#include "editor/WorldSummary.h"

namespace bf::editor {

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

std::optional<QString> startWarning(const World& world) {
    if (world.Territory[0][0].Kind == Wall)
        return QStringLiteral("Клетка (0, 0), с которой игрок начинает, — стена: он не сможет "
                              "сдвинуться с места.");
    return std::nullopt;
}

} // namespace bf::editor
