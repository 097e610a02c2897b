// The game's command line: nothing, or a territory file and a heroes file to load at start.
#pragma once

#include "world/WorldNames.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace bf {

struct GameCommand {
    enum class Action {
        Play, // start at the menu, or with the pair below loaded
        Help, // print the help and end with 0
        Usage // print the usage line on standard error and end with 2
    };
    Action action = Action::Play;
    WorldFiles world;                // both empty, or both given
    std::optional<QString> language; // "--lang ru|en": this run's language
    friend bool operator==(const GameCommand&, const GameCommand&) = default;
};

// The arguments after the program's name. Qt's own options (-style, -reverse ...) and their
// values are passed over, as they have no effect on the game.
GameCommand parseGameCommand(const QStringList& arguments);

// "usage: PROGRAM [TERRITORY HEROES]" and a line feed.
QString gameUsage(const QString& program);
// The usage line and what the command line does.
QString gameHelp(const QString& program);

} // namespace bf
