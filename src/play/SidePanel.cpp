// Side-panel captions.
#include "play/SidePanel.h"

#include "world/StandingGroups.h"

namespace bf {

std::array<QString, 9> sidePanelCaptions(const Hero& player) {
    auto caption = [](const QString& title, std::int32_t value) {
        return title + QStringLiteral(": ") + QString::number(value);
    };
    // A3 shows Authority[2], the neformals' standing, under the rappers' name and A4 Authority[3]
    // under the neformals': the side panel has always had those two titles swapped.
    return {caption(QStringLiteral("Деньги"), player.Money),
            caption(QStringLiteral("Здоровье"), player.Health),
            caption(standingGroup(0), player.Authority[0]),
            caption(standingGroup(1), player.Authority[1]),
            caption(standingGroup(3), player.Authority[2]),
            caption(standingGroup(2), player.Authority[3]),
            caption(standingGroup(4), player.Authority[4]),
            caption(QStringLiteral("Сила удара"), player.Power),
            caption(QStringLiteral("Запас какашек"), player.PoopStock)};
}

} // namespace bf
