// What each hero kind and each terrain object offers; effect entries spelled as the game compares
// them.
#include "Menus.h"

#include <QFile>
#include <QStringEncoder>
#include <QStringList>
#include <stdexcept>

namespace datagen {
namespace {

// Every hero menu has seven entries or more: the seventh (position 6) is the rude answer,
// whatever it says, so it must never be one of the entries that do something else.
const QString kRude = "Послать на хуй";

struct Menu {
    QString file;
    QStringList entries;
};

const Menu kMenus[] = {
    {"menu1.txt",
     {"Поговорить", "Зашмонать", "Испиздить до смерти", "Спросить закурить", "Спросить дорогу",
      "Угостить семечками", kRude}},
    {"menu2.txt",
     {"Поговорить", "Зашмонать", "Испиздить до смерти", "Списать домашку", "Спросить дорогу",
      "Попросить калькулятор", kRude}},
    {"menu3.txt",
     {"Поговорить", "Зашмонать", "Испиздить до смерти", "Спросить про концерт", "Попросить гитару",
      "Спросить дорогу", kRude}},
    {"menu4.txt",
     {"Поговорить", "Зашмонать", "Испиздить до смерти", "Зачитать рэп", "Спросить дорогу",
      "Оценить кроссовки", kRude}},
    {"menu5.txt",
     {"Поздороваться", "Выебать", "Зашмонать", "Испиздить до смерти", "Спросить оценку",
      "Сдать дневник", kRude}},
    {"menu6.txt",
     {"Поговорить", "Купить", "Зашмонать", "Испиздить до смерти", "Спросить дорогу", "Дать на дозу",
      kRude}},
    {"menu7.txt",
     {"Купить", "Поговорить", "Зашмонать", "Испиздить до смерти", "Поторговаться",
      "Спросить, что нового", kRude}},
    {"menu8.txt",
     {"Поговорить", "Спросить дорогу", "Спросить о смысле жизни", "Зашмонать", "Угостить чаем",
      "Проводить до ворот", kRude}},
    {"menu_t1.txt", {"Покурить", "Понюхать", "Сорвать листик на память"}},
    {"menu_t2.txt", {"Выпить кровь !!!", "Посмотреть, чья это кровь"}},
    {"menu_t3.txt", {"Съесть каку", "Положить в вещмешок", "Искупаться в фекалиях"}},
};

} // namespace

void writeMenus(const QString& dataDir) {
    for (const Menu& menu : kMenus) {
        QStringEncoder cp1251("windows-1251");
        const QByteArray bytes = cp1251(menu.entries.join("\r\n") + "\r\n");
        QFile file(dataDir + "/" + menu.file);
        if (cp1251.hasError() || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size()) {
            throw std::runtime_error("cannot write " + menu.file.toStdString());
        }
    }
}

} // namespace datagen
