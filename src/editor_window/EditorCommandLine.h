// The editor's command line: a pair of map files to open, or a question about the program.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace bf::editor_window {

struct EditorCommand {
    enum class Action { Edit, Help, Version, Wrong };
    Action action = Action::Edit;
    // Edit: the pair to open, both or neither.
    QString territory;
    QString heroes;
    // Wrong: what is wrong with it, in a line.
    QString wrong;
    // "--lang ru|en": this run's language.
    std::optional<QString> language;
};

// The arguments as main gets them, the program's name first.
EditorCommand readCommandLine(const QStringList& arguments);

// The text of --help.
QString editorHelp();

} // namespace bf::editor_window
