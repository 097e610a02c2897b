// Side-panel captions.
#include "play/SidePanel.h"

namespace bf {

// Joins each fixed label to its value in decimal, so money of -5 ends in "-5" with no clamping. A
// caption is told apart only by its place in the array: Authority[0] to Authority[4] fill places 2
// to 6.
std::array<QString, 9> sidePanelCaptions(const Hero& player) {
    auto caption = [](const char16_t* text, std::int32_t value) {
        return QString::fromUtf16(text) + QString::number(value);
    };
    // A3 has always shown the rappers' standing and A4 the neformals'.
    return {caption(u"Деньги: ", player.Money),
            caption(u"Здоровье: ", player.Health),
            caption(u"У ботаников: ", player.Authority[0]),
            caption(u"У гопников: ", player.Authority[1]),
            caption(u"У реперов: ", player.Authority[2]),
            caption(u"У нефоров: ", player.Authority[3]),
            caption(u"У учителей: ", player.Authority[4]),
            caption(u"Сила удара: ", player.Power),
            caption(u"Запас какашек: ", player.PoopStock)};
}

} // namespace bf
