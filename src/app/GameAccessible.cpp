// Accessible names of the game's controls and cells. The captions the game draws stay as they
// are; only what the reader is told is set here.
#include "app/GameAccessible.h"

#include "app/Unit1.h"
#include "platform/CellGridAccessible.h"

#include <QCoreApplication>

namespace bf {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("GameAccessible", text);
}

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString terrainName(std::int32_t code) {
    if (code == Ground)
        return tr("Земля");
    if (code == ShopTile)
        return tr("Магазин");
    if (const TerrainKindInfo* kind = terrainKind(code))
        return utf8(kind->name);
    return tr("Земля"); // any other code is drawn and walked as ground
}

} // namespace

QString gameCellName(const World& world, int x, int y) {
    const Hero& player = world.Player;
    const Hero& hero = world.Heroes[x][y];
    const QString terrain = terrainName(world.Territory[x][y].Kind);
    if (player.X == x && player.Y == y)
        return tr("Ты на x %1, y %2: %3").arg(x).arg(y).arg(terrain);
    if (const HeroKindInfo* kind = heroKind(hero.Kind); kind && kind->drawn)
        return tr("x %1, y %2: %3, здоровье %4")
            .arg(x)
            .arg(y)
            .arg(utf8(kind->name))
            .arg(hero.Health);
    return tr("x %1, y %2: %3").arg(x).arg(y).arg(terrain);
}

void nameCharacterValues(TForm1& f) {
    const std::pair<Label*, const char*> values[] = {
        {f.Money, QT_TRANSLATE_NOOP("GameAccessible", "Деньги: %1")},
        {f.Health, QT_TRANSLATE_NOOP("GameAccessible", "Здоровье: %1")},
        {f.Power, QT_TRANSLATE_NOOP("GameAccessible", "Сила удара: %1")},
        {f.AA1, QT_TRANSLATE_NOOP("GameAccessible", "У ботаников: %1")},
        {f.AA2, QT_TRANSLATE_NOOP("GameAccessible", "У гопников: %1")},
        {f.AA3, QT_TRANSLATE_NOOP("GameAccessible", "У нефоров: %1")},
        {f.AA4, QT_TRANSLATE_NOOP("GameAccessible", "У реперов: %1")},
        {f.AA5, QT_TRANSLATE_NOOP("GameAccessible", "У учителей: %1")}};
    for (const auto& [label, caption] : values)
        label->setAccessibleName(tr(caption).arg(label->text()));
    f.Face_Hero->setAccessibleName(
        f.Chuvak->text().isEmpty() ? tr("Портрет") : tr("Портрет: %1").arg(f.Chuvak->text()));
    f.Photo_Terr->setAccessibleName(f.Label5->text() == u"/"
                                        ? tr("Картинка местности")
                                        : tr("Картинка местности: %1").arg(f.Label5->text()));
}

void nameMiniMap(TForm1& f) {
    f.MiniMap->setAccessibleName(tr("Миникарта: вид с x %1, y %2").arg(f.ViewX).arg(f.ViewY));
}

void nameGameControls(TForm1& f) {
    // Before any name is set: setting one makes Qt build and keep the widget's interface.
    GameKeys& keys = f.keys();
    setCellGrid(
        f.PaintBox1,
        {[&f] { return QRect(f.ViewX, f.ViewY, ViewCells, ViewCells); },
         [&f](QPoint cell) { return gameCellName(f.world, cell.x(), cell.y()); },
         [&keys]() -> std::optional<QPoint> { return QPoint(keys.cursorX(), keys.cursorY()); },
         [&f](QPoint cell) {
             return QRect((cell.x() - f.ViewX) * CellSize, (cell.y() - f.ViewY) * CellSize,
                          CellSize, CellSize);
         }});
    keys.cursorChanged = [&f] { cellGridCursorMoved(f.PaintBox1); };
    // The caption stays "Form1", as it always was; the reader gets the game's name.
    f.setAccessibleName(tr("Brakkenfold"));
    f.PaintBox1->setAccessibleName(tr("Карта"));
    f.PaintBox1->setAccessibleDescription(
        tr("Стрелки двигают рамку, Enter идёт, пробел осматривает, F1 — все клавиши"));
    f.Panel1->setAccessibleName(tr("Меню"));
    f.Panel2->setAccessibleName(tr("Боковая панель"));
    f.Panel3->setAccessibleName(tr("Твои показатели"));
    f.Buy_Panel->setAccessibleName(tr("Покупка"));
    f.Magazin->setAccessibleName(tr("Магазин"));
    f.Panel5->setAccessibleName(tr("Местность"));
    f.Info_Panel->setAccessibleName(tr("Сообщение"));
    f.Panel4->setAccessibleName(tr("Персонаж"));
    f.Game_Info->setAccessibleName(tr("Сообщение игры"));
    f.Memo1->setAccessibleName(tr("Товар"));
    f.ListBox1->setAccessibleName(tr("Действия с персонажем"));
    f.ListBox2->setAccessibleName(tr("Действия с предметом"));
    f.ListBox3->setAccessibleName(tr("Цены"));
    f.ListBox4->setAccessibleName(tr("Еда"));
    f.ListBox5->setAccessibleName(tr("Оружие"));
    f.ListBox6->setAccessibleName(tr("Инструменты садистов"));
    f.ListBox7->setAccessibleName(tr("Разное"));
    f.ProgressBar1->setAccessibleName(tr("Загрузка"));
    f.Image1->setAccessibleName(tr("Деревянный фон меню"));
    f.Information->setAccessibleName(tr("Пусто"));
    nameMiniMap(f);
    nameCharacterValues(f);
    // The reader reads the labels in the order they are stacked: top to bottom, left to right,
    // as they are seen. Only a long value reaches the portrait, so the portrait keeps its place
    // between AA1 (below it) and AA2 (above it), and nothing shows different.
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.Chuvak, f.Label4,  f.Money, f.Label3,    f.Health, f.Label1,      f.Power,
             f.Label2, f.Label7,  f.AA1,   f.Face_Hero, f.Label8, f.AA2,         f.Label9,
             f.AA3,    f.Label15, f.AA4,   f.Label16,   f.AA5,    f.SpeedButton7})
        w->raise();
    stackGraphicControlsBelow(f.Panel4);
}

} // namespace bf
