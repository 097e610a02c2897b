// Inspection's rules: which terrain has a panel, which cells write the character values, and
// the selection frames of the two layers sharing one remembered cell.
#include "play/Examine.h"

#include <gtest/gtest.h>
#include <memory>

using namespace bf;

TEST(Inspection, OnlyTheObjectsAndTheWallHaveATerrainPanel) {
    const struct {
        std::int32_t kind;
        const char* picture; // null: no panel
    } cases[] = {{Wall, "stena.bmp"},
                 {Cannabis, "konoplya.bmp"},
                 {BloodPuddle, "krov.bmp"},
                 {Poop, "kaka.bmp"},
                 {Ground, nullptr},
                 {ShopTile, nullptr},
                 {0, nullptr},
                 {'9', nullptr}};
    for (const auto& c : cases) {
        const TerrainKindInfo* kind = inspectedTerrain(c.kind);
        ASSERT_EQ(kind != nullptr, c.picture != nullptr) << c.kind;
        if (kind) {
            EXPECT_EQ(kind->picture, c.picture) << c.kind;
        }
    }
}

TEST(Inspection, ValuesOnlyOnGroundAndForAnyRecordButKindZeroChar) {
    EXPECT_TRUE(inspectionShowsValues(Ground, Gopnik));
    EXPECT_TRUE(inspectionShowsValues(Ground, NoHero));
    EXPECT_FALSE(inspectionShowsValues(Ground, EmptyHero));
    EXPECT_FALSE(inspectionShowsValues(Poop, Gopnik));
    EXPECT_FALSE(inspectionShowsValues(0, Gopnik));
}

TEST(Inspection, SelectionsOfBothLayersShareTheRememberedCell) {
    auto world = std::make_unique<World>();
    std::int32_t selX = 0, selY = 0;
    toggleSelection(world->Territory, 1, 1, selX, selY); // P: an object
    toggleSelection(world->Heroes, 2, 2, selX, selY);    // Q: a character
    toggleSelection(world->Territory, 3, 3, selX, selY); // R: an object
    // Each new selection cleared the other layer's flag at the remembered cell.
    EXPECT_EQ(world->Territory[1][1].Selected, 1);
    EXPECT_EQ(world->Heroes[2][2].Selected, 1);
    EXPECT_EQ(world->Territory[3][3].Selected, 1);
    EXPECT_EQ(selX, 3);
    EXPECT_EQ(selY, 3);

    toggleSelection(world->Territory, 3, 3, selX, selY); // deselecting keeps the pair
    EXPECT_EQ(world->Territory[3][3].Selected, 0);
    EXPECT_EQ(selX, 3);
    toggleSelection(world->Territory, 5, 5, selX, selY);
    toggleSelection(world->Territory, 6, 6, selX, selY); // same layer: the old frame goes
    EXPECT_EQ(world->Territory[5][5].Selected, 0);
    EXPECT_EQ(world->Territory[6][6].Selected, 1);
}
