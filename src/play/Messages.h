// Every message the game tells the player, in the information panel or in a box, in one place.
// The terrain objects' messages stand with their entries in the terrain actions' table.
#pragma once

#include <QString>

namespace bf::Messages {

// Walking onto a wall.
inline const QString WallBox = QStringLiteral("Ты правда хочешь расхуярить стенку ???");
inline const QString WallInfo = QStringLiteral("Пока что ты хуевый каратист ...");

// A menu file that is not there.
inline const QString MenuMissing = QStringLiteral("Файл меню недоступен");

// The clock.
inline const QString Defeat = QStringLiteral("Ты проиграл по полной беспезды");
inline const QString Accosted =
    QStringLiteral("Пацан есть рубль ? А два ? А телефон позвонить ? За пиздеж в рот берешь ?");

// The hero menu's actions.
inline const QString RobberyLost =
    QStringLiteral("Ты получил пизды - чувак оказался сильнее. Он отобрал у тебя все деньги. И "
                   "твое здоровье -10");
inline const QString RobberySeen =
    QStringLiteral("Тебя запалили за шмоном - Авторитет у учителей -10");
inline const QString RudeAnswer = QStringLiteral("На хуй твоя жопа хороша ...");
inline const QString Seduced = QStringLiteral(
    "Ебля училок повышает ваш авторитет в преподавательском составе - Авторитет +10");
inline const QString FightRefused =
    QStringLiteral("А тот чувак то поздоровее тебя будет ... лучше его не трогай. А ешь "
                   "побольше кашки т.е какашек :)");
inline const QString FightWon = QStringLiteral("Дааа .. пизды получат все :)");

// An action's sound file that is not there: the rude answer's and seduction's, and the buying
// and fighting soundtracks'.
inline const QString LostSounds = QStringLiteral("Звуки по дороге потерялись ??");
inline const QString LostSoundtrack =
    QStringLiteral("Ты проебал кудато самый главный саундтрек :(");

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

// "Редактор карт" when the editor is not installed (its tooltip), or cannot be started.
inline const QString EditorMissing = QStringLiteral(
    "Редактор карт не установлен: brakkenfold-editor нет ни рядом с игрой, ни в PATH");
inline QString cannotStartEditor(const QString& reason) {
    return QStringLiteral("Не удалось запустить редактор карт: %1").arg(reason);
}

} // namespace bf::Messages
