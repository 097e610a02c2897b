// The player's side file accepts every value the game can reach, at the edges of each range, in
// any form JSON writes a whole number; the file's own name follows the heroes file's.
#include "world/PlayerFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace bf {
namespace {

const SavedPlayer Edges{99, 0, -2147483647 - 1, 2147483647, {0, -1, 1, 2147483647}, 0, -5, 0,
                        80, 0};

TEST(PlayerFile, EdgeValuesComeBackAsSaved) {
    QString error;
    EXPECT_EQ(parsePlayer(writePlayer(Edges), error), Edges) << error.toStdString();
    const SavedPlayer other{0, 99, 1, 2, {}, 3, 4, 0, 0, 80};
    EXPECT_EQ(parsePlayer(writePlayer(other), error), other) << error.toStdString();
}

TEST(PlayerFile, WholeNumbersInAnyJsonFormAreTaken) {
    for (const char* money : {"12", "12.0", "1.2e1", "-0"}) {
        QByteArray text = writePlayer(Edges);
        text.replace("\"Money\": -2147483648", QByteArray("\"Money\": ") + money);
        QString error;
        const auto saved = parsePlayer(text, error);
        ASSERT_TRUE(saved) << money << ": " << error.toStdString();
        EXPECT_EQ(saved->Money, QByteArray(money) == "-0" ? 0 : 12) << money;
    }
}

TEST(PlayerFile, RecordAndViewGoInAndOutAndTheRestOfTheRecordStays) {
    Hero player{};
    player.Kind = 7;
    player.Prices[2] = 9;
    std::int32_t viewX = 1, viewY = 2;
    restorePlayer(Edges, player, viewX, viewY);
    EXPECT_EQ(savePlayer(player, viewX, viewY), Edges);
    EXPECT_EQ(player.Kind, 7);
    EXPECT_EQ(player.Prices[2], 9);
    EXPECT_EQ(playerFileName("/maps/town-heroes.txt"), "/maps/town-heroes.txt.player");
}

} // namespace
} // namespace bf
