// What the game, the editor and the checker say about the map files: the file dialogs' titles
// and the messages of a file that cannot be opened, saved or restored from.
#pragma once

#include <QString>

namespace bf::MapFileTexts {

// The save dialogs say which of the two files each one writes, so that neither is saved over
// the other.
inline const QString OpenTerritoryTitle = QStringLiteral("Открыть карту территории");
inline const QString OpenHeroesTitle = QStringLiteral("Открыть карту героев");
inline const QString SaveTerritoryTitle = QStringLiteral("Сохранить карту территории");
inline const QString SaveHeroesTitle = QStringLiteral("Сохранить карту героев");

// A map file that could not be opened or saved, with the system's reason.
inline QString cannotOpen(const QString& fileName, const QString& reason) {
    return QStringLiteral("Не удалось открыть файл %1: %2").arg(fileName, reason);
}
inline QString cannotSave(const QString& fileName, const QString& reason) {
    return QStringLiteral("Не удалось сохранить файл %1: %2").arg(fileName, reason);
}
// A player's side file that restores nothing, with what is wrong with it.
inline QString cannotRestorePlayer(const QString& fileName, const QString& reason) {
    return QStringLiteral("Не удалось восстановить игрока из файла %1: %2").arg(fileName, reason);
}

} // namespace bf::MapFileTexts
