// The File menu's work on the document: new, open, save, save as, close, the recent worlds and
// the question before unsaved changes would be lost. Every failure is told with its file and
// reason; the dialogs start where the worlds are and propose the names that go together.
#pragma once

#include "editor_core/MapDocument.h"
#include "editor_window/RecentWorlds.h"
#include "platform/Dialogs.h"

#include <QSettings>
#include <functional>

class QMenu;

namespace bf::editor_window {

class FileManager {
public:
    // `overwriteAllowed`: false when a file to be written was changed by another program and
    // the question about it is not answered yes. The sample worlds are in `samplesFolder`.
    FileManager(
        bf::editor::MapDocument& document, Dialogs& dialogs, QSettings& settings,
        const QString& samplesFolder,
        std::function<bool(const QString& territory, const QString& heroes)> overwriteAllowed);

    // Opens a pair as "Открыть…" does once the names are known; a failure is reported with the
    // file and the reason, and the document stays as it was. False on failure.
    bool openWorld(const QString& territory, const QString& heroes);
    void newWorld();
    void openAsked();
    bool save();
    bool saveAs();
    // Asks save, discard or cancel when there are unsaved changes; true when the caller may go
    // on (saved, discarded, or nothing to lose).
    bool settleChanges();
    // "Закрыть" (Ctrl+W): asks as quitting does, then leaves the editor with an empty new world.
    void closeWorld();
    // The menu that lists the recent worlds, filled now and after every open and save.
    void showRecentIn(QMenu* menu);
    // Where the first open dialog starts: the folder of the last world opened or saved.
    QString worldsFolder() const;

private:
    // Where the first save of a new world starts: beside the last world, else the working
    // folder, never among the installed sample worlds.
    QString newWorldFolder() const;
    void addRecent();
    void updateRecentMenu();

    bf::editor::MapDocument& document_;
    Dialogs& dialogs_;
    RecentWorlds recent_;
    QString samplesFolder_;
    std::function<bool(const QString&, const QString&)> overwriteAllowed_;
    QMenu* recentMenu_ = nullptr;
};

} // namespace bf::editor_window
