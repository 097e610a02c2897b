// The recent worlds as an array of pairs in the settings, and their lines in the menu.
#include "editor_window/RecentWorlds.h"

#include <QDir>
#include <QFileInfo>

namespace bf::editor_window {

namespace {

// Enough of a folder to tell worlds apart in a menu.
constexpr qsizetype FolderChars = 60;

// The native folder path is built first, then the home prefix becomes "~", and only then is the
// length measured, so a long home path does not cost the text its middle.
QString folderText(const QString& file) {
    QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    // The separator is part of the test so that a sibling folder that merely begins like the home
    // folder is left alone: with home /home/u, /home/u/maps becomes ~/maps and /home/u2 stays
    // whole.
    if (folder == home || folder.startsWith(home + QDir::separator()))
        folder = QLatin1Char('~') + folder.mid(home.size());
    if (folder.size() > FolderChars) {
        // One character is set aside for the ellipsis: (60 - 1) / 2 = 29, so a shortened folder
        // has 29 + 1 + 29 = 59 characters.
        const qsizetype keep = (FolderChars - 1) / 2;
        folder = folder.left(keep) + QChar(0x2026) + folder.right(keep);
    }
    return folder;
}

} // namespace

QString recentWorldText(const WorldFiles& world) {
    const QString territory = QFileInfo(world.territory).fileName();
    const QString heroes = QFileInfo(world.heroes).fileName();
    const QString territoryFolder = folderText(world.territory);
    const QString heroesFolder = folderText(world.heroes);
    if (territoryFolder == heroesFolder)
        return QStringLiteral("%1, %2 — %3").arg(territory, heroes, territoryFolder);
    return QStringLiteral("%1 — %2, %3 — %4").arg(territory, territoryFolder, heroes, heroesFolder);
}

QList<WorldFiles> RecentWorlds::list() const {
    QList<WorldFiles> worlds;
    const int size = settings_.beginReadArray(QStringLiteral("recentWorlds"));
    // The limit counts the worlds accepted, not the entries read, so a skipped entry does not use
    // up one of the places.
    for (int i = 0; i < size && worlds.size() < Kept; ++i) {
        settings_.setArrayIndex(i);
        WorldFiles world{settings_.value(QStringLiteral("territory")).toString(),
                         settings_.value(QStringLiteral("heroes")).toString()};
        // An entry lacking either name is passed over, and of equal pairs the first stays, which
        // is the newest.
        if (!world.territory.isEmpty() && !world.heroes.isEmpty() && !worlds.contains(world))
            worlds << world;
    }
    settings_.endArray();
    return worlds;
}

void RecentWorlds::add(const WorldFiles& world) {
    QList<WorldFiles> worlds = list();
    // Taking the pair out before putting it in front moves a known world up instead of listing it
    // twice.
    worlds.removeAll(world);
    worlds.prepend(world);
    while (worlds.size() > Kept)
        worlds.removeLast();
    store(worlds);
}

void RecentWorlds::remove(const WorldFiles& world) {
    QList<WorldFiles> worlds = list();
    worlds.removeAll(world);
    store(worlds);
}

void RecentWorlds::store(const QList<WorldFiles>& worlds) {
    // The old array is removed whole because writing a shorter one over it would leave the keys of
    // the entries past the new end in the settings.
    settings_.remove(QStringLiteral("recentWorlds"));
    settings_.beginWriteArray(QStringLiteral("recentWorlds"), int(worlds.size()));
    for (int i = 0; i < worlds.size(); ++i) {
        settings_.setArrayIndex(i);
        settings_.setValue(QStringLiteral("territory"), worlds[i].territory);
        settings_.setValue(QStringLiteral("heroes"), worlds[i].heroes);
    }
    settings_.endArray();
}

} // namespace bf::editor_window
