// What the game, the editor and the checker say about the map files: the file dialogs' titles
// and the messages of a file that cannot be opened, saved or restored from.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace bf::MapFileTexts {

// The save dialogs say which of the two files each one writes, so that neither is saved over
// the other.
inline QString OpenTerritoryTitle() {
    return QCoreApplication::translate("MapFileTexts", "Открыть карту территории");
}
inline QString OpenHeroesTitle() {
    return QCoreApplication::translate("MapFileTexts", "Открыть карту героев");
}
inline QString SaveTerritoryTitle() {
    return QCoreApplication::translate("MapFileTexts", "Сохранить карту территории");
}
inline QString SaveHeroesTitle() {
    return QCoreApplication::translate("MapFileTexts", "Сохранить карту героев");
}

// A map file that could not be opened or saved, with the system's reason.
inline QString cannotOpen(const QString& fileName, const QString& reason) {
    return QCoreApplication::translate("MapFileTexts", "Не удалось открыть файл %1: %2")
        .arg(fileName, reason);
}
inline QString cannotSave(const QString& fileName, const QString& reason) {
    return QCoreApplication::translate("MapFileTexts", "Не удалось сохранить файл %1: %2")
        .arg(fileName, reason);
}
// A player's side file that restores nothing, with what is wrong with it.
inline QString cannotRestorePlayer(const QString& fileName, const QString& reason) {
    return QCoreApplication::translate("MapFileTexts",
                                       "Не удалось восстановить игрока из файла %1: %2")
        .arg(fileName, reason);
}

// Two names of a save that are one file: neither is written.
inline QString oneFileTwice(const QString& first, const QString& second) {
    return QCoreApplication::translate("MapFileTexts",
                                       "Файлы %1 и %2 — один и тот же файл: игра не сохранена.")
        .arg(first, second);
}
// A file written in place with no copy of its old bytes anywhere, told before it is written.
inline QString cannotUndoInPlace(const QString& fileName) {
    return QCoreApplication::translate(
               "MapFileTexts",
               "Файл %1 будет записан на месте, а копию его прежнего содержимого сохранить негде: "
               "если программа прервётся во время записи, файл останется испорченным.")
        .arg(fileName);
}

} // namespace bf::MapFileTexts
