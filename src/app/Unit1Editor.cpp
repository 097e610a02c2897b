// "Редактор карт": the map editor started as a program of its own on the world's two files;
// the game stays on its menu.
#include "app/Unit1.h"

#include "play/Messages.h"

namespace bf {

void TForm1::SpeedButton3Click() {
    if (editorPath_.isEmpty())
        return;
    QStringList files;
    if (!places_.territory().isEmpty() && !places_.heroes().isEmpty())
        files = {places_.territory(), places_.heroes()};
    if (const auto failure = programs_->start(editorPath_, files))
        dialogs_.showMessage(Messages::cannotStartEditor(*failure));
}

} // namespace bf
