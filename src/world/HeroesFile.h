// The heroes map file: one line of comma-separated integers per element, x outer, y inner.
#pragma once

#include "world/TerritoryFile.h"

namespace bf {

// Fills the Heroes elements from the raw bytes of a file. A value that is not an integer
// throws EConvertError; what was stored before it stays.
void readHeroes(World& world, QByteArrayView raw, const ProgressStep& step);

// The bytes of the file the game saves: 10 100 lines, CR LF line ends. step runs once per
// element.
QByteArray writeHeroes(const World& world, const ProgressStep& step);

} // namespace bf
