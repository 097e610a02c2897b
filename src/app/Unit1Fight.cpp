// Fights: started from the hero menu, then one exchange of blows per tick of Timer2 against
// whoever stands under the player, until the opponent dies.
#include "app/Unit1.h"

#include "play/Fight.h"

namespace bf {

void TForm1::startFight() {
    playActionSound(u"soundtracks\\gop-mochim.wav", LostSoundtrack);
    if (fightAccepted(world))
        Timer2->setEnabled(true);
    else
        ShowInfo(QStringLiteral("А тот чувак то поздоровее тебя будет ... лучше его не трогай. А "
                                "ешь побольше кашки т.е какашек :)"));
}

void TForm1::Timer2Timer() {
    if (fightTick(world) == FightTick::Death) {
        ShowInfo(QStringLiteral("Дааа .. пизды получат все :)"));
        Timer2->setEnabled(false);
    }
}

} // namespace bf
