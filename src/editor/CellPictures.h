// One cell as the map view draws it, for the palette and the inspector, and the Russian names of
// what a cell can hold.
#pragma once

#include "editor/TileArt.h"

#include <QPixmap>

namespace bf {

// A terrain code on its own; a character kind standing on Ground.
QPixmap terrainPicture(std::int32_t code, const TileArt& art);
QPixmap heroPicture(std::int32_t kind, const TileArt& art);

// "Земля", "Стена", ...; for a code the game does not know, "неизвестный код N".
QString terrainName(std::int32_t code);
// "Гоп", "Ботаник", ...; "нет" for an empty cell; "неизвестный вид N" otherwise.
QString heroName(std::int32_t kind);

} // namespace bf
