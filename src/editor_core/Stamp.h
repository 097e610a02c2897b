// A block of cells lifted off the map to be put down elsewhere: what a copy makes, the clipboard
// carries and a paste holds under the pointer. It carries terrain, characters or both.
#pragma once

#include "editor_core/CharacterValues.h"
#include "editor_core/Selection.h"
#include "world/World.h"

#include <QPoint>
#include <cstdint>
#include <optional>
#include <vector>

namespace bf::editor {

struct StampLayers {
    bool terrain = false;
    bool characters = false;
    bool any() const { return terrain || characters; }
    friend bool operator==(const StampLayers&, const StampLayers&) = default;
};

inline constexpr StampLayers BothLayers{true, true};

struct StampCharacter {
    std::int32_t kind = 0; // '1'..'8'
    CharacterValues values;
    friend bool operator==(const StampCharacter&, const StampCharacter&) = default;
};

struct StampCell {
    // Only the selected cells of the copied rectangle belong to the stamp; the others are holes
    // that leave the map beneath as it is.
    bool inStamp = false;
    std::int32_t terrain = Ground; // '0'..'5', put down when the stamp carries terrain
    // Put down when the stamp carries characters; none leaves the character beneath, as an
    // empty cell of a stamp does in Tiled.
    std::optional<StampCharacter> character;
    friend bool operator==(const StampCell&, const StampCell&) = default;
};

class Stamp {
public:
    Stamp() = default;
    // width x height cells (1..100 each), all holes.
    Stamp(int width, int height, StampLayers layers);

    int width() const { return width_; }
    int height() const { return height_; }
    StampLayers layers() const { return layers_; }
    StampCell& at(int x, int y) { return cells_[std::size_t(x * height_ + y)]; }
    const StampCell& at(int x, int y) const { return cells_[std::size_t(x * height_ + y)]; }
    // The cells that belong to the stamp.
    int count() const;

    // X: mirrored left to right; Y: top to bottom.
    Stamp flippedX() const;
    Stamp flippedY() const;
    // A quarter turn, clockwise or back: width and height change places.
    Stamp rotated(bool clockwise) const;
    // The same cells carrying only these of its layers.
    Stamp restrictedTo(StampLayers layers) const;

    // Where the stamp's top-left cell goes when the pointer is on `pointer`: its middle cell lies
    // under the pointer.
    QPoint topLeftAt(QPoint pointer) const { return pointer - QPoint(width_ / 2, height_ / 2); }

    friend bool operator==(const Stamp&, const Stamp&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    StampLayers layers_;
    std::vector<StampCell> cells_; // column by column, as the files hold them
};

struct LiftedStamp {
    Stamp stamp;
    QPoint origin;   // the map cell of the stamp's top-left cell
    int leftOut = 0; // selected cells left out: codes the game does not know cannot be carried
};

// The selected cells of these layers. A cell whose terrain (when terrain is lifted) or character
// (when characters are) has a code the game does not know is left out, so it is neither carried
// nor, by a cut, cleared. An empty selection lifts an empty stamp.
LiftedStamp liftStamp(const World& world, const Selection& selection, StampLayers layers);

} // namespace bf::editor
