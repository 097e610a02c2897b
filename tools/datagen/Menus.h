// The action menu files: one entry per line, Windows-1251, CR LF.
#pragma once

#include <QString>

namespace datagen {

void writeMenus(const QString& dataDir);

} // namespace datagen
