// A territory and a heroes load as "Загрузить карту" does them, with what each load did.
#pragma once

#include "FileText.h"
#include "world/World.h"

#include <QStringList>
#include <optional>

namespace bf::mapcheck {

struct CheckResult {
    QStringList report;           // FILE:LINE:COL: message, in file order, territory first
    std::optional<QString> error; // the message of a heroes load that stopped
};

// Loads whichever of the two files is given into world, the territory first.
CheckResult checkMaps(World& world, const FileText* territory, const FileText* heroes);

} // namespace bf::mapcheck
