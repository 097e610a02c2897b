// "Играть": the world saved where it must be, then the game started on the pair as a program
// of its own.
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
        dialogs_.showMessage(QCoreApplication::translate(
            "Editor", "Игра не установлена: brakkenfold нет ни рядом с редактором, ни в "
                      "../games/ от него, ни в PATH"));
        return;
    }
    const QStringList pair = {QFileInfo(document_.territoryFile()).absoluteFilePath(),
                              QFileInfo(document_.heroesFile()).absoluteFilePath()};
    if (const auto failure = programs_->start(game, pair))
        dialogs_.showMessage(
            QCoreApplication::translate("Editor", "Не удалось запустить игру: %1").arg(*failure));
}

} // namespace bf::editor_window
