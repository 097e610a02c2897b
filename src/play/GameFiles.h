// The order of a game's files: the two map files, then the player's side file beside the
// heroes, which goes only with the pair it was saved with.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace bf {

// The steps of a load or a save as the window takes them: each map file's step asks for its
// name and loads or saves it; the heroes' step gives the name it loaded or saved.
struct GameFileSteps {
    std::function<bool()> territory; // true when it loaded or saved
    std::function<std::optional<QString>()> heroes;
    std::function<void(const QString& playerFile)> player;
};

// The territory, then the heroes whether or not the territory loaded; the player comes back
// only when both loaded.
void loadGameFiles(const GameFileSteps& steps);

// The territory, then the heroes; the player only once the heroes are saved, so that a side
// file never goes with a heroes file it was not saved with.
void saveGameFiles(const GameFileSteps& steps);

} // namespace bf
