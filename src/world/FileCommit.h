// A save of several files as one commit, as databases commit: every new file written and flushed
// beside its target, a small journal naming them flushed, then the renames, then the journal
// removed. Whoever opens or saves a file next finishes or undoes a commit that a kill interrupted.
#pragma once

#include "platform_core/WholeFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace bf {

// Told each step of a commit as it is done ("write NAME", "flush NAME", "journal", "rename
// NAME", "in place NAME", "done" and the like): a fault test stops the process there.
using CommitWatch = std::function<void(const QString& step)>;

// Told, before anything is written, of a file that is saved in place with no copy of its old
// bytes anywhere: a crash while it is written would leave it damaged.
using UnsafeSave = std::function<void(const QString& file)>;

// Saves every file or none. Each file's failure is told with the system's words; where a
// failure comes after a file was put in place, it gets its old bytes back. Names that are one
// file are refused (see oneFileTwice). A folder that takes no new file is written in
// place, its old and new bytes kept first in the recovery folder. Names that are one file
// (oneFileTwice) are refused before anything is written.
QList<SaveFailure> commitFiles(const QList<FileSave>& files, const UnsafeSave& unsafe = {},
                               const CommitWatch& watch = {});

// The first two files of a save whose names are one file (see sameFile): a save of them would
// write one over the other. Nothing when every name is a file of its own.
std::optional<std::pair<QString, QString>> oneFileTwice(const QList<FileSave>& files);

// Before a file is read or saved: a commit that a kill left unfinished in its folder or in the
// recovery folder is finished (every new file whole) or undone, and this program's stale
// temporary files there are removed. A folder that another save holds is left alone.
void settleBeside(const QString& fileName);

// Where a save in place keeps its old and new bytes and its journal: $XDG_STATE_HOME (else
// ~/.local/state) /brakkenfold/recovery. Empty when there is no such place.
QString recoveryFolder();

} // namespace bf
