// What each hero kind and the player look like: one description serves tile and portrait.
#pragma once

#include "Figure.h"

#include <QString>
#include <vector>

namespace datagen {

struct Kind {
    int digit;         // the hero kind "1" … "8"
    QString portrait;  // picture of the inspection panel, without ".bmp"
    bool facings;      // one tile per facing, else only "chuvak<digit>1.bmp"
    bool onMap;        // the wanderer is never drawn on the map
    QColor background; // of the portrait
    Look look;
};

const std::vector<Kind>& kinds();
const Look& playerLook();

} // namespace datagen
