// The worlds opened or saved last, newest first, kept in the settings for the File menu.
#pragma once

#include "world/WorldNames.h"

#include <QList>
#include <QSettings>
#include <QString>

namespace bf::editor_window {

// The File menu's line for a world: both names and the folder they are in ("~" for the home
// folder), each file with its own folder where they differ; long folders shortened in the middle.
QString recentWorldText(const WorldFiles& world);

class RecentWorlds {
public:
    static constexpr int Kept = 8;
    explicit RecentWorlds(QSettings& settings) : settings_(settings) {}

    QList<WorldFiles> list() const;
    // Puts the pair first, once; the oldest beyond Kept are dropped.
    void add(const WorldFiles& world);
    void remove(const WorldFiles& world);

private:
    void store(const QList<WorldFiles>& worlds);
    QSettings& settings_;
};

} // namespace bf::editor_window
