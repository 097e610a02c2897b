// The menu files' lines of the data folder, and the terrain actions' messages, marked for
// translation here, where the game's own tables keep them as the files and the matching spell
// them.
#include "play/MenuEntries.h"

#include <QCoreApplication>

namespace bf {

namespace {

// Every line of the data folder's menu files, in the order of the files.
[[maybe_unused]] const char* const MenuLines[] = {
    QT_TRANSLATE_NOOP("MenuEntries", "Поговорить"),
    QT_TRANSLATE_NOOP("MenuEntries", "Зашмонать"),
    QT_TRANSLATE_NOOP("MenuEntries", "Испиздить до смерти"),
    QT_TRANSLATE_NOOP("MenuEntries", "Спросить закурить"),
    QT_TRANSLATE_NOOP("MenuEntries", "Спросить дорогу"),
    QT_TRANSLATE_NOOP("MenuEntries", "Угостить семечками"),
    QT_TRANSLATE_NOOP("MenuEntries", "Послать на хуй"),
    QT_TRANSLATE_NOOP("MenuEntries", "Списать домашку"),
    QT_TRANSLATE_NOOP("MenuEntries", "Попросить калькулятор"),
    QT_TRANSLATE_NOOP("MenuEntries", "Спросить про концерт"),
    QT_TRANSLATE_NOOP("MenuEntries", "Попросить гитару"),
    QT_TRANSLATE_NOOP("MenuEntries", "Зачитать рэп"),
    QT_TRANSLATE_NOOP("MenuEntries", "Оценить кроссовки"),
    QT_TRANSLATE_NOOP("MenuEntries", "Поздороваться"),
    QT_TRANSLATE_NOOP("MenuEntries", "Выебать"),
    QT_TRANSLATE_NOOP("MenuEntries", "Спросить оценку"),
    QT_TRANSLATE_NOOP("MenuEntries", "Сдать дневник"),
    QT_TRANSLATE_NOOP("MenuEntries", "Купить"),
    QT_TRANSLATE_NOOP("MenuEntries", "Дать на дозу"),
    QT_TRANSLATE_NOOP("MenuEntries", "Поторговаться"),
    QT_TRANSLATE_NOOP("MenuEntries", "Спросить, что нового"),
    QT_TRANSLATE_NOOP("MenuEntries", "Спросить о смысле жизни"),
    QT_TRANSLATE_NOOP("MenuEntries", "Угостить чаем"),
    QT_TRANSLATE_NOOP("MenuEntries", "Проводить до ворот"),
    QT_TRANSLATE_NOOP("MenuEntries", "Покурить"),
    QT_TRANSLATE_NOOP("MenuEntries", "Понюхать"),
    QT_TRANSLATE_NOOP("MenuEntries", "Сорвать листик на память"),
    QT_TRANSLATE_NOOP("MenuEntries", "Выпить кровь !!!"),
    QT_TRANSLATE_NOOP("MenuEntries", "Посмотреть, чья это кровь"),
    QT_TRANSLATE_NOOP("MenuEntries", "Съесть каку"),
    QT_TRANSLATE_NOOP("MenuEntries", "Положить в вещмешок"),
    QT_TRANSLATE_NOOP("MenuEntries", "Искупаться в фекалиях"),
};

// The terrain actions' messages, as the terrain actions' table spells them.
[[maybe_unused]] const char* const TerrainMessages[] = {
    QT_TRANSLATE_NOOP("TerrainActions", "Энергия какашек помогает в драке - Сила +5"),
    QT_TRANSLATE_NOOP("TerrainActions",
                      "Какашка в рюкзаке никогда не бывает лишней - Запас какашек +10"),
    QT_TRANSLATE_NOOP("TerrainActions", "Купание в какашках увеличивает ваш авторитет в "
                                        "лицейском коллективе - Авторитет +10"),
    QT_TRANSLATE_NOOP("TerrainActions",
                      "Питье крови необходимо для поддержания спортивной формы - Здоровье +10"),
    QT_TRANSLATE_NOOP("TerrainActions", "Куря ганджу, иммунитет вашего организма растет - "
                                        "Здоровье +5.И учителя уважают ваш выбор Авторитет +1"),
};

} // namespace

// Works by lookup alone: the line itself is the key, so a known line needs no test here. Qt hands
// the source text back when no installed translator has an entry for it, which is how a line added
// to a menu file by hand still appears.
QString shownMenuEntry(const QString& line) {
    // The context string and the text must both equal a MenuLines entry exactly. "Купить" finds
    // its translation, while "Купить" with a trailing space counts as another text and is shown as
    // written. The temporary byte array lives until the end of the full expression, so the pointer
    // stays valid throughout the call.
    return QCoreApplication::translate("MenuEntries", line.toUtf8().constData());
}

// The message must be zero-terminated, since no length is passed along with it. A message reworded
// in the actions' table has to be reworded in TerrainMessages too; otherwise the lookup misses and
// the player reads the untranslated text.
QString shownTerrainMessage(const char16_t* message) {
    // Translation keys are UTF-8, so the UTF-16 text goes through QString first. TerrainMessages
    // splits some messages over several literals, but the compiler joins these, so the key is the
    // whole message.
    return QCoreApplication::translate("TerrainActions",
                                       QString::fromUtf16(message).toUtf8().constData());
}

} // namespace bf
