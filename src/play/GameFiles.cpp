// Loading a game's files in their order.
#include "play/GameFiles.h"

#include "world/PlayerFile.h"

namespace bf {

void loadGameFiles(const GameLoadSteps& steps) {
    const bool territoryLoaded = steps.territory();
    if (const auto heroes = steps.heroes(); heroes && territoryLoaded)
        steps.player(playerFileName(*heroes));
}

} // namespace bf
