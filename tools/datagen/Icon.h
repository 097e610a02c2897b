// The application icon for the desktop.
#pragma once

#include <QString>

namespace datagen {

// Writes icons/<size>x<size>/brakkenfold.png under distDir for each icon size.
void writeIcons(const QString& distDir);

} // namespace datagen
