// What a screen reader reads of the game's window: a name for every control, the map as a
// table of named cells with the keyboard's cursor on it, the values with their captions.
#pragma once

#include <QString>

namespace bf {

class TForm1;
struct World;

// Names every control, orders the character panel's labels as they read, and gives the map
// its table of cells.
void nameGameControls(TForm1& form);
// After an inspection: the character panel's values, each with its caption ("Деньги: 2"), the
// portrait and the terrain's picture by what they show.
void nameCharacterValues(TForm1& form);
// The minimap by where the view lies.
void nameMiniMap(TForm1& form);
// What the reader says of a map cell: "x 3, y 10: Какашки лицеистов", the player as "Ты".
QString gameCellName(const World& world, int x, int y);

} // namespace bf
