// "Опции": the options asked, kept in the settings and applied at once where they can be (the
// window's scale waits for the next start).
#include "app/Unit1.h"

namespace bf {

void TForm1::SpeedButton2Click() {
    const auto chosen = askOptions_ ? askOptions_(options_) : askOptionsInDialog(options_, this);
    if (!chosen)
        return;
    options_ = *chosen;
    if (settings_)
        writeOptions(*settings_, options_);
    applyOptions();
}

void TForm1::applyOptions() {
    sound_.setVolume(soundLevel(options_));
}

} // namespace bf
