// A character's file fields are listed once: each travels through its own column of the line,
// the writer's copies and the next element's Kind fill the columns the reader skips, and every
// column is one of them.
#include "world/HeroFields.h"
#include "world/HeroesFile.h"

#include <gtest/gtest.h>
#include <set>

namespace bf {
namespace {

TEST(HeroFields, EachFieldTravelsThroughItsOwnColumn) {
    std::set<int> columns{NextKindColumn};
    for (const HeroField& field : HeroFileFields) {
        EXPECT_TRUE(columns.insert(field.column).second) << field.name;
        if (field.copyColumn >= 0) {
            EXPECT_TRUE(columns.insert(field.copyColumn).second) << field.name;
        }
    }
    EXPECT_EQ(columns.size(), std::size_t(HeroesSlots));
    EXPECT_EQ(*columns.begin(), 0);
    EXPECT_EQ(*columns.rbegin(), HeroesSlots - 1);

    for (const HeroField& field : HeroFileFields) {
        Hero hero{};
        hero.Kind = 1000; // no kind with a preset, so every standing is kept
        field.set(hero, 123456);
        const auto values = heroLineValues(hero, 77);
        EXPECT_EQ(values[std::size_t(field.column)], 123456) << field.name;
        EXPECT_EQ(values[NextKindColumn], 77) << field.name;
        Hero back{};
        storeHeroLine(back, values);
        for (const HeroField& other : HeroFileFields)
            EXPECT_EQ(other.get(back), other.get(hero)) << field.name << " / " << other.name;
    }
}

// The names are the record's, as the check of a save read back prints them.
TEST(HeroFields, NamesAreTheRecordsInTheLinesOrder) {
    const char* const Names[] = {"Kind",         "Money",        "Health",       "Power",
                                 "Prices[0]",    "Prices[1]",    "Prices[2]",    "Authority[0]",
                                 "Authority[1]", "Authority[2]", "Authority[3]", "Authority[4]",
                                 "Authority[5]"};
    ASSERT_EQ(std::size(HeroFileFields), std::size(Names));
    for (std::size_t i = 0; i < std::size(Names); ++i)
        EXPECT_STREQ(HeroFileFields[i].name, Names[i]);
}

} // namespace
} // namespace bf
