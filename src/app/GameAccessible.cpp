// Accessible names of the game's controls and cells. The captions the game draws stay as they
// are; only what the reader is told is set here.
#include "app/GameAccessible.h"

#include "app/Unit1.h"
#include "platform/CellGridAccessible.h"
#include "world/WorldNames.h"

#include <QCoreApplication>

namespace bf {

namespace {

// Gives a screen reader words for what the game paints. nameGameControls sets up the map as a grid
// of cells and names the fixed controls; the grid asks gameCellName through a callback, so cell
// names come from the world as it is at that moment. The names from nameCharacterValues and
// nameMiniMap are copies of the label texts and view position at the time of the call, so both
// have to be called again after those change.
QString terrainName(std::int32_t code) {
    if (code == Ground)
        return QCoreApplication::translate("GameAccessible", "Земля");
    if (code == ShopTile)
        return QCoreApplication::translate("GameAccessible", "Магазин");
    // A code missing from the table gives null and falls through to the ground name below.
    if (const TerrainKindInfo* kind = terrainKind(code))
        return kindName(kind->name);
    return QCoreApplication::translate("GameAccessible",
                                       "Земля"); // any other code is drawn and walked as ground
}

} // namespace

// Names one cell by what matters most there: the player first, then a drawn character, then the
// bare terrain. x and y index the world's arrays unchecked, so the caller must pass a cell inside
// them.
QString gameCellName(const World& world, int x, int y) {
    const Hero& player = world.Player;
    const Hero& hero = world.Heroes[x][y];
    const QString terrain = terrainName(world.Territory[x][y].Kind);
    // Tested before the characters, so the player's own cell is announced as such whatever Heroes
    // holds there.
    if (player.X == x && player.Y == y)
        return QCoreApplication::translate("GameAccessible", "Ты на x %1, y %2: %3")
            .arg(x)
            .arg(y)
            .arg(terrain);
    // An unknown kind, or one that is not drawn, falls through to the terrain, so the reader is
    // not told of a character the screen does not show. For a drawn one with Health 40 at (3, 5),
    // the name starts "x 3, y 5:" and ends "здоровье 40", without the terrain.
    if (const HeroKindInfo* kind = heroKind(hero.Kind); kind && kind->drawn)
        return QCoreApplication::translate("GameAccessible", "x %1, y %2: %3, здоровье %4")
            .arg(x)
            .arg(y)
            .arg(kindName(kind->name))
            .arg(hero.Health);
    return QCoreApplication::translate("GameAccessible", "x %1, y %2: %3")
        .arg(x)
        .arg(y)
        .arg(terrain);
}

// Joins each bare number with its meaning: a Money label showing 50 is read as "Деньги: 50" in
// Russian.
void nameCharacterValues(TForm1& f) {
    // QT_TRANSLATE_NOOP only marks the captions for the translation tools; the lookup happens in
    // the loop, in the language in force at the call. The context string must be the same in both
    // places, or the translation is not found.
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
        label->setAccessibleName(
            QCoreApplication::translate("GameAccessible", caption).arg(label->text()));
    // With no name in Chuvak the portrait gets the plain word, so the reader does not hear a colon
    // with nothing after it.
    f.Face_Hero->setAccessibleName(
        f.Chuvak->text().isEmpty()
            ? QCoreApplication::translate("GameAccessible", "Портрет")
            : QCoreApplication::translate("GameAccessible", "Портрет: %1").arg(f.Chuvak->text()));
    // A lone "/" in Label5 is treated as no terrain name, and the picture is then named without
    // one.
    f.Photo_Terr->setAccessibleName(
        f.Label5->text() == u"/"
            ? QCoreApplication::translate("GameAccessible", "Картинка местности")
            : QCoreApplication::translate("GameAccessible", "Картинка местности: %1")
                  .arg(f.Label5->text()));
}

// ViewX and ViewY are the top left cell of the visible part, as in the grid's rectangle in
// nameGameControls.
void nameMiniMap(TForm1& f) {
    f.MiniMap->setAccessibleName(
        QCoreApplication::translate("GameAccessible", "Миникарта: вид с x %1, y %2")
            .arg(f.ViewX)
            .arg(f.ViewY));
}

// Run this once the form's controls exist. The callbacks it installs hold references to the form
// and its keys, so both must outlive any call through them.
void nameGameControls(TForm1& f) {
    // Before any name is set: setting one makes Qt build and keep the widget's interface.
    GameKeys& keys = f.keys();
    // The four callbacks give, in order, the visible cells, a cell's name, the cursor's cell and a
    // cell's rectangle in the paint box. They read the form at each call, so scrolling needs no
    // new setup.
    setCellGrid(
        f.PaintBox1,
        {[&f] { return QRect(f.ViewX, f.ViewY, ViewCells, ViewCells); },
         [&f](QPoint cell) { return gameCellName(f.world, cell.x(), cell.y()); },
         [&keys]() -> std::optional<QPoint> { return QPoint(keys.cursorX(), keys.cursorY()); },
         [&f](QPoint cell) {
             // Map cell to pixels: with ViewX at 10, cell 12 starts at 2 * CellSize; a cell left
             // of the view gets a negative x.
             return QRect((cell.x() - f.ViewX) * CellSize, (cell.y() - f.ViewY) * CellSize,
                          CellSize, CellSize);
         }});
    // Passes cursor moves on to the grid of PaintBox1, so that the reader can follow the frame.
    keys.cursorChanged = [&f] { cellGridCursorMoved(f.PaintBox1); };
    // The caption stays "Form1", as it always was; the reader gets the game's name.
    f.setAccessibleName(QCoreApplication::translate("GameAccessible", "Brakkenfold"));
    f.PaintBox1->setAccessibleName(QCoreApplication::translate("GameAccessible", "Карта"));
    f.PaintBox1->setAccessibleDescription(QCoreApplication::translate(
        "GameAccessible",
        "Стрелки двигают рамку, Enter идёт, пробел осматривает, F1 — все клавиши"));
    // The fixed names from here on are translated at this call and stored as text; a later change
    // of language does not reach them until they are set again.
    f.Panel1->setAccessibleName(QCoreApplication::translate("GameAccessible", "Меню"));
    f.Panel2->setAccessibleName(QCoreApplication::translate("GameAccessible", "Боковая панель"));
    f.Panel3->setAccessibleName(QCoreApplication::translate("GameAccessible", "Твои показатели"));
    f.Buy_Panel->setAccessibleName(QCoreApplication::translate("GameAccessible", "Покупка"));
    f.Magazin->setAccessibleName(QCoreApplication::translate("GameAccessible", "Магазин"));
    f.Panel5->setAccessibleName(QCoreApplication::translate("GameAccessible", "Местность"));
    f.Info_Panel->setAccessibleName(QCoreApplication::translate("GameAccessible", "Сообщение"));
    f.Panel4->setAccessibleName(QCoreApplication::translate("GameAccessible", "Персонаж"));
    f.Game_Info->setAccessibleName(QCoreApplication::translate("GameAccessible", "Сообщение игры"));
    f.Memo1->setAccessibleName(QCoreApplication::translate("GameAccessible", "Товар"));
    f.ListBox1->setAccessibleName(
        QCoreApplication::translate("GameAccessible", "Действия с персонажем"));
    f.ListBox2->setAccessibleName(
        QCoreApplication::translate("GameAccessible", "Действия с предметом"));
    f.ListBox3->setAccessibleName(QCoreApplication::translate("GameAccessible", "Цены"));
    f.ListBox4->setAccessibleName(QCoreApplication::translate("GameAccessible", "Еда"));
    f.ListBox5->setAccessibleName(QCoreApplication::translate("GameAccessible", "Оружие"));
    f.ListBox6->setAccessibleName(
        QCoreApplication::translate("GameAccessible", "Инструменты садистов"));
    f.ListBox7->setAccessibleName(QCoreApplication::translate("GameAccessible", "Разное"));
    f.ProgressBar1->setAccessibleName(QCoreApplication::translate("GameAccessible", "Загрузка"));
    f.Image1->setAccessibleName(
        QCoreApplication::translate("GameAccessible", "Деревянный фон меню"));
    f.Information->setAccessibleName(QCoreApplication::translate("GameAccessible", "Пусто"));
    // First values for the names that depend on the game's state, so the controls are not nameless
    // before the first update.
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
    // Comes after the loop, once the labels and the portrait have their final stacking order.
    stackGraphicControlsBelow(f.Panel4);
}

} // namespace bf
