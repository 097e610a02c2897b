// The checker's manual page, printed by --help.
#pragma once

#include <QString>

namespace bf::mapcheck {

QString manualPage();

} // namespace bf::mapcheck
