// Crowded worlds made from a seed: every terrain code and many characters of every kind.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace bf::soak {

struct MapPair {
    QByteArray territory;
    QByteArray heroes;
};

// The two map files of a dense world, as the game itself writes them.
MapPair denseWorld(std::uint32_t seed);

} // namespace bf::soak
