// The loaded world as JSON, for scripts that compare maps.
#pragma once

#include "world/World.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace bf::mapcheck {

// {"territory": [[Kind of (x, y) for y] for x], "heroes": [{"x", "y", "fields"}], "error": ...};
// heroes lists every element with a non-zero field, its 23 fields in record order.
QByteArray dumpWorld(const World& world, const std::optional<QString>& error);

} // namespace bf::mapcheck
