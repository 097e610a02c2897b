// Paints a rectangle of the editor's map: the game's own terrain and character drawing, then
// what the game never shows (wanderers, codes it does not know, the player's start cell) and the
// grid.
#pragma once

#include "editor_window/TileArt.h"
#include "world/World.h"

#include <vector>

class QPainter;

namespace bf::editor_window {

// The editor's mark of a wanderer, whom the game never draws: a violet diamond in the cell
// whose top-left corner is (left, top).
void paintWanderer(QPainter& painter, int left, int top);

struct MapLook {
    bool grid = false;
    // The mark of the player's start on its cell: on the map, not on a picture of one cell.
    bool startMark = false;
    // How much of each layer shows (Слои): 1 whole, less dimmed, 0 hidden. Hidden terrain
    // leaves the cells a plain grey.
    double terrainOpacity = 1.0;
    double charactersOpacity = 1.0;
    friend bool operator==(const MapLook&, const MapLook&) = default;
};

// Cells, numbered as the world numbers them, that something else paints whole after the map
// (a preview kept as the picture of its cell): their terrain is not drawn underneath. Only a
// cell that shows its terrain alone may be in it.
using CoveredCells = std::vector<bool>;

// The cells of `cells` inside the 100 x 100 map, cell (x, y) at (x * 30, y * 30) in the
// painter's coordinates (it carries the view's scroll and zoom). Row 100 is never drawn.
void paintMapCells(QPainter& painter, const World& world, CellRect cells, const TileArt& art,
                   const MapLook& look, const CoveredCells* covered = nullptr);

} // namespace bf::editor_window
