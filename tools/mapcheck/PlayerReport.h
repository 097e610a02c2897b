// What the game would restore from a player's side file, or why it would restore nothing.
#pragma once

#include "world/PlayerFile.h"

#include <QJsonValue>
#include <QString>
#include <optional>

namespace bf::mapcheck {

struct PlayerCheck {
    QString line;                      // FILE: what the game restores, or its message
    std::optional<SavedPlayer> player; // nothing when the game restores nothing
    std::optional<QString> error;      // why: the game's message, or why the game never reads it
};

// The game reads the side file only once both maps have loaded, so not after a heroes load that
// stopped, and passes over one that is not there without a word.
PlayerCheck checkPlayer(const QString& fileName, bool heroesStopped);

// {"fields": {the restored fields by name} or null, "error": null or why not}.
QJsonValue playerDump(const PlayerCheck& check);

} // namespace bf::mapcheck
