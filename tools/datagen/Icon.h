// The application icons for the desktop: the game and its map editor.
#pragma once

#include <QString>

namespace datagen {

// Writes icons/<size>x<size>/brakkenfold.png and the map editor's brakkenfold-editor.png under
// distDir for each icon size, and both as icons/scalable/<name>.svg.
void writeIcons(const QString& distDir);

} // namespace datagen
