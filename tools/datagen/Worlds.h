// The two sample worlds: the hand-made lyceum yard and the generated town.
#pragma once

#include "WorldMap.h"

namespace datagen {

WorldMap yardWorld();
WorldMap townWorld();

} // namespace datagen
