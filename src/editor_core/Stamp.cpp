// Lifting a stamp off the world, flipping and turning it and keeping only some of its layers.
#include "editor_core/Stamp.h"

#include "editor_core/Brush.h"

namespace bf::editor {

// Builds stamps from the selected cells and derives changed copies from them. liftStamp() fills a
// grid as large as the selection's bounds, marking the cells it takes; flips, turns and layer
// restriction each return a new stamp and leave the source alone. Holes move along with the other
// cells, so the shape is kept.
Stamp::Stamp(int width, int height, StampLayers layers)
    : width_(width), height_(height), layers_(layers),
      cells_(std::size_t(width) * std::size_t(height)) {}

int Stamp::count() const {
    int n = 0;
    for (const StampCell& cell : cells_)
        n += cell.inStamp;
    return n;
}

Stamp Stamp::flippedX() const {
    Stamp flipped(width_, height_, layers_);
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y)
            flipped.at(width_ - 1 - x, y) = at(x, y);
    return flipped;
}

Stamp Stamp::flippedY() const {
    Stamp flipped(width_, height_, layers_);
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y)
            flipped.at(x, height_ - 1 - y) = at(x, y);
    return flipped;
}

Stamp Stamp::rotated(bool clockwise) const {
    // Width and height are swapped. In a 3 x 2 stamp cell (0, 0) goes to (1, 0), the top right,
    // when clockwise, and to (0, 2), the bottom left, otherwise.
    Stamp turned(height_, width_, layers_);
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y)
            if (clockwise)
                turned.at(height_ - 1 - y, x) = at(x, y);
            else
                turned.at(y, width_ - 1 - x) = at(x, y);
    return turned;
}

Stamp Stamp::restrictedTo(StampLayers layers) const {
    Stamp kept = *this;
    // An intersection: a layer the stamp never carried cannot be gained here.
    kept.layers_ = {layers_.terrain && layers.terrain, layers_.characters && layers.characters};
    for (StampCell& cell : kept.cells_) {
        // Dropped layers go back to their default values, since operator== compares them even when
        // the layer is not carried.
        if (!kept.layers_.terrain)
            cell.terrain = Ground;
        if (!kept.layers_.characters)
            cell.character.reset();
    }
    return kept;
}

LiftedStamp liftStamp(const World& world, const Selection& selection, StampLayers layers) {
    LiftedStamp lifted;
    const QRect box = selection.bounds();
    if (box.isEmpty() || !layers.any())
        return lifted;
    lifted.origin = box.topLeft();
    lifted.stamp = Stamp(box.width(), box.height(), layers);
    for (const QPoint& at : selection.cells()) {
        const std::int32_t terrain = world.Territory[at.x()][at.y()].Kind;
        const Hero& hero = world.Heroes[at.x()][at.y()];
        const bool emptyHere = isEmptyHero(hero.Kind);
        // Tested before the cell is marked, so a left-out cell stays a hole. Only the lifted
        // layers count: an unknown character does not stop a lift of terrain alone.
        if ((layers.terrain && !terrainKind(terrain)) ||
            (layers.characters && !emptyHere && !heroKind(hero.Kind))) {
            ++lifted.leftOut;
            continue;
        }
        // Map to stamp coordinates: with bounds starting at (10, 20), map cell (12, 21) becomes
        // (2, 1).
        StampCell& cell = lifted.stamp.at(at.x() - box.left(), at.y() - box.top());
        cell.inStamp = true;
        if (layers.terrain)
            cell.terrain = terrain;
        if (layers.characters && !emptyHere)
            cell.character = StampCharacter{hero.Kind, valuesOf(hero)};
    }
    return lifted;
}

} // namespace bf::editor
