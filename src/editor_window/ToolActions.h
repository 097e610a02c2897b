// The tools' actions: one a tool, made from the tool box's registry with the tool's own name,
// key, icon text and tip, checked while the tool is chosen; then the outline and random mode
// switches. The tool bar and the Tools menu show the same actions.
#pragma once

#include "editor_core/ToolBox.h"

#include <map>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace bf::editor_window {

class ToolActions {
public:
    // The actions belong to `window`, where their keys work wherever the focus is.
    ToolActions(bf::editor::ToolBox& tools, QMainWindow* window);

    // Adds every action to the bar and the menu, in the registry's order.
    void addTo(QToolBar* bar, QMenu* menu);
    QAction* action(const bf::editor::Tool& tool) const { return actions_.at(&tool); }
    QAction* outline() const { return outline_; }

private:
    bf::editor::ToolBox& tools_;
    QMainWindow* window_;
    std::map<const bf::editor::Tool*, QAction*> actions_;
    QAction* outline_ = nullptr;
    QAction* random_ = nullptr;
};

} // namespace bf::editor_window
