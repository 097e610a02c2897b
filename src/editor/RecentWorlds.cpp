// The recent worlds as an array of pairs in the settings.
#include "editor/RecentWorlds.h"

namespace bf::editor {

// Keeps the recently used worlds in the settings, newest first, each as a pair of file paths.
// Nothing is cached: add() and remove() read the list, change it and write it all back through
// store(). Reading skips duplicates and pairs with an empty path, so the next write drops them
// from the settings too.
QList<WorldFiles> RecentWorlds::list() const {
    QList<WorldFiles> worlds;
    const int size = settings_.beginReadArray(QStringLiteral("recentWorlds"));
    // Kept limits the accepted pairs, so a skipped one takes no place.
    for (int i = 0; i < size && worlds.size() < Kept; ++i) {
        settings_.setArrayIndex(i);
        WorldFiles world{settings_.value(QStringLiteral("territory")).toString(),
                         settings_.value(QStringLiteral("heroes")).toString()};
        if (!world.territory.isEmpty() && !world.heroes.isEmpty() && !worlds.contains(world))
            worlds << world;
    }
    settings_.endArray();
    return worlds;
}

void RecentWorlds::add(const WorldFiles& world) {
    QList<WorldFiles> worlds = list();
    // Adding C to A, B, C gives C, A, B.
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
    // Writing a shorter array would leave the surplus old entries in the settings.
    settings_.remove(QStringLiteral("recentWorlds"));
    settings_.beginWriteArray(QStringLiteral("recentWorlds"), int(worlds.size()));
    for (int i = 0; i < worlds.size(); ++i) {
        settings_.setArrayIndex(i);
        settings_.setValue(QStringLiteral("territory"), worlds[i].territory);
        settings_.setValue(QStringLiteral("heroes"), worlds[i].heroes);
    }
    settings_.endArray();
}

} // namespace bf::editor
