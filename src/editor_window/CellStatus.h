// What the status bar says about the cell under the mouse: where it is, what it holds, and the
// line of each file that holds it.
#pragma once

#include "world/World.h"

#include <QString>

namespace bf::editor_window {

// The territory file holds column x on line x + 1, cell y at its character y + 1; the heroes
// file holds (x, y) on line x * 101 + y + 1 (lines counted from 1, as the findings count them).
int territoryLineOf(int x);
int heroesLineOf(int x, int y);

QString cellStatus(const World& world, int x, int y);

} // namespace bf::editor_window
