// The editor's command line: a pair of map files to open, or a question about the program.
#pragma once

#include "world/WorldNames.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace bf::editor_window {

struct EditorCommand {
    enum class Action { Edit, Help, Version, Wrong };
    Action action = Action::Edit;
    // Edit: the pair to open, both or neither.
    WorldFiles world;
    // Edit: why the one file given (as the desktop hands over a file) makes no pair, told in a
    // box once the window is up; the editor then starts with a new world.
    QString missing;
    // Wrong: what is wrong with it, in a line.
    QString wrong;
    // "--lang ru|en": this run's language.
    std::optional<QString> language;
};

// The arguments as main gets them, the program's name first.
EditorCommand readCommandLine(const QStringList& arguments);

// The world of one map file: the file and its partner by the naming rule of the dialogs
// ("X-territory.txt" and "X-heroes.txt", in either direction) when the partner is there; else
// `missing` says what is missing, in Russian.
EditorCommand oneFileWorld(const QString& file);

// The text of --help.
QString editorHelp();

} // namespace bf::editor_window
