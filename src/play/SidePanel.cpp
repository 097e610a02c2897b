// Side-panel captions.
#include "play/SidePanel.h"

#include "world/StandingGroups.h"
#include <QCoreApplication>

namespace bf {

std::array<QString, 9> sidePanelCaptions(const Hero& player) {
    auto caption = [](const char* text, std::int32_t value) {
        return QCoreApplication::translate("SidePanel", text).arg(value);
    };
    // A3 shows Authority[2], the neformals' standing, under the rappers' name and A4 Authority[3]
    // under the neformals': the side panel has always had those two titles swapped.
    return {caption(QT_TRANSLATE_NOOP("SidePanel", "Деньги: %1"), player.Money),
            caption(QT_TRANSLATE_NOOP("SidePanel", "Здоровье: %1"), player.Health),
            caption(QT_TRANSLATE_NOOP("SidePanel", "У ботаников: %1"), player.Authority[0]),
            caption(QT_TRANSLATE_NOOP("SidePanel", "У гопников: %1"), player.Authority[1]),
            caption(QT_TRANSLATE_NOOP("SidePanel", "У реперов: %1"), player.Authority[2]),
            caption(QT_TRANSLATE_NOOP("SidePanel", "У нефоров: %1"), player.Authority[3]),
            caption(QT_TRANSLATE_NOOP("SidePanel", "У учителей: %1"), player.Authority[4]),
            caption(QT_TRANSLATE_NOOP("SidePanel", "Сила удара: %1"), player.Power),
            caption(QT_TRANSLATE_NOOP("SidePanel", "Запас какашек: %1"), player.PoopStock)};
}

} // namespace bf
