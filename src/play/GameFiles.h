// The order of a game's loaded files: the two map files, then the player's side file beside the
// heroes, which goes only with the pair it was saved with.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace bf {

// A load as the window takes it: each map file's step asks for its name and loads it.
struct GameLoadSteps {
    std::function<bool()> territory;                // true when loaded
    std::function<std::optional<QString>()> heroes; // the name it loaded
    std::function<void(const QString& playerFile)> player;
};

// The territory, then the heroes whether or not the territory loaded; the player comes back
// only when both loaded.
void loadGameFiles(const GameLoadSteps& steps);

} // namespace bf
