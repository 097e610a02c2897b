// The naming rules are the world's, shared with the editor; this only keeps the game's files.
#include "app/WorldPlaces.h"

#include "app/GameOptions.h"
#include "world/WorldNames.h"

#include <QDir>
#include <QFileInfo>

namespace bf {

WorldPlaces::WorldPlaces(QSettings* settings, QString samplesFolder)
    : settings_(settings), samplesFolder_(std::move(samplesFolder)),
      lastFolder_(settings ? lastWorldsFolder(*settings) : QString()) {}

QString WorldPlaces::worldsFolder() const {
    return bf::worldsFolder(lastFolder_, QDir::currentPath(), samplesFolder_);
}

FileRequest WorldPlaces::openTerritory() const {
    return mapFileRequest({worldsFolder(), {}});
}

FileRequest WorldPlaces::openHeroes(const std::optional<QString>& territory) const {
    return mapFileRequest(territory ? heroesToOpen(*territory) : FilePlace{worldsFolder(), {}});
}

FileRequest WorldPlaces::saveTerritory() const {
    return mapFileRequest(placeOf(territory_, worldsFolder()));
}

FileRequest WorldPlaces::saveHeroes(const std::optional<QString>& territory) const {
    return mapFileRequest(territory ? heroesToSave(*territory, territory_, heroes_)
                                    : placeOf(heroes_, worldsFolder()));
}

void WorldPlaces::territoryUsed(const QString& path) {
    territory_ = QFileInfo(path).absoluteFilePath();
    remember(territory_);
}

void WorldPlaces::heroesUsed(const QString& path) {
    heroes_ = QFileInfo(path).absoluteFilePath();
    remember(heroes_);
}

void WorldPlaces::remember(const QString& path) {
    lastFolder_ = QFileInfo(path).absolutePath();
    if (settings_)
        setLastWorldsFolder(*settings_, lastFolder_);
}

} // namespace bf
