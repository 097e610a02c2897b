// A game's files in their order: the territory, the heroes, then the player's side file beside
// the heroes, which a load reads only after the whole pair and a save writes only after the
// heroes.
#include "play/GameFiles.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace bf;

namespace {

struct Outcome {
    const char* name;
    bool territory;      // its step loaded or saved the file
    const char* heroes;  // the name the heroes' step loaded or saved, or null
    QStringList loadRun; // the steps a load takes
    QStringList saveRun; // the steps a save takes
};

const Outcome Outcomes[] = {
    {"both",
     true,
     "h.txt",
     {"territory", "heroes", "player h.txt.player"},
     {"territory", "heroes", "player h.txt.player"}},
    {"territory failed",
     false,
     "h.txt",
     {"territory", "heroes"},
     {"territory", "heroes", "player h.txt.player"}},
    {"heroes failed", true, nullptr, {"territory", "heroes"}, {"territory", "heroes"}},
    {"neither", false, nullptr, {"territory", "heroes"}, {"territory", "heroes"}},
};

GameFileSteps recording(const Outcome& outcome, QStringList& run) {
    return {[&] {
                run << "territory";
                return outcome.territory;
            },
            [&]() -> std::optional<QString> {
                run << "heroes";
                if (!outcome.heroes)
                    return std::nullopt;
                return QString::fromUtf8(outcome.heroes);
            },
            [&](const QString& playerFile) { run << "player " + playerFile; }};
}

TEST(GameFiles, TheSideFileGoesOnlyWithThePairOnLoadAndAfterTheHeroesOnSave) {
    for (const Outcome& outcome : Outcomes) {
        QStringList loadRun, saveRun;
        loadGameFiles(recording(outcome, loadRun));
        saveGameFiles(recording(outcome, saveRun));
        EXPECT_EQ(loadRun, outcome.loadRun) << outcome.name;
        EXPECT_EQ(saveRun, outcome.saveRun) << outcome.name;
    }
}

} // namespace
