// The editor's file handling: new, open, save, save as, recent worlds and the question before
// unsaved changes would be lost. Every failure is told with its file and reason.
// The dialogs start where the worlds are and propose the names that go together.
#include "editor_window/FileManager.h"
#include "editor_core/EditorTexts.h"
#include "platform_core/WholeFile.h"
#include "world/MapFileTexts.h"
#include "world/WorldNames.h"
#include <QCoreApplication>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace bf::editor_window {

using namespace bf::editor; // the document whose files these are

using namespace MapFileTexts; // the game's own dialog titles

FileManager::FileManager(MapDocument& document, Dialogs& dialogs, QSettings& settings,
                         const QString& samplesFolder,
                         std::function<bool(const QString&, const QString&)> overwriteAllowed)
    : document_(document), dialogs_(dialogs), recent_(settings), samplesFolder_(samplesFolder),
      overwriteAllowed_(std::move(overwriteAllowed)) {}

void FileManager::showRecentIn(QMenu* menu) {
    recentMenu_ = menu;
    recentMenu_->setToolTipsVisible(true); // the whole names
    updateRecentMenu();
}

void FileManager::newWorld() {
    if (!settleChanges())
        return;
    document_.newWorld();
}

void FileManager::closeWorld() {
    if (!settleChanges())
        return;
    // The document always holds a world: closing leaves the empty one "Новая карта" makes.
    document_.newWorld();
}

void FileManager::openAsked() {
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

bool FileManager::openWorld(const QString& territory, const QString& heroes) {
    if (const auto failure = document_.open(territory, heroes)) {
        dialogs_.showMessage(failure->message);
        return false;
    }
    addRecent();
    if (const auto& stopped = document_.loadError())
        dialogs_.showMessage(EditorTexts::heroesLoadWillStop().arg(*stopped));
    return true;
}

bool FileManager::save() {
    if (document_.saveNeedsNames())
        return saveAs();
    if (!overwriteAllowed_(document_.territoryFile(), document_.heroesFile()))
        return false;
    if (const auto failure = document_.save()) {
        dialogs_.showMessage(failure->message);
        return false;
    }
    addRecent();
    return true;
}

bool FileManager::saveAs() {
    const auto territory = dialogs_.saveFile(
        SaveTerritoryTitle(), mapFileRequest(placeOf(document_.territoryFile(), newWorldFolder())));
    if (!territory)
        return false;
    const auto heroes = dialogs_.saveFile(
        SaveHeroesTitle(), mapFileRequest(heroesToSave(*territory, document_.territoryFile(),
                                                       document_.heroesFile())));
    if (!heroes || !overwriteAllowed_(*territory, *heroes))
        return false;
    if (const auto failure = document_.saveAs(*territory, *heroes)) {
        dialogs_.showMessage(failure->message);
        return false;
    }
    addRecent();
    return true;
}

bool FileManager::settleChanges() {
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

QString FileManager::worldsFolder() const {
    const QList<WorldFiles> worlds = recent_.list();
    return bf::worldsFolder(worlds.isEmpty() ? QString()
                                             : QFileInfo(worlds.first().territory).absolutePath(),
                            QDir::currentPath(), samplesFolder_);
}

QString FileManager::newWorldFolder() const {
    const QList<WorldFiles> worlds = recent_.list();
    return bf::newWorldFolder(worlds.isEmpty() ? QString()
                                               : QFileInfo(worlds.first().territory).absolutePath(),
                              QDir::currentPath(), samplesFolder_, QDir::homePath());
}

void FileManager::addRecent() {
    if (document_.territoryFile().isEmpty() || document_.heroesFile().isEmpty())
        return;
    // As the system finds them: "link/.." is the link's parent, not the folder the text names.
    recent_.add({resolvedName(document_.territoryFile()), resolvedName(document_.heroesFile())});
    updateRecentMenu();
}

void FileManager::updateRecentMenu() {
    if (!recentMenu_)
        return;
    // Later, not now: this may run inside one of these actions' own triggered signal.
    for (QAction* old : recentMenu_->actions()) {
        recentMenu_->removeAction(old);
        old->deleteLater();
    }
    const QList<WorldFiles> worlds = recent_.list();
    for (const WorldFiles& world : worlds) {
        QAction* a = recentMenu_->addAction(recentWorldText(world));
        a->setToolTip(world.territory + QLatin1Char('\n') + world.heroes);
        QObject::connect(a, &QAction::triggered, recentMenu_, [this, world] {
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
