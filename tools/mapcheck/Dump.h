// The loaded world as JSON, for scripts that compare maps.
#pragma once

#include "world/World.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace bf::mapcheck {

// {"territory": [[Kind of (x, y) for y] for x], "heroes": [{"x", "y", "fields"}], "error": ...,
// "player": ...}; heroes lists every element with a non-zero field, its 23 fields in record
// order; player is what the side file restores, null when none was checked.
QByteArray dumpWorld(const World& world, const std::optional<QString>& error,
                     const QJsonValue& player = QJsonValue());

} // namespace bf::mapcheck
