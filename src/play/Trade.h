// Buying from the character under the player.
#pragma once

#include "world/World.h"

#include <QString>
#include <optional>

namespace bf {

// A purchase always costs the second price and zeroes the first, whatever was picked; the
// player's money may go below zero.
void buy(World& world);

// The goods of a price entry, chosen by its text alone.
std::optional<QString> goodsOfPrice(const QString& entry);

} // namespace bf
