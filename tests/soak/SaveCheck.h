// The check of a saved pair of map files that both soaks make after every save.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>

namespace bf::soak {

// What is wrong with a saved pair, if anything. It must load, and the world it loads must save
// the same two files again, except that the load drops every character standing on a cell that
// is not Ground (its line becomes the empty cell's, and the line before it names the kind that
// follows).
std::optional<std::string> checkSavedPair(const QByteArray& territory, const QByteArray& heroes);

// What is wrong with the player's side file saved beside the heroes, if anything: it must read
// back and say the same again when written.
std::optional<std::string> checkSavedPlayer(const QByteArray& side);

} // namespace bf::soak
