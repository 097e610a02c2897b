// "Играть": the world saved where it must be, then the game started on the pair as a program
// of its own.
#include "editor_core/EditorTexts.h"
#include "editor_window/EditorWindow.h"

#include <QCoreApplication>

#include <QFileInfo>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

void EditorWindow::play() {
    if ((!document_.isClean() || document_.saveNeedsNames()) && !save())
        return; // cancelled, or the failure was told
    const QString game = programs_->find(QStringLiteral("brakkenfold"));
    if (game.isEmpty()) {
        dialogs_.showMessage(EditorTexts::gameMissing());
        return;
    }
    const QStringList pair = {QFileInfo(document_.territoryFile()).absoluteFilePath(),
                              QFileInfo(document_.heroesFile()).absoluteFilePath()};
    if (const auto failure = programs_->start(game, pair))
        dialogs_.showMessage(EditorTexts::cannotStartGame().arg(*failure));
}

} // namespace bf::editor_window
