// Reading and saving a pair of map files the way the game does, one piece for the editor and the
// checker: each file read as far as its reader goes; a save read back through the game's readers
// before anything is written, and its files written together.
#pragma once

#include "findings/FileText.h"
#include "findings/Finding.h"
#include "findings/ReportTexts.h"
#include "platform_core/WholeFile.h"
#include "world/FileCommit.h"
#include "world/World.h"
#include "world/WorldNames.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace bf::findings {

struct ReadFailure {
    bool opening = true; // false: the file opened, and reading it failed part-way
    QString reason;      // the system's words
};

// The text of a map file as far as its reader takes it (TerritoryChars or HeroesChars), once a
// save a kill left unfinished beside it is settled; nothing, with the failure, when it cannot be
// opened or read.
std::optional<FileText> readMapFile(const QString& name, qsizetype keep, ReadFailure& failure);

// For each file of a pair that holds a byte the game's writers never write (a blank, a '+', a CR
// inside a line, a byte 0x1A, and the like), the first such. A file that `findings` already name
// is not looked at.
QList<Finding> foreignBytes(const FileText* territory, const FileText* heroes,
                            const QList<Finding>& findings, const ReportTexts& texts);

struct PairSave {
    QList<Finding> differences;  // the save read back otherwise: nothing was written
    QList<SaveFailure> failures; // nothing was replaced
    bool saved() const { return differences.isEmpty() && failures.isEmpty(); }
};

// Where the game, loading the bytes back (either may be null: the heroes then go over the world's
// own terrain), would hold other than `world` on the map: the reports on the bytes that tell why,
// then each cell that differs. Kind 0, which the writer saves as Ground, is no difference: it is
// told when it is read.
QList<Finding> readBackDifferences(const World& world, const WorldFiles& names,
                                   const QByteArray* territory, const QByteArray* heroes,
                                   const ReportTexts& texts);

// The named files (an empty name is not written) as the game's writers write `world`, read back
// first and committed together (see commitFiles) only when they read back as `world`; `unsafe`
// as commitFiles tells it.
PairSave savePair(const World& world, const WorldFiles& names, const ReportTexts& texts,
                  const UnsafeSave& unsafe = {});

} // namespace bf::findings
