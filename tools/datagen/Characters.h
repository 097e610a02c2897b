// Character tiles, portraits, the player's walking tiles, the weapon and the click marker.
#pragma once

#include <QString>

namespace datagen {

void writeCharacters(const QString& dataDir);

} // namespace datagen
