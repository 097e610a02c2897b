// The files of the world the game holds, and where each of its file dialogs starts: where the
// worlds are, the heroes file beside its territory, a save where the world came from.
#pragma once

#include "platform/Dialogs.h"
#include "world/WorldNames.h"

#include <QSettings>
#include <QString>
#include <optional>

namespace bf {

class WorldPlaces {
public:
    // The folder of the last world is kept in `settings`; without them only for this run.
    WorldPlaces(QSettings* settings, QString samplesFolder);

    FileRequest openTerritory() const;
    // Once the territory dialog has been answered (`territory`) or cancelled.
    FileRequest openHeroes(const std::optional<QString>& territory) const;
    FileRequest saveTerritory() const;
    // Once the territory save dialog has been answered, before the territory is written.
    FileRequest saveHeroes(const std::optional<QString>& territory) const;

    // A file of the world read or written: it is the world's file from now on, and its folder
    // is where the next world is looked for.
    void territoryUsed(const QString& path);
    void heroesUsed(const QString& path);
    // Empty until a file was read or written.
    const QString& territory() const { return files_.territory; }
    const QString& heroes() const { return files_.heroes; }

private:
    QString worldsFolder() const;
    void remember(const QString& path);

    QSettings* settings_;
    QString samplesFolder_;
    QString lastFolder_;
    WorldFiles files_;
};

} // namespace bf
