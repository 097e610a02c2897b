// The kinds' shown names; the names of a world's two files and the folders where worlds are, as the
// game and the editor propose them in their file dialogs.
#pragma once

#include "platform_core/FileRequest.h"

#include <QString>
#include <QStringList>
#include <string_view>

namespace bf {

// A kind's name of the kind tables as the programs show it, in the run's language.
QString kindName(std::string_view name);

// A world's two files, by path or name; empty for one not chosen yet.
struct WorldFiles {
    QString territory;
    QString heroes;
    friend bool operator==(const WorldFiles&, const WorldFiles&) = default;
};

// The name filters of every map file dialog, the first one chosen.
QStringList mapFileFilters();

// The heroes file that goes with a territory by name, "X-territory.txt" → "X-heroes.txt": the
// file name only, or empty when the territory's name does not end in "territory" before its
// extension. "Territory" and "TERRITORY" keep their letter case.
QString matchingHeroesName(const QString& territory);

// The territory file that goes with a heroes file by name, "X-heroes.txt" → "X-territory.txt",
// as matchingHeroesName the other way; empty when the name does not end in "heroes".
QString matchingTerritoryName(const QString& heroes);

// Whether a folder holds map files: a file whose name ends in "territory.txt" or "heroes.txt",
// in any letter case, as the sample worlds' names do.
bool holdsMapFiles(const QString& folder);

// Where a file dialog starts: the folder it shows and the name it proposes (empty: none).
struct FilePlace {
    QString folder;
    QString name;
    friend bool operator==(const FilePlace&, const FilePlace&) = default;
};

// A map file dialog started at place, listing the map files first.
FileRequest mapFileRequest(const FilePlace& place);

// Where the first open dialog starts: the folder of the last world opened or saved while it is
// still there, else the working folder when it holds map files, else the sample worlds' folder.
QString worldsFolder(const QString& lastFolder, const QString& workingFolder,
                     const QString& samplesFolder);

// Where the first save of a new world starts: the folder of the last world while it is still there,
// else the working folder, else the home folder; never the sample worlds' folder, which is the
// installed one and no place for a world of one's own.
QString newWorldFolder(const QString& lastFolder, const QString& workingFolder,
                       const QString& samplesFolder, const QString& homeFolder);

// A file's own folder and name; the worlds' folder with no name for a world not yet saved.
FilePlace placeOf(const QString& path, const QString& worldsFolder);

// The heroes open dialog once the territory is picked: the territory's folder, proposing the
// matching heroes file when it is there.
FilePlace heroesToOpen(const QString& territory);

// The heroes save dialog once the territory is saved as `territory`: the world's own heroes file
// while the territory keeps its file; else the new territory's folder with the matching name, or
// with the name the heroes file had.
FilePlace heroesToSave(const QString& territory, const QString& territoryBefore,
                       const QString& heroesBefore);

} // namespace bf
