// What the watched files hold, compared once the folders have been quiet a moment.
#include "editor_core/DiskWatcher.h"

#include <QFileInfo>

namespace bf::editor {

// Signals when watched files change in content. System notifications only start a timer; check(),
// run when it fires, compares the files with told_ and signals those that differ. files_, known_
// and told_ are parallel lists filled by watch(), and known_ then stays put while check() moves
// told_ on, so a change is signalled once but still shows in changedFiles().
DiskWatcher::DiskWatcher(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    connect(&settle_, &QTimer::timeout, this, &DiskWatcher::check);
    // Starting a running timer begins its wait anew: notifications at 0 and 200 ms lead to one
    // check at about 500 ms.
    auto notified = [this] { settle_.start(); };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, notified);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, notified);
}

void DiskWatcher::watch(const QStringList& files) {
    watch(files, {});
}

void DiskWatcher::watch(const QStringList& files, const QStringList& knownHashes) {
    // A check still pending for the previous files is dropped.
    settle_.stop();
    if (const QStringList old = watcher_.files() + watcher_.directories(); !old.isEmpty())
        watcher_.removePaths(old);
    files_.clear();
    known_.clear();
    told_.clear();
    for (qsizetype i = 0; i < files.size(); ++i)
        if (!files[i].isEmpty()) {
            files_ << QFileInfo(files[i]).absoluteFilePath();
            // told_ takes the present contents even when an older hash is known, so an earlier
            // difference shows in changedFiles() without being signalled.
            told_ << FileStamp::of(files[i]);
            // value() gives an empty string past the end, so a short or empty hash list is fine.
            const QString known = knownHashes.value(i);
            known_ << (known.isEmpty()
                           ? told_.last()
                           : FileStamp::fromSha1(QByteArray::fromHex(known.toLatin1())));
        }
    rewatch();
}

QString DiskWatcher::knownHash(const QString& file) const {
    const qsizetype i = files_.indexOf(QFileInfo(file).absoluteFilePath());
    return i >= 0 && known_[i].readable() ? QString::fromLatin1(known_[i].sha1().toHex())
                                          : QString();
}

QStringList DiskWatcher::changedFiles() const {
    QStringList changed;
    for (qsizetype i = 0; i < files_.size(); ++i)
        if (FileStamp::of(files_[i]) != known_[i])
            changed << files_[i];
    return changed;
}

void DiskWatcher::check() {
    settle_.stop();
    QStringList changed;
    for (qsizetype i = 0; i < files_.size(); ++i)
        if (FileStamp now = FileStamp::of(files_[i]); now != told_[i]) {
            told_[i] = std::move(now);
            changed << files_[i];
        }
    // The signal comes after all work on the lists, so a slot may call watch() again.
    rewatch();
    if (!changed.isEmpty())
        Q_EMIT changedOutside(changed);
}

void DiskWatcher::rewatch() {
    // A file replaced by a rename, or made again, is a new file to the system's watch.
    for (const QString& file : files_) {
        // A missing file is not added; its folder's watch reports when it appears, and the check
        // that follows adds it.
        if (!watcher_.files().contains(file) && QFileInfo(file).isFile())
            watcher_.addPath(file);
        const QString folder = QFileInfo(file).absolutePath();
        if (!watcher_.directories().contains(folder) && QFileInfo(folder).isDir())
            watcher_.addPath(folder);
    }
}

} // namespace bf::editor
