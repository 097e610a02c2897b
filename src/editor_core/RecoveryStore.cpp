// Recovery slots: "<slot>.lock" held while an editor runs, "<slot>-<n>-territory.txt" and
// "<slot>-<n>-heroes.txt" written by the game's writers, then "<slot>.note" (JSON) naming that
// generation n with the world's files and both hashes; older generations are removed after it.
#include "editor_core/RecoveryStore.h"

#include "platform_core/WholeFile.h"
#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>

namespace bf::editor {

namespace {

// Marks a slot's note and, cut off the end of a file name, gives the slot back: "abc.note" belongs
// to slot "abc".
const QString NoteEnd = QStringLiteral(".note");
// Cannot begin a slot name made here: those are UUIDs, whose hex digits include neither "m" nor
// "g".
const QString AsidePrefix = QStringLiteral("damaged-");

// Looks up a text at run time. The callers wrap each literal in QT_TRANSLATE_NOOP with this same
// context so that the translation tools find it; with no translation loaded, the Russian source
// text comes back as it is.
QString tell(const char* text) {
    return QCoreApplication::translate("RecoveryStore", text);
}

// Lower-case hex, 40 digits. The hash put into a note and the one checked when reading both come
// from here, so they can be compared as plain strings.
QString hashOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

} // namespace

// The location depends on the application and organization names, so those must be set before this
// is called. The folder need not exist yet; it is created when a slot is first made.
QString RecoveryStore::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery"));
}

RecoveryStore::RecoveryStore(QString folder) : folder_(std::move(folder)) {}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::path(const QString& name) const {
    return QDir(folder_).filePath(name);
}

QString RecoveryStore::notePath(const QString& slot) const {
    return path(slot + NoteEnd);
}

