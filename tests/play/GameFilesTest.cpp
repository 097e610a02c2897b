// A game's files in their order: the territory, the heroes, then the player's side file beside
// the heroes, which a load reads only after the whole pair.
#include "play/GameFiles.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace bf;

namespace {

TEST(GameFiles, ALoadRestoresThePlayerOnlyWithTheWholePair) {
    const struct {
        const char* name;
        bool territory;     // its step loaded the file
        const char* heroes; // the name the heroes' step loaded, or null
        QStringList run;
    } cases[] = {
        {"both", true, "h.txt", {"territory", "heroes", "player h.txt.player"}},
        {"territory failed", false, "h.txt", {"territory", "heroes"}},
        {"heroes failed", true, nullptr, {"territory", "heroes"}},
        {"neither", false, nullptr, {"territory", "heroes"}},
    };
    for (const auto& c : cases) {
        QStringList run;
        loadGameFiles({[&] {
                           run << "territory";
                           return c.territory;
                       },
                       [&]() -> std::optional<QString> {
                           run << "heroes";
                           if (!c.heroes)
                               return std::nullopt;
                           return QString::fromUtf8(c.heroes);
                       },
                       [&](const QString& playerFile) { run << "player " + playerFile; }});
        EXPECT_EQ(run, c.run) << c.name;
    }
}

} // namespace
