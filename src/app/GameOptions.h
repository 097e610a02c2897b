// The player's options and where the game keeps them between runs, with the folder of the last
// world; a value that is missing, damaged or out of range reads as its default.
#pragma once

#include "platform_core/Language.h"

#include <QSettings>
#include <QString>
#include <memory>

namespace bf {

struct GameOptions {
    int volume = 100; // per cent, 0 to 100
    bool muted = false;
    bool edgeScrolling = true; // the pointer at the map view's edge scrolls it
    int scale = 100;           // per cent: 100, 150 or 200, taken at the next start
    LanguageChoice language = LanguageChoice::System; // taken at the next start
    friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

// The defaults are the game as it always was: full volume, edge scrolling, 1 ×, and the
// desktop's language.
GameOptions readOptions(const QSettings& settings);
void writeOptions(QSettings& settings, const GameOptions& options);

// The linear loudness the sound player takes: 0 when muted, the volume on a loudness scale
// (half way sounds half as loud) otherwise.
double soundLevel(const GameOptions& options);

// The folder of the last world opened or saved; empty before the first.
QString lastWorldsFolder(const QSettings& settings);
void setLastWorldsFolder(QSettings& settings, const QString& folder);

// The player's own settings file of the game; usable before the application object exists. One
// that is no ordinary file is never read: the defaults, with what is wrong in `problem`.
std::unique_ptr<QSettings> openGameSettings(QString* problem = nullptr);

} // namespace bf
