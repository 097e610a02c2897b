// The editor's recovery of unsaved changes: the world written by the game's writers into the
// editor's data folder while it has changes, so that after a crash the next start can offer them.
// Each editor writes a pair of its own, held by a lock file; a note names the world's files and
// the pair's hashes and is written last, so a pair cut short by a crash is never taken as whole.
#pragma once

#include "world/World.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace bf::editor {

// Where a recovered world came from: its own two files (empty for a new world), whether its
// first save must ask for the names, and what those files held as far as the editor knew.
struct RecoveryOrigin {
    QString territory;
    QString heroes;
    bool needsNames = false;
    // What the editor knew the world's files to hold (DiskWatcher::knownHash), so that after a
    // restore a save still asks about a change another program made since; empty: unknown.
    QString territoryHash;
    QString heroesHash;
    friend bool operator==(const RecoveryOrigin&, const RecoveryOrigin&) = default;
};

// A recovery that an editor left behind when it ended without saving or discarding.
struct LeftRecovery {
    QString slot;
    RecoveryOrigin origin;
    QDateTime written;
    QString damage; // why its note cannot be read; empty when it can
};

// The bytes of a recovery as they were written.
struct RecoveredPair {
    QByteArray territory;
    QByteArray heroes;
};

class RecoveryStore {
public:
    // The editor's recovery folder in QStandardPaths::AppDataLocation.
    static QString defaultFolder();

    explicit RecoveryStore(QString folder);
    // The locks are let go; the files stay for the next start, which offers them only when
    // nobody removed them, as a crash leaves them.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    const QString& folder() const { return folder_; }
    // This editor's slot; empty until its first write.
    const QString& ownSlot() const { return own_; }

    // The world, as the game's writers write it, becomes this editor's recovery. Until the new
    // note is written the previous recovery stays whole. The reason when it cannot be written.
    std::optional<QString> write(const World& world, const RecoveryOrigin& origin);
    // This editor's recovery is removed: its world was saved or its changes discarded.
    void remove();

    // The recoveries other editors left (their process ended), newest first. Each is held by
    // this store until taken over, discarded, kept aside or let go, so that two editors never
    // offer or write the same one.
    QList<LeftRecovery> leftOver();
    // A left recovery's bytes, checked against its note; nothing, with the reason, when a file is
    // missing, cannot be read or is not what was written.
    std::optional<RecoveredPair> read(const LeftRecovery& left, QString& damage) const;
    // The left recovery becomes this editor's own: later writes replace it, a save removes it.
    void takeOver(const QString& slot);
    void discard(const QString& slot);
    // Renamed so that it is never offered again and kept for a look; the folder it stays in.
    void keepAside(const QString& slot);
    // Left for a later start to offer again.
    void letGo(const QString& slot);

private:
    QString path(const QString& name) const;
    QString notePath(const QString& slot) const;
    std::unique_ptr<QLockFile> lockSlot(const QString& slot) const;
    bool makeOwnSlot(QString& reason);
    // The note's data files of a slot, as its note names them; none when there is no note.
    QStringList dataFiles(const QString& slot) const;
    void removeSlot(const QString& slot);

    QString folder_;
    QString own_;
    std::unique_ptr<QLockFile> ownLock_;
    int generation_ = 0;
    std::map<QString, std::unique_ptr<QLockFile>> held_; // left recoveries being offered
};

} // namespace bf::editor
