// Every message the game tells the player, in the information panel or in a box, in one place.
// The terrain objects' messages stand with their entries in the terrain actions' table; what is
// said of the map files, shared with the editor and the checker, in world/MapFileTexts.h.
#pragma once

#include "world/HeroesFile.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

namespace bf::Messages {

// Walking onto a wall.
inline QString WallBox() {
    return QCoreApplication::translate("Messages", "Ты правда хочешь расхуярить стенку ???");
}
inline QString WallInfo() {
    return QCoreApplication::translate("Messages", "Пока что ты хуевый каратист ...");
}

// A menu file that is not there.
inline QString MenuMissing() {
    return QCoreApplication::translate("Messages", "Файл меню недоступен");
}

// The clock.
inline QString Defeat() {
    return QCoreApplication::translate("Messages", "Ты проиграл по полной беспезды");
}
inline QString Accosted() {
    return QCoreApplication::translate(
        "Messages", "Пацан есть рубль ? А два ? А телефон позвонить ? За пиздеж в рот берешь ?");
}

// The hero menu's actions.
inline QString RobberyLost() {
    return QCoreApplication::translate(
        "Messages", "Ты получил пизды - чувак оказался сильнее. Он отобрал у тебя все деньги. И "
                    "твое здоровье -10");
}
inline QString RobberySeen() {
    return QCoreApplication::translate("Messages",
                                       "Тебя запалили за шмоном - Авторитет у учителей -10");
}
inline QString RudeAnswer() {
    return QCoreApplication::translate("Messages", "На хуй твоя жопа хороша ...");
}
inline QString Seduced() {
    return QCoreApplication::translate(
        "Messages",
        "Ебля училок повышает ваш авторитет в преподавательском составе - Авторитет +10");
}
inline QString FightRefused() {
    return QCoreApplication::translate(
        "Messages", "А тот чувак то поздоровее тебя будет ... лучше его не трогай. А ешь "
                    "побольше кашки т.е какашек :)");
}
inline QString FightWon() {
    return QCoreApplication::translate("Messages", "Дааа .. пизды получат все :)");
}

// An action's sound file that is not there: the rude answer's and seduction's, and the buying
// and fighting soundtracks'.
inline QString LostSounds() {
    return QCoreApplication::translate("Messages", "Звуки по дороге потерялись ??");
}
inline QString LostSoundtrack() {
    return QCoreApplication::translate("Messages", "Ты проебал кудато самый главный саундтрек :(");
}

// Characters saved on lines too long for the heroes reader: they, and every line after them,
// load back otherwise.
inline QString linesTooLong(const QString& fileName, const std::vector<GridCell>& cells) {
    QStringList places;
    for (const GridCell& c : cells)
        places << QStringLiteral("(%1, %2)").arg(c.x).arg(c.y);
    // No count is shown, only the places: one place or more, not Russian's plural forms of a
    // number, picks the sentence.
    const QString sentence =
        cells.size() == 1
            ? QCoreApplication::translate(
                  "Messages", "Игра сохранена, но файл %1 не загрузится таким, каким сохранён: "
                              "строка персонажа на клетке %2 длиннее %3 символов, и с этого "
                              "места игра прочтёт файл иначе.")
            : QCoreApplication::translate(
                  "Messages", "Игра сохранена, но файл %1 не загрузится таким, каким сохранён: "
                              "строки персонажей на клетках %2 длиннее %3 символов, и с этого "
                              "места игра прочтёт файл иначе.");
    return sentence.arg(fileName, places.join(QLatin1String(", "))).arg(HeroesLineLimit);
}
// "Редактор карт" when the editor is not installed (its tooltip), or cannot be started.
inline QString EditorMissing() {
    return QCoreApplication::translate(
        "Messages",
        "Редактор карт не установлен: brakkenfold-editor нет ни рядом с игрой, ни в PATH");
}
inline QString cannotStartEditor(const QString& reason) {
    return QCoreApplication::translate("Messages", "Не удалось запустить редактор карт: %1")
        .arg(reason);
}

} // namespace bf::Messages
