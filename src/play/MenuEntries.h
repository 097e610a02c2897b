// What the action menus show of the menu files' lines: a line the game knows in the run's
// language, any other line as the file writes it. The lines themselves, and the matching of the
// chosen entry, stay the file's.
#pragma once

#include <QString>

namespace bf {

// The line as the menu shows it.
QString shownMenuEntry(const QString& line);

// The message of a terrain action (of the terrain actions' table) as the player reads it.
QString shownTerrainMessage(const char16_t* message);

} // namespace bf
