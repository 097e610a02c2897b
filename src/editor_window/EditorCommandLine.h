// The editor's command line: a pair of map files to open, or a question about the program.
#pragma once

#include <QString>
#include <QStringList>

namespace bf::editor_window {

struct EditorCommand {
    enum class Action { Edit, Help, Version, Wrong };
    Action action = Action::Edit;
    // Edit: the pair to open, both or neither.
    QString territory;
    QString heroes;
    // Wrong: what is wrong with it, in a line.
    QString wrong;
};

// The arguments as main gets them, the program's name first.
EditorCommand readCommandLine(const QStringList& arguments);

// The text of --help.
QString editorHelp();

} // namespace bf::editor_window
