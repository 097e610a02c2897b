// The player's values as the world clock writes them into the side panel.
#pragma once

#include "world/World.h"

#include <QString>
#include <array>

namespace bf {

// Below 0 the game is lost; 0 itself is not.
inline bool isDefeated(const Hero& player) {
    return player.Health < 0;
}

// The captions of mh_Money, mh_Health, A1 .. A5, mh_Power and mh_Shit, in that order.
std::array<QString, 9> sidePanelCaptions(const Hero& player);

} // namespace bf
