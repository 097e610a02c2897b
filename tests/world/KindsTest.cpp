// The kind tables looked up by code: the six terrain codes '0'..'5' and the eight character
// kinds '1'..'8'; nothing for any other value, the empty records included.
#include "world/World.h"

#include <gtest/gtest.h>

using namespace bf;

TEST(Kinds, TerrainCodesFindTheirEntryAndNoOtherValueDoes) {
    const struct {
        std::int32_t code;
        const char* texture; // null: no entry
    } cases[] = {{'0', "texture1.bmp"}, {'1', "texture2.bmp"}, {'4', "texture5.bmp"},
                 {'5', "texture6.bmp"}, {'/', nullptr},        {'6', nullptr},
                 {0, nullptr},          {-'0', nullptr},       {'0' + 256, nullptr}};
    for (const auto& c : cases) {
        const TerrainKindInfo* kind = terrainKind(c.code);
        ASSERT_EQ(kind != nullptr, c.texture != nullptr) << c.code;
        if (kind) {
            EXPECT_EQ(kind->code, c.code);
            EXPECT_EQ(kind->texture, c.texture);
        }
    }
}

TEST(Kinds, CharacterKindsFindTheirEntryAndNoOtherValueDoes) {
    const struct {
        std::int32_t code;
        const char* face; // null: no entry
    } cases[] = {{'1', "gop.bmp"}, {'5', "uchilka.bmp"}, {'8', "strannik.bmp"},
                 {'0', nullptr},   {0, nullptr},         {'9', nullptr},
                 {-'1', nullptr},  {'1' + 256, nullptr}};
    for (const auto& c : cases) {
        const HeroKindInfo* kind = heroKind(c.code);
        ASSERT_EQ(kind != nullptr, c.face != nullptr) << c.code;
        if (kind) {
            EXPECT_EQ(kind->code, c.code);
            EXPECT_EQ(kind->face, c.face);
        }
    }
}
