// The editor's selection, clipboard and stamp keys: the Edit menu's entries and their keys over
// the tool box and the system clipboard, their refusals in a box and their news in the status
// bar.
#pragma once

#include "editor_core/MapDocument.h"
#include "editor_core/ToolBox.h"
#include "platform/Dialogs.h"

class QMainWindow;
class QMenu;

namespace bf::editor {
struct ClipboardOutcome;
} // namespace bf::editor

namespace bf::editor_window {

class ClipboardManager {
public:
    // The actions belong to `window`, where their keys work wherever the focus is.
    ClipboardManager(bf::editor::MapDocument& document, bf::editor::ToolBox& tools,
                     Dialogs& dialogs, QMainWindow* window)
        : document_(document), tools_(tools), dialogs_(dialogs), window_(window) {}

    // Adds the entries, after a separator, to `edit`.
    void addActions(QMenu* edit);

private:
    void done(const bf::editor::ClipboardOutcome& outcome);

    bf::editor::MapDocument& document_;
    bf::editor::ToolBox& tools_;
    Dialogs& dialogs_;
    QMainWindow* window_;
};

} // namespace bf::editor_window
