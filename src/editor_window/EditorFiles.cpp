// The editor's file handling: new, open, save, save as, recent worlds, the title and the
// question before unsaved changes would be lost. Every failure is told with its file and reason.
// The dialogs start where the worlds are and propose the names that go together.
#include "editor_core/EditorTexts.h"
#include "editor_window/EditorWindow.h"
#include "platform_core/WholeFile.h"
#include "world/MapFileTexts.h"
#include "world/WorldNames.h"
#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

using namespace MapFileTexts; // the game's own dialog titles

void EditorWindow::newWorld() {
    if (!settleChanges())
        return;
    document_.newWorld();
}

void EditorWindow::closeWorld() {
    if (!settleChanges())
        return;
    // The document always holds a world: closing leaves the empty one "Новая карта" makes.
    document_.newWorld();
}

void EditorWindow::openAsked() {
    if (!settleChanges())
        return;
    const auto territory =
        dialogs_.openFile(OpenTerritoryTitle(), mapFileRequest({worldsFolder(), {}}));
    if (!territory)
        return;
    const auto heroes =
        dialogs_.openFile(OpenHeroesTitle(), mapFileRequest(heroesToOpen(*territory)));
    if (!heroes)
        return;
    openWorld(*territory, *heroes);
}

bool EditorWindow::openWorld(const QString& territory, const QString& heroes) {
    if (const auto failure = document_.open(territory, heroes)) {
        dialogs_.showMessage(failure->message);
        return false;
    }
    addRecent();
    if (const auto& stopped = document_.loadError())
        dialogs_.showMessage(EditorTexts::heroesLoadWillStop().arg(*stopped));
    return true;
}

bool EditorWindow::save() {
    if (document_.saveNeedsNames())
        return saveAs();
    if (!overwriteAllowed(document_.territoryFile(), document_.heroesFile()))
        return false;
    if (const auto failure = document_.save()) {
        dialogs_.showMessage(failure->message);
        return false;
    }
    addRecent();
    return true;
}

bool EditorWindow::saveAs() {
    const auto territory = dialogs_.saveFile(
        SaveTerritoryTitle(), mapFileRequest(placeOf(document_.territoryFile(), newWorldFolder())));
    if (!territory)
        return false;
    const auto heroes = dialogs_.saveFile(
        SaveHeroesTitle(), mapFileRequest(heroesToSave(*territory, document_.territoryFile(),
                                                       document_.heroesFile())));
    if (!heroes || !overwriteAllowed(*territory, *heroes))
        return false;
    if (const auto failure = document_.saveAs(*territory, *heroes)) {
        dialogs_.showMessage(failure->message);
        return false;
    }
    addRecent();
    return true;
}

bool EditorWindow::settleChanges() {
    if (document_.isClean())
        return true;
    const QString question =
        document_.territoryFile().isEmpty()
            ? EditorTexts::saveNewMapChanges()
            : EditorTexts::saveWorldChanges().arg(QFileInfo(document_.territoryFile()).fileName());
    switch (dialogs_.askSaveChanges(question)) {
    case SaveChoice::Save:
        return save();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

QString EditorWindow::worldsFolder() const {
    const QList<WorldFiles> worlds = recent_.list();
    return bf::worldsFolder(worlds.isEmpty() ? QString()
                                             : QFileInfo(worlds.first().territory).absolutePath(),
                            QDir::currentPath(), samplesFolder_);
}

QString EditorWindow::newWorldFolder() const {
    const QList<WorldFiles> worlds = recent_.list();
    return bf::newWorldFolder(worlds.isEmpty() ? QString()
                                               : QFileInfo(worlds.first().territory).absolutePath(),
                              QDir::currentPath(), samplesFolder_, QDir::homePath());
}

void EditorWindow::updateTitle() {
    const QString& territory = document_.territoryFile();
    const QString name =
        territory.isEmpty()
            ? EditorTexts::newMap()
            : QStringLiteral("%1, %2").arg(QFileInfo(territory).fileName(),
                                           QFileInfo(document_.heroesFile()).fileName());
    setWindowTitle(EditorTexts::windowTitle().arg(name));
}

void EditorWindow::addRecent() {
    if (document_.territoryFile().isEmpty() || document_.heroesFile().isEmpty())
        return;
    // As the system finds them: "link/.." is the link's parent, not the folder the text names.
    recent_.add({resolvedName(document_.territoryFile()), resolvedName(document_.heroesFile())});
    updateRecentMenu();
}

void EditorWindow::updateRecentMenu() {
    // Later, not now: this may run inside one of these actions' own triggered signal.
    for (QAction* old : recentMenu_->actions()) {
        recentMenu_->removeAction(old);
        old->deleteLater();
    }
    const QList<WorldFiles> worlds = recent_.list();
    for (const WorldFiles& world : worlds) {
        QAction* a = recentMenu_->addAction(recentWorldText(world));
        a->setToolTip(world.territory + QLatin1Char('\n') + world.heroes);
        connect(a, &QAction::triggered, this, [this, world] {
            if (!settleChanges())
                return;
            if (!openWorld(world.territory, world.heroes)) {
                recent_.remove(world);
                updateRecentMenu();
            }
        });
    }
    recentMenu_->setEnabled(!worlds.isEmpty());
}

} // namespace bf::editor_window
