// "Играть": the world saved where it must be, then the game started on the pair as a program
// of its own.
#include "editor_window/GameLauncher.h"
#include "editor_core/EditorTexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace bf::editor_window {

using namespace bf::editor; // the document this part saves and plays

GameLauncher::GameLauncher(MapDocument& document, Dialogs& dialogs, std::function<bool()> save,
                           QWidget* window)
    : document_(document), dialogs_(dialogs), save_(std::move(save)),
      ownPrograms_(
          {QCoreApplication::applicationDirPath(),
           QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../games"))}),
      programs_(&ownPrograms_), action_(new QAction(EditorTexts::playAction(), window)) {
    action_->setShortcuts({QKeySequence(Qt::Key_F5)});
    action_->setToolTip(EditorTexts::playTip());
    QObject::connect(action_, &QAction::triggered, action_, [this] { play(); });
    window->addAction(action_); // the key works wherever the focus is in the window
}

void GameLauncher::play() {
    if ((!document_.isClean() || document_.saveNeedsNames()) && !save_())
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
