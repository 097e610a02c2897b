// The naming rules are the world's, shared with the editor; this only keeps the game's files.
#include "app/WorldPlaces.h"

#include "app/GameOptions.h"
#include "world/WorldNames.h"

#include <QDir>
#include <QFileInfo>

namespace bf {

// Null settings are allowed: the last folder then starts empty.
WorldPlaces::WorldPlaces(QSettings* settings, QString samplesFolder)
    : settings_(settings), samplesFolder_(std::move(samplesFolder)),
      lastFolder_(settings ? lastWorldsFolder(*settings) : QString()) {}

QString WorldPlaces::worldsFolder() const {
    // The bf:: is needed, because the member of the same name hides the free function. The current
    // directory is read anew at each call.
    return bf::worldsFolder(lastFolder_, QDir::currentPath(), samplesFolder_);
}

FileRequest WorldPlaces::openTerritory() const {
    return mapFileRequest({worldsFolder(), {}});
}

// With no territory chosen there is no file to stand beside, so the dialog starts in the worlds
// folder.
FileRequest WorldPlaces::openHeroes(const std::optional<QString>& territory) const {
    return mapFileRequest(territory ? heroesToOpen(*territory) : FilePlace{worldsFolder(), {}});
}

FileRequest WorldPlaces::saveTerritory() const {
    return mapFileRequest(placeOf(files_.territory, worldsFolder()));
}

FileRequest WorldPlaces::saveHeroes(const std::optional<QString>& territory) const {
    return mapFileRequest(territory ? heroesToSave(*territory, files_.territory, files_.heroes)
                                    : placeOf(files_.heroes, worldsFolder()));
}

// Stored as an absolute path, so a relative one keeps its meaning if the current directory
// changes.
void WorldPlaces::territoryUsed(const QString& path) {
    files_.territory = QFileInfo(path).absoluteFilePath();
    remember(files_.territory);
}

void WorldPlaces::heroesUsed(const QString& path) {
    files_.heroes = QFileInfo(path).absoluteFilePath();
    remember(files_.heroes);
}

// Keeps the folder without the file name. Whichever file was used last, territory or heroes,
// decides it.
void WorldPlaces::remember(const QString& path) {
    lastFolder_ = QFileInfo(path).absolutePath();
    if (settings_)
        setLastWorldsFolder(*settings_, lastFolder_);
}

} // namespace bf
