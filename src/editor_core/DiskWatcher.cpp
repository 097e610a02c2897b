// Content hashes of the watched files, compared once the folders have been quiet a moment.
#include "editor_core/DiskWatcher.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace bf::editor {

DiskWatcher::DiskWatcher(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    connect(&settle_, &QTimer::timeout, this, &DiskWatcher::check);
    auto notified = [this] { settle_.start(); };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, notified);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, notified);
}

void DiskWatcher::watch(const QStringList& files) {
    watch(files, {});
}

void DiskWatcher::watch(const QStringList& files, const QStringList& knownHashes) {
    settle_.stop();
    if (const QStringList old = watcher_.files() + watcher_.directories(); !old.isEmpty())
        watcher_.removePaths(old);
    files_.clear();
    known_.clear();
    told_.clear();
    for (qsizetype i = 0; i < files.size(); ++i)
        if (!files[i].isEmpty()) {
            files_ << QFileInfo(files[i]).absoluteFilePath();
            told_ << stampOf(files[i]);
            const QString known = knownHashes.value(i);
            known_ << (known.isEmpty() ? told_.last()
                                       : Stamp(QByteArray::fromHex(known.toLatin1())));
        }
    rewatch();
}

QString DiskWatcher::knownHash(const QString& file) const {
    const qsizetype i = files_.indexOf(QFileInfo(file).absoluteFilePath());
    return i >= 0 && known_[i] ? QString::fromLatin1(known_[i]->toHex()) : QString();
}

QStringList DiskWatcher::changedFiles() const {
    QStringList changed;
    for (qsizetype i = 0; i < files_.size(); ++i)
        if (stampOf(files_[i]) != known_[i])
            changed << files_[i];
    return changed;
}

void DiskWatcher::check() {
    settle_.stop();
    QStringList changed;
    for (qsizetype i = 0; i < files_.size(); ++i)
        if (Stamp now = stampOf(files_[i]); now != told_[i]) {
            told_[i] = std::move(now);
            changed << files_[i];
        }
    rewatch();
    if (!changed.isEmpty())
        Q_EMIT changedOutside(changed);
}

DiskWatcher::Stamp DiskWatcher::stampOf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&f))
        return std::nullopt;
    return hash.result();
}

void DiskWatcher::rewatch() {
    // A file replaced by a rename, or made again, is a new file to the system's watch.
    for (const QString& file : files_) {
        if (!watcher_.files().contains(file) && QFileInfo(file).isFile())
            watcher_.addPath(file);
        const QString folder = QFileInfo(file).absolutePath();
        if (!watcher_.directories().contains(folder) && QFileInfo(folder).isDir())
            watcher_.addPath(folder);
    }
}

} // namespace bf::editor
