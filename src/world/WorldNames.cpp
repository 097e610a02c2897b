// Matching names by the base name's ending; folders compared as absolute paths.
#include "world/WorldNames.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <array>
#include <utility>

namespace bf {

QString kindName(std::string_view name) {
    // The tables' names end where their literals end.
    return QCoreApplication::translate("Kinds",
                                       QByteArray(name.data(), qsizetype(name.size())).constData());
}

QStringList mapFileFilters() {
    return {QCoreApplication::translate("WorldNames", "Карты (*.txt)"),
            QCoreApplication::translate("WorldNames", "Все файлы (*)")};
}

QString matchingHeroesName(const QString& territory) {
    const QString name = QFileInfo(territory).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    static const std::array<std::pair<QString, QString>, 3> endings{{
        {QStringLiteral("territory"), QStringLiteral("heroes")},
        {QStringLiteral("Territory"), QStringLiteral("Heroes")},
        {QStringLiteral("TERRITORY"), QStringLiteral("HEROES")},
    }};
    for (const auto& [territoryEnd, heroesEnd] : endings)
        if (base.endsWith(territoryEnd))
            return base.chopped(territoryEnd.size()) + heroesEnd + extension;
    return {};
}

bool holdsMapFiles(const QString& folder) {
    if (folder.isEmpty())
        return false;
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
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return QFileInfo(lastFolder).absoluteFilePath();
    if (holdsMapFiles(workingFolder))
        return QFileInfo(workingFolder).absoluteFilePath();
    return QFileInfo(samplesFolder).absoluteFilePath();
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
    const bool there = !matching.isEmpty() && QFileInfo(file.dir(), matching).isFile();
    return {file.absolutePath(), there ? matching : QString()};
}

FilePlace heroesToSave(const QString& territory, const QString& territoryBefore,
                       const QString& heroesBefore) {
    const QFileInfo file(territory);
    if (!heroesBefore.isEmpty() && !territoryBefore.isEmpty() &&
        file.absoluteFilePath() == QFileInfo(territoryBefore).absoluteFilePath())
        return placeOf(heroesBefore, {});
    const QString matching = matchingHeroesName(territory);
    return {file.absolutePath(),
            !matching.isEmpty() ? matching : QFileInfo(heroesBefore).fileName()};
}

} // namespace bf
