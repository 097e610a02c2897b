// Event lists the handler soak played, replayed on their worlds: each must now hold throughout.
#include "soak/HandlerSoak.h"

#include <gtest/gtest.h>

namespace bf::soak {
namespace {

struct Case {
    const char* name;
    const char* replay;
};

// Names the case in test names, the same from run to run.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case Replays[] = {
    // A walk onto characters of the town, a robbery, a save reloaded, a fight walked away from.
    {"town_walk_rob_save_fight",
     "town | R 15 15; R 300 200; T; L 300 200; L 300 200; P; S; O; U; T; F"},
    {"dense_menus_minimap_drag",
     "dense:7 | R 45 75; A 0; A 1; A 2; B 0; N 2 50 50; N 1 60 -5; N 3 110 40; T; W; R 0 0; "
     "K 9; K 7; F; T"},
};

class Replay : public ::testing::TestWithParam<Case> {};

TEST_P(Replay, Holds) {
    const bf::soak::Replay replay = parseReplay(GetParam().replay);
    HandlerSoak game(replay.world);
    for (const Event& event : replay.events) {
        const auto failure = game.play(event);
        ASSERT_FALSE(failure) << *failure << " after " << formatEvent(event);
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, Replay, ::testing::ValuesIn(Replays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayText, RoundTripsAndRejectsUnknownEvents) {
    const std::string text = "dense:3 | R 1 2; N 3 -4 5; A 0; T";
    EXPECT_EQ(formatReplay(parseReplay(text)), text);
    EXPECT_THROW(parseReplay("town | Q 1"), std::invalid_argument);
    EXPECT_THROW(parseReplay("town | R 1"), std::invalid_argument);
    EXPECT_THROW(parseReplay("R 1 2"), std::invalid_argument);
}

} // namespace
} // namespace bf::soak
