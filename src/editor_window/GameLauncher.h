// "Играть": the world saved where it must be, then the game started on the pair as a program
// of its own; its action is the one the File menu and the toolbar show.
#pragma once

#include "editor_core/MapDocument.h"
#include "platform/Dialogs.h"
#include "platform/Programs.h"

#include <functional>

class QAction;
class QWidget;

namespace bf::editor_window {

class GameLauncher {
public:
    // `save` saves as "Сохранить" does (a new world asks for names); false when cancelled or
    // failed. The action belongs to `window`, where its key works.
    GameLauncher(bf::editor::MapDocument& document, Dialogs& dialogs, std::function<bool()> save,
                 QWidget* window);

    // Saves what is not saved, then starts the game on the pair. Failures are told in a box;
    // the editor stays open.
    void play();
    // Where "Играть" finds and starts the game: beside the editor, in ../games/ from it, then
    // on PATH, unless a test answers.
    void setPrograms(Programs& programs) { programs_ = &programs; }
    // F5, with its tip.
    QAction* action() const { return action_; }

private:
    bf::editor::MapDocument& document_;
    Dialogs& dialogs_;
    std::function<bool()> save_;
    SystemPrograms ownPrograms_;
    Programs* programs_;
    QAction* action_;
};

} // namespace bf::editor_window
