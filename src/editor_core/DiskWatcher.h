// Watches the open world's files for changes made by other programs: the files and their folders
// (a save by rename replaces the file the watch was on), compared by content, so that a touch or
// the editor's own save, taken as known, is no change.
#pragma once

#include "editor_core/FileStamp.h"

#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace bf::editor {

class DiskWatcher : public QObject {
    Q_OBJECT
public:
    // How long the folders stay quiet before the files are compared: another program's save
    // comes in several steps, and only the last one counts.
    static constexpr int SettleMs = 300;

    explicit DiskWatcher(QObject* parent = nullptr);

    // Watches these files (empty names are left out; none: nothing is watched) and takes their
    // contents now as known: what they hold after an open or the editor's own save.
    void watch(const QStringList& files);
    // The same, taking as known what the files held earlier (knownHash of each, in order; an
    // empty one: what it holds now), as after a restore of the world's unsaved changes.
    void watch(const QStringList& files, const QStringList& knownHashes);
    // What the watched file was known to hold, as hex; empty when it was unreadable or is not
    // watched.
    QString knownHash(const QString& file) const;
    const QStringList& files() const { return files_; }
    // The watched files whose contents differ from the known ones (a file gone counts).
    QStringList changedFiles() const;
    // Compares the files now and signals those that changed since the last signal or watch;
    // the settle timer calls it, a test may call it at once.
    void check();
    // The timer that a notification starts; tests look at it or fire check() themselves.
    const QTimer& settleTimer() const { return settle_; }
    const QFileSystemWatcher& watcher() const { return watcher_; }

Q_SIGNALS:
    void changedOutside(const QStringList& files);

private:
    void rewatch();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QStringList files_;
    QList<FileStamp> known_; // as of the open or the editor's last save
    QList<FileStamp> told_;  // as of the last signal
};

} // namespace bf::editor
