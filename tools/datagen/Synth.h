// The synthesised sounds: the footstep and the fight music.
#pragma once

#include <QString>

namespace datagen {

void writeSynthSounds(const QString& dataDir);

} // namespace datagen
