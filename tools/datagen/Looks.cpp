// The eight hero kinds and the player, told apart by colours, headwear and build.
#include "Looks.h"

namespace datagen {

// The lambda runs once, on the first call, and later calls return the same vector, so references
// into it stay valid while the program runs. The order matters: the game icon is drawn from
// kinds().front(), so the entry meant for it has to stay first.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = [] {
        // Designated initialisers must follow the member order of Look, from skin to head. The
        // flags left out start as false and are switched on by name afterwards.
        Look gop{.skin = {238, 204, 176},
                 .hair = {70, 60, 50},
                 .top = {36, 62, 178},
                 .legs = {36, 62, 178},
                 .shoes = {235, 235, 235},
                 .accent = {245, 245, 245},
                 .hat = {58, 58, 64},
                 .halfWidth = 6.6,
                 .head = Headwear::FlatCap};
        gop.stripes = true;

        // An empty hat is an invalid QColor, left so wherever the headwear is neither a cap nor
        // the fedora. Giving such a look a cap means setting a hat colour as well.
        Look nerd{.skin = {250, 218, 190},
                  .hair = {120, 78, 40},
                  .top = {240, 240, 232},
                  .legs = {70, 70, 90},
                  .shoes = {90, 60, 40},
                  .accent = {40, 110, 200},
                  .hat = {},
                  .halfWidth = 4.4,
                  .head = Headwear::ShortHair};
        nerd.glasses = true;
        nerd.tie = true;
        nerd.backpack = true;

        Look nefor{.skin = {232, 226, 222},
                   .hair = {230, 40, 160},
                   .top = {40, 40, 46},
                   .legs = {44, 44, 50},
                   .shoes = {110, 30, 30},
                   .accent = {190, 190, 200},
                   .hat = {},
                   .halfWidth = 5.2,
                   .head = Headwear::Mohawk};
        nefor.chain = true;

        // The widest build in the table: halfWidth 7.0 makes a torso 14 units across in the
        // 30-unit cell, against 8 for the narrowest at 4.0.
        Look rapper{.skin = {150, 100, 70},
                    .hair = {30, 24, 20},
                    .top = {250, 200, 30},
                    .legs = {70, 110, 190},
                    .shoes = {250, 250, 250},
                    .accent = {255, 215, 0},
                    .hat = {220, 30, 40},
                    .halfWidth = 7.0,
                    .head = Headwear::BackwardCap};
        rapper.chain = true;

        Look teacher{.skin = {245, 210, 190},
                     .hair = {150, 150, 160},
                     .top = {140, 60, 140},
                     .legs = {90, 40, 100},
                     .shoes = {40, 30, 30},
                     .accent = {240, 240, 240},
                     .hat = {},
                     .halfWidth = 5.6,
                     .head = Headwear::Bun};
        teacher.glasses = true;
        teacher.skirt = true;

        // This look and the next two have no accent, as none of them sets stripes, chain, tie or
        // backpack. Turning one of those on needs a real accent colour first.
        Look junkie{.skin = {200, 214, 170},
                    .hair = {90, 90, 80},
                    .top = {128, 128, 120},
                    .legs = {90, 100, 110},
                    .shoes = {70, 70, 70},
                    .accent = {},
                    .hat = {},
                    .halfWidth = 4.0,
                    .head = Headwear::Hood};
        junkie.tiredEyes = true;

        Look dealer{.skin = {226, 186, 150},
                    .hair = {40, 30, 20},
                    .top = {110, 70, 36},
                    .legs = {50, 40, 30},
                    .shoes = {30, 30, 30},
                    .accent = {},
                    .hat = {50, 44, 40},
                    .halfWidth = 6.0,
                    .head = Headwear::Fedora};
        dealer.shades = true;
        dealer.longCoat = true;

        Look wanderer{.skin = {230, 196, 160},
                      .hair = {236, 236, 236},
                      .top = {96, 120, 90},
                      .legs = {120, 100, 70},
                      .shoes = {100, 70, 40},
                      .accent = {},
                      .hat = {},
                      .halfWidth = 5.4,
                      .head = Headwear::Beard};
        wanderer.longCoat = true;
        wanderer.staff = true;

        // The looks are copied into the table, so each flag has to be set above this point. Digits
        // run from 1 to 8 in table order; kinds 1, 2 and 5 have a tile per facing, and only 8
        // stays off the map.
        return std::vector<Kind>{
            {1, "gop", true, true, {120, 140, 170}, gop},
            {2, "botan", true, true, {170, 200, 230}, nerd},
            {3, "nefor", false, true, {90, 60, 100}, nefor},
            {4, "reper", false, true, {60, 60, 70}, rapper},
            {5, "uchilka", true, true, {60, 110, 80}, teacher},
            {6, "nark", false, true, {110, 100, 90}, junkie},
            {7, "bariga", false, true, {40, 50, 70}, dealer},
            {8, "strannik", false, false, {200, 170, 110}, wanderer},
        };
    }();
    return all;
}

// The lyceum student: orange jacket, jeans, blue backpack; nobody else wears orange.
const Look& playerLook() {
    // Built once like the table of kinds but kept apart from it, so a loop over kinds() does not
    // meet the player.
    static const Look look = [] {
        Look l{.skin = {246, 210, 180},
               .hair = {200, 140, 60},
               .top = {250, 130, 20},
               .legs = {40, 80, 150},
               .shoes = {200, 40, 40},
               .accent = {40, 120, 220},
               .hat = {},
               .halfWidth = 5.2,
               .head = Headwear::ShortHair};
        l.backpack = true;
        return l;
    }();
    return look;
}

} // namespace datagen
