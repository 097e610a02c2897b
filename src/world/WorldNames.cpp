// Matching names by the base name's ending; folders compared as absolute paths.
#include "world/WorldNames.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <array>
#include <utility>

namespace bf {

// Turns kind names, file paths and folders into the texts and starting places that the file
// dialogs show. The two matching functions share swapEnding, which works on the bare file name,
// and heroesToOpen and heroesToSave join its result to the territory's folder again. Nothing is
// kept between calls: the folders on disk are looked at anew each time, so the same arguments can
// give another answer once a folder or file has come or gone.
QString kindName(std::string_view name) {
    // The tables' names end where their literals end.
    return QCoreApplication::translate("Kinds",
                                       QByteArray(name.data(), qsizetype(name.size())).constData());
}

QStringList mapFileFilters() {
    return {QCoreApplication::translate("WorldNames", "Карты (*.txt)"),
            QCoreApplication::translate("WorldNames", "Все файлы (*)")};
}

FileRequest mapFileRequest(const FilePlace& place) {
    return {place.folder, place.name, mapFileFilters()};
}

namespace {

// The name with its base's ending `from` (in one of its three letter cases) turned into `to`.
QString swapEnding(const QString& file, const QString& from, const QString& to) {
    // The folder is dropped here, so a caller has to put it back. "maps/yard-territory.txt" gives
    // the base "yard-territory" and the extension ".txt", and comes out as "yard-heroes.txt".
    const QString name = QFileInfo(file).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // With dot > 0 a name whose only dot comes first, such as ".territory", counts as all base
    // with no extension.
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    auto capitalised = [](const QString& word) { return word.left(1).toUpper() + word.mid(1); };
    const std::array<std::pair<QString, QString>, 3> endings{{
        {from, to},
        {capitalised(from), capitalised(to)},
        {from.toUpper(), to.toUpper()},
    }};
    // The comparison is case-sensitive, so a mixed form such as "tErritory" matches none of the
    // three pairs and the result is empty.
    for (const auto& [fromEnd, toEnd] : endings)
        if (base.endsWith(fromEnd))
            return base.chopped(fromEnd.size()) + toEnd + extension;
    return {};
}

} // namespace

QString matchingHeroesName(const QString& territory) {
    return swapEnding(territory, QStringLiteral("territory"), QStringLiteral("heroes"));
}

QString matchingTerritoryName(const QString& heroes) {
    return swapEnding(heroes, QStringLiteral("heroes"), QStringLiteral("territory"));
}

bool holdsMapFiles(const QString& folder) {
    // QDir takes an empty path as the current folder, so without this check an unset folder would
    // be searched as if it were the working one.
    if (folder.isEmpty())
        return false;
    // A folder that does not exist lists no names, so it ends as false without an error.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Readable);
    for (const QString& name : names) {
        const QString lower = name.toLower();
        if (lower.endsWith(u"territory.txt") || lower.endsWith(u"heroes.txt"))
            return true;
    }
    return false;
}

QString worldsFolder(const QString& lastFolder, const QString& workingFolder,
                     const QString& samplesFolder) {
    // The last folder only has to exist; it is not asked for map files, so a world kept as "a.txt"
    // and "b.txt" still brings the dialog back to its folder.
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return QFileInfo(lastFolder).absoluteFilePath();
    if (holdsMapFiles(workingFolder))
        return QFileInfo(workingFolder).absoluteFilePath();
    return QFileInfo(samplesFolder).absoluteFilePath();
}

QString newWorldFolder(const QString& lastFolder, const QString& workingFolder,
                       const QString& samplesFolder, const QString& homeFolder) {
    const QString samples = QFileInfo(samplesFolder).absoluteFilePath();
    for (const QString& folder : {lastFolder, workingFolder}) {
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            continue;
        const QString absolute = QFileInfo(folder).absoluteFilePath();
        // cleanPath makes "/x/maps/" and "/x/maps" equal. The comparison is of text only, so a
        // symbolic link to the samples counts as another folder.
        if (QDir::cleanPath(absolute) != QDir::cleanPath(samples))
            return absolute;
    }
    return QFileInfo(homeFolder).absoluteFilePath();
}

FilePlace placeOf(const QString& path, const QString& worldsFolder) {
    if (path.isEmpty())
        return {worldsFolder, {}};
    const QFileInfo file(path);
    return {file.absolutePath(), file.fileName()};
}

FilePlace heroesToOpen(const QString& territory) {
    const QFileInfo file(territory);
    const QString matching = matchingHeroesName(territory);
    // isFile also turns down a folder that happens to bear the matching name.
    const bool there = !matching.isEmpty() && QFileInfo(file.dir(), matching).isFile();
    return {file.absolutePath(), there ? matching : QString()};
}

FilePlace heroesToSave(const QString& territory, const QString& territoryBefore,
                       const QString& heroesBefore) {
    const QFileInfo file(territory);
    // Absolute paths are compared, so a relative and a full spelling of one file agree. The heroes
    // file then keeps its own folder and name, even if they do not match the territory's.
    if (!heroesBefore.isEmpty() && !territoryBefore.isEmpty() &&
        file.absoluteFilePath() == QFileInfo(territoryBefore).absoluteFilePath())
        return placeOf(heroesBefore, {});
    const QString matching = matchingHeroesName(territory);
    // When there is neither a match nor an earlier heroes file, the proposed name is empty.
    return {file.absolutePath(),
            !matching.isEmpty() ? matching : QFileInfo(heroesBefore).fileName()};
}

} // namespace bf
