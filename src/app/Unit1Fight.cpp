// Fights: started from the hero menu, then one exchange of blows per tick of Timer2 against
// whoever stands under the player, until the opponent dies.
#include "app/Unit1.h"

#include "play/Fight.h"
#include "play/Messages.h"

namespace bf {

void TForm1::startFight() {
    if (fightAccepted(world))
        Timer2->setEnabled(true);
    else
        ShowInfo(Messages::FightRefused());
}

void TForm1::Timer2Timer() {
    if (fightTick(world) == FightTick::Death) {
        ShowInfo(Messages::FightWon());
        Timer2->setEnabled(false);
    }
}

} // namespace bf