std::unique_ptr<QLockFile> RecoveryStore::lockSlot(const QString& slot) const {
    auto lock = std::make_unique<QLockFile>(path(slot + QStringLiteral(".lock")));
    // Held as long as the editor runs: only a lock whose process has ended is stale.
    lock->setStaleLockTime(0);
    // Zero timeout: a slot held elsewhere is given up at once instead of waited for. Null also
    // covers a lock file that could not be created.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

// Runs at the first write, not at construction, so an editor that never has anything to recover
// leaves no files behind.
bool RecoveryStore::makeOwnSlot(QString& reason) {
    if (!QDir().mkpath(folder_)) {
        reason =
            tell(QT_TRANSLATE_NOOP("RecoveryStore", "не удалось создать папку %1")).arg(folder_);
        return false;
    }
    // A name no file has yet: a stale lock of the same name would hand over another's recovery.
    QString slot;
    do
        slot = QUuid::createUuid().toString(QUuid::WithoutBraces);
    while (QFileInfo::exists(notePath(slot)) ||
           QFileInfo::exists(path(slot + QStringLiteral(".lock"))));
    ownLock_ = lockSlot(slot);
    if (!ownLock_) {
        reason = tell(QT_TRANSLATE_NOOP("RecoveryStore", "не удалось занять %1"))
                     .arg(path(slot + QStringLiteral(".lock")));
        return false;
    }
    // Set only once the lock is held. After a failure the name stays empty, and the next write
    // tries again with a new slot.
    own_ = slot;
    generation_ = 0;
    return true;
}

std::optional<QString> RecoveryStore::write(const World& world, const RecoveryOrigin& origin) {
    QString reason;
    if (own_.isEmpty() && !makeOwnSlot(reason))
        return reason;
    // Listed before the new pair exists, so the clean-up at the end can remove everything in this
    // list without touching that pair.
    const QStringList before = dataFiles(own_);
    // Each attempt takes a new number, even after a failed one, so the pair named by the current
    // note is never overwritten. With generation 3 on disk, this writes 4, points the note at 4
    // and then removes 3.
    const int generation = ++generation_;
    const QString territoryName = QStringLiteral("%1-%2-territory.txt").arg(own_).arg(generation);
    const QString heroesName = QStringLiteral("%1-%2-heroes.txt").arg(own_).arg(generation);
    const QByteArray territory = writeTerritory(world);
    const QByteArray heroes = writeHeroes(world, {});
    if (const auto failures =
            saveFiles({{path(territoryName), territory}, {path(heroesName), heroes}});
        !failures.isEmpty())
        return failures.first().file + QStringLiteral(": ") + failures.first().reason;
    // Keys starting with "world-" describe the files being edited; "territory", "heroes" and their
    // hashes describe the copy in this folder. The reader finds each hash by adding "-sha1" to the
    // key of its file.
    const QJsonObject note{
        {QStringLiteral("world-territory"), origin.territory},
        {QStringLiteral("world-heroes"), origin.heroes},
        {QStringLiteral("needs-names"), origin.needsNames},
        {QStringLiteral("world-territory-sha1"), origin.territoryHash},
        {QStringLiteral("world-heroes-sha1"), origin.heroesHash},
        {QStringLiteral("written"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
        {QStringLiteral("territory"), territoryName},
        {QStringLiteral("territory-sha1"), hashOf(territory)},
        {QStringLiteral("heroes"), heroesName},
        {QStringLiteral("heroes-sha1"), hashOf(heroes)},
    };
    // This is the moment the new pair takes effect. If it fails, the new pair is taken away again
    // and the earlier files stay.
    if (!writeWholeFile(notePath(own_), QJsonDocument(note).toJson(), reason)) {
        QFile::remove(path(territoryName));
        QFile::remove(path(heroesName));
        return notePath(own_) + QStringLiteral(": ") + reason;
    }
    // Also clears pairs left by earlier attempts that never got a note.
    for (const QString& old : before)
        QFile::remove(path(old));
    return std::nullopt;
}

void RecoveryStore::remove() {
    // The slot's name, lock and generation counter are kept, so a later write goes on in the same
    // slot with the next number.
    if (!own_.isEmpty())
        removeSlot(own_);
}

QStringList RecoveryStore::dataFiles(const QString& slot) const {
    // Every generation of the slot, the note's and any a crash left before its note.
    return QDir(folder_).entryList(
        {slot + QStringLiteral("-*-territory.txt"), slot + QStringLiteral("-*-heroes.txt")},
        QDir::Files);
}

QList<LeftRecovery> RecoveryStore::leftOver() {
    QList<LeftRecovery> left;
    const QStringList notes = QDir(folder_).entryList({QStringLiteral("*") + NoteEnd}, QDir::Files);
    for (const QString& name : notes) {
        const QString slot = name.chopped(NoteEnd.size());
        // Slots already held are passed over, so a second call returns only recoveries not offered
        // before.
        if (slot == own_ || slot.startsWith(AsidePrefix) || held_.count(slot))
            continue;
        auto lock = lockSlot(slot);
        if (!lock)
            continue; // its editor is still running
        LeftRecovery recovery{slot, {}, {}, {}};
        QFile file(notePath(slot));
        QJsonParseError error{};
        // A file that cannot be opened gives an empty object while the parse error still says
        // NoError, which is why emptiness is tested separately below. JSON that is valid but not
        // an object ends up empty too.
        const QJsonObject note = file.open(QIODevice::ReadOnly)
                                     ? QJsonDocument::fromJson(file.readAll(), &error).object()
                                     : QJsonObject();
        recovery.origin = {note.value(QStringLiteral("world-territory")).toString(),
                           note.value(QStringLiteral("world-heroes")).toString(),
                           note.value(QStringLiteral("needs-names")).toBool(),
                           note.value(QStringLiteral("world-territory-sha1")).toString(),
                           note.value(QStringLiteral("world-heroes-sha1")).toString()};
        recovery.written = QDateTime::fromString(note.value(QStringLiteral("written")).toString(),
                                                 Qt::ISODateWithMs);
        if (error.error != QJsonParseError::NoError || note.isEmpty() ||
            !recovery.written.isValid())
            recovery.damage =
                tell(QT_TRANSLATE_NOOP("RecoveryStore", "%1: запись о копии не читается"))
                    .arg(notePath(slot));
        // A slot with a damaged note is held and listed as well, so the caller can still discard
        // it or keep it aside.
        held_[slot] = std::move(lock);
        left << recovery;
    }
    // Stable, so recoveries with equal times keep the order of the folder listing.
    std::stable_sort(left.begin(), left.end(), [](const LeftRecovery& a, const LeftRecovery& b) {
        return a.written > b.written;
    });
    return left;
}

std::optional<RecoveredPair> RecoveryStore::read(const LeftRecovery& left, QString& damage) const {
    QFile noteFile(notePath(left.slot));
    if (!noteFile.open(QIODevice::ReadOnly)) {
        damage = QStringLiteral("%1: %2").arg(notePath(left.slot), noteFile.errorString());
        return std::nullopt;
    }
    // A parse error needs no check of its own: the object is then empty and the file name taken
    // from it fails the slot test below.
    const QJsonObject note = QJsonDocument::fromJson(noteFile.readAll()).object();
    RecoveredPair pair;
    // Each key is paired with the member that receives its bytes. The pair is returned only after
    // both files pass; a failure in either returns nothing.
    for (const auto& [key, bytes] : {std::pair{QStringLiteral("territory"), &pair.territory},
                                     std::pair{QStringLiteral("heroes"), &pair.heroes}}) {
        const QString name = note.value(key).toString();
        // Only builds the path; the file is not opened until its name has been checked.
        const QString file = path(name);
        // Only the slot's own files: a note edited to name another file reads nothing else.
        if (!name.startsWith(left.slot + QLatin1Char('-')) || name.contains(QLatin1Char('/'))) {
            damage =
                tell(QT_TRANSLATE_NOOP("RecoveryStore", "%1: запись о копии называет чужой файл"))
                    .arg(notePath(left.slot));
            return std::nullopt;
        }
        QFile f(file);
        QString error;
        if (!openForReading(f, file, error)) {
            damage = QStringLiteral("%1: %2").arg(file, error);
            return std::nullopt;
        }
        const auto read = readAllOf(f, error);
        if (!read) {
            damage = QStringLiteral("%1: %2").arg(file, error);
            return std::nullopt;
        }
        if (hashOf(*read) != note.value(key + QStringLiteral("-sha1")).toString()) {
            damage =
                tell(QT_TRANSLATE_NOOP("RecoveryStore", "%1: содержимое не совпадает с записанным"))
                    .arg(file);
            return std::nullopt;
        }
        *bytes = *read;
    }
    return pair;
}

void RecoveryStore::takeOver(const QString& slot) {
    const auto held = held_.find(slot);
    if (held == held_.end())
        return;
    // Must come before the slot name changes, since it deletes the files of the slot that is
    // current at that moment.
    remove();
    if (ownLock_)
        ownLock_->unlock();
    ownLock_ = std::move(held->second);
    held_.erase(held);
    own_ = slot;
    // Later generations go after the ones there, so the note's stays until a newer one is whole.
    generation_ = 0;
    // The slot name contains hyphens itself, so it is cut off before the number is read: for slot
    // "a-b", "a-b-12-heroes.txt" leaves "12-heroes.txt" and then 12. The next write uses 13.
    for (const QString& file : dataFiles(slot))
        generation_ = std::max(generation_, file.mid(slot.size() + 1).section(u'-', 0, 0).toInt());
}

void RecoveryStore::removeSlot(const QString& slot) {
    // The note first: a pair without its note is never offered.
    QFile::remove(notePath(slot));
    for (const QString& file : dataFiles(slot))
        QFile::remove(path(file));
}

void RecoveryStore::discard(const QString& slot) {
    // Only slots handed out by the listing and still held are touched; this editor's own slot or
    // one held by another editor is ignored.
    if (!held_.count(slot))
        return;
    removeSlot(slot);
    held_.erase(slot); // the lock file goes with it
}

void RecoveryStore::keepAside(const QString& slot) {
    if (!held_.count(slot))
        return;
    // The note is renamed along with its pair. It still ends in ".note", so the prefix is what
    // keeps the listing from offering it.
    const QStringList files = dataFiles(slot) << slot + NoteEnd;
    for (const QString& file : files)
        QFile::rename(path(file), path(AsidePrefix + file));
    held_.erase(slot);
}

void RecoveryStore::letGo(const QString& slot) {
    // Destroying the lock releases it. The note and pair are untouched, so the next listing, here
    // or in another editor, can find the slot again.
    held_.erase(slot);
}

} // namespace bf::editor
