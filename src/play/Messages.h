// Every message the game tells the player, in the information panel or in a box, in one place.
// The terrain objects' messages stand with their entries in the terrain actions' table; what is
// said of the map files, shared with the editor and the checker, in world/MapFileTexts.h.
#pragma once

#include "world/HeroesFile.h"

#include <QString>
#include <QStringList>
#include <vector>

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

// Characters saved on lines too long for the heroes reader: they, and every line after them,
// load back otherwise.
inline QString linesTooLong(const QString& fileName, const std::vector<GridCell>& cells) {
    QStringList places;
    for (const GridCell& c : cells)
        places << QStringLiteral("(%1, %2)").arg(c.x).arg(c.y);
    const QString lines = cells.size() == 1 ? QStringLiteral("строка персонажа на клетке %1")
                                            : QStringLiteral("строки персонажей на клетках %1");
    return QStringLiteral("Игра сохранена, но файл %1 не загрузится таким, каким сохранён: %2 "
                          "длиннее %3 символов, и с этого места игра прочтёт файл иначе.")
        .arg(fileName, lines.arg(places.join(QLatin1String(", "))))
        .arg(HeroesLineLimit);
}
// "Редактор карт" when the editor is not installed (its tooltip), or cannot be started.
inline const QString EditorMissing = QStringLiteral(
    "Редактор карт не установлен: brakkenfold-editor нет ни рядом с игрой, ни в PATH");
inline QString cannotStartEditor(const QString& reason) {
    return QStringLiteral("Не удалось запустить редактор карт: %1").arg(reason);
}

} // namespace bf::Messages
