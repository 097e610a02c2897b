// Figures of the characters and the player, drawn from a short description of each look.
#pragma once

#include <QColor>
#include <QPainter>

namespace datagen {

enum class Headwear { ShortHair, FlatCap, Mohawk, BackwardCap, Bun, Hood, Fedora, Beard };

struct Look {
    QColor skin, hair, top, legs, shoes;
    QColor accent; // stripes, chain, tie or backpack, depending on the kind
    QColor hat;
    double halfWidth; // build: half the torso width in cell units
    Headwear head;
    bool stripes = false; // tracksuit
    bool glasses = false;
    bool shades = false;
    bool chain = false;
    bool tie = false;
    bool backpack = false;
    bool skirt = false;
    bool longCoat = false;
    bool staff = false;
    bool tiredEyes = false;
};

enum class View { Front, Back, Right };

// Draws the whole figure in the 30-unit cell; stride 0 stands still, 1 and 2 are the two
// walking poses.
void drawFigure(QPainter& p, const Look& look, View view, int stride);

} // namespace datagen
