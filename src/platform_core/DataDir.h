// Where the game's pictures, sounds and menus live, and how a data file name becomes a path.
#pragma once

#include <QString>

namespace bf {

// "c:\brakkenfold\" on Windows; elsewhere share/brakkenfold/ beside the executable's bin/
// folder, which the build tree mirrors. Always ends in a separator.
QString defaultDataDir();

// dataDir followed by a relative name written with backslashes ("sounds\\step_sound.wav"),
// with the separator of the OS.
QString dataPath(const QString& dataDir, QStringView relative);

} // namespace bf
