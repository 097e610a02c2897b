// The six terrain tiles and the four terrain pictures of the inspection panel.
#pragma once

#include <QString>

namespace datagen {

void writeTerrain(const QString& dataDir);

} // namespace datagen
