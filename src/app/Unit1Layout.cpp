// The window's layout: every control with its place, size, text, colours, fonts, visibility
// and enabled state, created in the designed order so that later windows lie above earlier.
#include "app/Unit1.h"
#include "app/WoodGrain.h"
#include "platform/AutoScroll.h"
#include "world/StandingGroups.h"

namespace bf {

namespace {

// Returns the same pointer with its concrete type, so a control can be created, placed and stored
// in its field in one expression. The coordinates are relative to the widget's parent, not to the
// window.
template <class W> W* place(W* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A label that sizes itself to its text, growing from its left and top.
Label* label(QWidget* parent, int left, int top, const QString& text, int fontHeight = 11,
             bool bold = false, const QColor& colour = QColor()) {
    auto* l = new Label(parent, text, fontHeight, bold);
    // The default QColor() is invalid and means "no colour asked for", so such a label keeps the
    // colour it was built with.
    if (colour.isValid())
        l->setFontColour(colour);
    l->move(left, top);
    l->setAutoSize(true);
    return l;
}

// For text that needs a box of a set size, whatever the text is. Unlike label(), it applies the
// colour unconditionally, so callers have to pass a valid one.
Label* fixedLabel(QWidget* parent, int left, int top, int width, int height, const QString& text,
                  int fontHeight, bool bold, const QColor& colour) {
    auto* l = place(new Label(parent, text, fontHeight, bold), left, top, width, height);
    l->setFontColour(colour);
    return l;
}

SpeedButton* speedButton(QWidget* parent, int left, int top, int width, int height,
                         const QString& text) {
    return place(new SpeedButton(parent, text), left, top, width, height);
}

QPushButton* button(QWidget* parent, int left, int top, int width, int height,
                    const QString& text) {
    auto* b = place(new QPushButton(text, parent), left, top, width, height);
    b->setFont(layoutFont());
    return b;
}

ListBox* listBox(QWidget* parent, int left, int top, int width, int height,
                 const QStringList& items = {}) {
    auto* l = place(new ListBox(parent), left, top, width, height);
    l->setFont(layoutFont());
    // With the default empty list nothing is added; such boxes start empty and are filled while
    // the game runs, as openBuyPanel() does with ListBox3.
    l->addItems(items);
    return l;
}

QPlainTextEdit* memo(QWidget* parent, int left, int top, int width, int height,
                     const QString& text) {
    auto* m = place(new Memo(text, parent), left, top, width, height);
    m->setFont(layoutFont());
    m->setTabChangesFocus(true); // Tab moves on, as in every other control
    return m;
}

} // namespace

QIcon gameIcon() {
    QIcon icon;
    // Both sizes go into one QIcon, and Qt picks the one that suits the place where the icon is
    // shown.
    for (const auto* size : {"64x64", "128x128"})
        icon.addFile(QStringLiteral(":/icons/%1/brakkenfold.png").arg(QLatin1String(size)));
    return icon;
}

// Builds the whole widget tree and fills the member pointers that the handlers use. Each container
// is made before its children, because its pointer is passed to them as parent. Among siblings, a
// widget created later lies above earlier ones, so moving a block of lines can change what covers
// what.
void TForm1::buildLayout() {
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(gameIcon());
    setWindowFlag(Qt::FramelessWindowHint);
    setFont(layoutFont());
    // The width is the side panel's left edge plus its width, 615 + 185 = 800. The height is that
    // panel's 553, so the 600 pixel high map view reaches 47 pixels below the designed window.
    resize(800, 553);
    // Works on a copy of the palette and changes the Window role alone; the WindowText colour read
    // further down for Panel4 is therefore unaffected.
    QPalette formPalette = palette();
    formPalette.setColor(QPalette::Window, clr::clBackground);
    setPalette(formPalette);
    setAutoFillBackground(true);

    DrawBox = place(new ImageBox(this), 0, 0, 600, 600);
    DrawBox->hide();
    PaintBox1 = place(new PaintBox(this, clr::clBackground), 0, 0, 600, 600);

    Panel2 = place(new Panel(this), 615, 0, 185, 553);
    Panel2->hide();
    MiniMap = place(new ImageBox(Panel2), 8, 344, 100, 100);
    SpeedButton1 = speedButton(Panel2, 8, 8, 169, 17, tr("Меню"));
    SpeedButton1->setFont(layoutFont(11, true));
    Information = fixedLabel(Panel2, 24, 192, 113, 57, QString(), 16, false, clr::clRed);
    // ListBox2 and ListBox1 share one rectangle at the foot of the side panel (456 + 97 = 553), so
    // one covers the other if both are shown. goTo() hides both before each walk.
    ListBox2 = listBox(Panel2, 8, 456, 169, 97);
    ListBox2->hide();
    ListBox1 = listBox(Panel2, 8, 456, 169, 97);
    ListBox1->hide();
    // Nested in Panel2, so its coordinates count from there: 1 + 183 = 184 leaves a one pixel
    // margin on either side of the 185 pixel panel.
    Panel3 = place(new Panel(Panel2), 1, 33, 183, 280);
    mh_Money = label(Panel3, 16, 16, tr("Деньги"), 11, true);
    mh_Health = label(Panel3, 16, 40, tr("Здоровье"), 11, true);
    mh_Power = label(Panel3, 16, 64, tr("Сила удара"), 11, true);
    mh_Autority = label(Panel3, 16, 88, tr("Авторитет"), 11, true);
    // The five group names come from standingGroup(), by index 0 to 4, and Panel4 below takes its
    // captions from the same source, so both panels agree on names and order.
    A1 = label(Panel3, 32, 112, standingGroup(0));
    A2 = label(Panel3, 32, 136, standingGroup(1));
    A3 = label(Panel3, 32, 160, standingGroup(2));
    A4 = label(Panel3, 32, 184, standingGroup(3));
    A5 = label(Panel3, 32, 208, standingGroup(4));
    mh_Shit = label(Panel3, 16, 232, tr("Запас какашек"), 11, true);

    // Starts hidden; openBuyPanel() shows it and lists the seller's prices, and either of its two
    // buttons hides it again.
    Buy_Panel = place(new Panel(this), 216, 152, 313, 177);
    Buy_Panel->hide();
    SpeedButton5 = speedButton(Buy_Panel, 48, 144, 81, 22, tr("Купить"));
    SpeedButton6 = speedButton(Buy_Panel, 160, 144, 81, 22, tr("Отмена"));
    Memo1 = memo(Buy_Panel, 8, 72, 297, 65, QString());
    ListBox3 = listBox(Buy_Panel, 8, 8, 297, 57);

    // The menu is not hidden here, unlike the other panels that open over the map. While it is up,
    // PaintBox1MouseMove() does no edge scrolling.
    Panel1 = place(new Panel(this, QColor(), false), 270, 150, 241, 225);
    // The picture covers the whole panel and is created before the buttons, so that they lie above
    // it.
    Image1 = place(new ImageBox(Panel1), 0, 0, 241, 225);
    Image1->setStretch(true);
    // Passed as a function of the pixel ratio, so the grain can be drawn for the screen in use. At
    // ratio 1 it is 53 x 334 pixels, stretched here to 241 x 225.
    Image1->setPicture([](qreal ratio) { return woodGrainPicture(ratio); });
    Button1 = button(Panel1, 8, 8, 225, 25, tr("Загрузить карту"));
    Button7 = button(Panel1, 8, 40, 225, 25, tr("Сохранить игру"));
    SpeedButton2 = speedButton(Panel1, 8, 72, 225, 25, tr("Опции"));
    SpeedButton3 = speedButton(Panel1, 8, 104, 225, 25, tr("Редактор карт"));
    SpeedButton3->setEnabled(false); // until the editor is found
    Button2 = button(Panel1, 8, 136, 225, 25, tr("Выход"));
    ProgressBar1 = place(new QProgressBar(Panel1), 8, 168, 225, 16);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    SpeedButton4 = speedButton(Panel1, 8, 192, 225, 22, tr("Вернуться к игре"));
    SpeedButton4->setEnabled(false);

    // The left edge of -8 puts the panel's first 8 pixels outside the window, so a child at 16
    // appears at 8. The four lists stand 136 pixels apart: 16, 152, 288, 424.
    Magazin = place(new Panel(this, clr::clSkyBlue), -8, 120, 569, 241);
    Magazin->hide();
    Label10 = label(Magazin, 56, 40, tr("Еда"));
    Label11 = label(Magazin, 192, 40, tr("Оружие"));
    Label12 = label(Magazin, 296, 40, tr("Инструменты садистов"));
    Label13 = label(Magazin, 464, 40, tr("Разное"));
    SpeedButton10 = speedButton(Magazin, 232, 208, 105, 22, tr("Закрыть"));
    Label14 = label(Magazin, 184, 9, tr("Магазин: \"Все для лицеиста\""), 16, true);
    ListBox4 = listBox(Magazin, 16, 64, 125, 129,
                       {tr("Хотдоги"), tr("Пирожки с говном"), tr("Пиво \"Багбир\""),
                        tr("Пиво \"Толстяк\""), tr("Водка Столичная"), tr("Флагман")});
    ListBox5 =
        listBox(Magazin, 152, 64, 125, 129,
                {tr("Нож"), tr("Кастет"), tr("Нун-чаки"), tr("Монтировка"), tr("Заточка"),
                 tr("Бита (бейсбольная)"), tr("Цепь"), tr("Пистолет ТТ"), tr("Автомат АК-47")});
    ListBox6 = listBox(Magazin, 288, 64, 125, 129,
                       {tr("Напильник"), tr("Щипцы"), tr("Иголки (вставлять под ногти)")});
    ListBox7 = listBox(Magazin, 424, 64, 125, 129,
                       {tr("Гандоны"), tr("Тетрадки"), tr("Вибраторы"), tr("Сумки"), tr("Портфели"),
                        tr("Кепка (как у Зюмбрякова)"), tr("Модные очки"), tr("Журнал")});

    // Its right edge is 256 + 393 = 649, which is 34 pixels past the side panel's left edge at
    // 615. It shows there because it is created after Panel2.
    Panel5 = place(new Panel(this, clr::clTeal), 256, 200, 393, 337);
    Panel5->hide();
    Photo_Terr = place(new ImageBox(Panel5), 96, 112, 177, 177);
    Photo_Terr->setStretch(true);
    Label5 = fixedLabel(Panel5, 24, 24, 233, 20, QStringLiteral("/"), 16, true, clr::clYellow);
    Label6 = fixedLabel(Panel5, 24, 64, 100, 20, QStringLiteral("/"), 16, true, clr::clYellow);
    SpeedButton8 = speedButton(Panel5, 128, 304, 121, 22, tr("Закрыть"));

    Info_Panel = place(new Panel(this, clr::clMoneyGreen), 80, 304, 409, 217);
    Info_Panel->setCaption(QStringLiteral("Info_Panel"));
    Info_Panel->hide();
    SpeedButton9 = speedButton(Info_Panel, 160, 184, 79, 22, tr("Закрыть"));
    Game_Info = memo(Info_Panel, 16, 16, 369, 153, QStringLiteral("Game_Info"));
    // What the game tells is read, selected and copied, never changed by the player.
    Game_Info->setReadOnly(true);
    // Has to follow setReadOnly(), which replaces the interaction flags; in the other order the
    // choice made here would be lost.
    Game_Info->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    Panel4 = place(new Panel(this, clr::clTeal), 168, 72, 393, 305);
    Panel4->hide();
    SpeedButton7 = speedButton(Panel4, 136, 264, 121, 22, tr("Закрыть"));
    const QColor windowText = palette().color(QPalette::WindowText);
    // The values size themselves and grow to the right from a fixed left edge, so a longer number
    // does not shift its caption.
    Money = label(Panel4, 121, 40, QStringLiteral("0"), 16, true, clr::clNavy);
    Label4 = label(Panel4, 17, 40, tr("Деньги"), 16, true, clr::clNavy);
    Label3 = label(Panel4, 17, 64, tr("Здоровье"), 16, true, clr::clNavy);
    Health = label(Panel4, 121, 64, QStringLiteral("0"), 16, true, clr::clNavy);
    AA1 = label(Panel4, 153, 136, QStringLiteral("0"), 16, true, clr::clNavy);
    Label2 = label(Panel4, 17, 112, tr("Авторитет"), 16, true, clr::clNavy);
    Label1 = label(Panel4, 17, 88, tr("Сила удара"), 16, true, clr::clNavy);
    Power = label(Panel4, 121, 88, QStringLiteral("0"), 16, true, clr::clNavy);
    // A fixed width is needed here: centring has no effect in a label that is only as wide as its
    // text.
    Chuvak = fixedLabel(Panel4, 8, 8, 129, 25, QStringLiteral("Chuvak"), 16, true, clr::clNavy);
    Chuvak->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Face_Hero = place(new ImageBox(Panel4), 208, 16, 169, 177);
    Face_Hero->setStretch(true);
    // Rows are 24 pixels apart from 136, and each group's value has the same top as its name:
    // group 3 is at 136 + 3 * 24 = 208, beside AA4.
    Label7 = label(Panel4, 32, 136, standingGroup(0), 16, true, windowText);
    Label8 = label(Panel4, 32, 160, standingGroup(1), 16, true, windowText);
    Label9 = label(Panel4, 32, 184, standingGroup(2), 16, true, windowText);
    Label15 = label(Panel4, 32, 208, standingGroup(3), 16, true, windowText);
    Label16 = label(Panel4, 32, 232, standingGroup(4), 16, true, windowText);
    AA2 = label(Panel4, 153, 160, QStringLiteral("0"), 16, true, clr::clPurple);
    AA3 = label(Panel4, 153, 184, QStringLiteral("0"), 16, true, clr::clPurple);
    AA4 = label(Panel4, 153, 208, QStringLiteral("0"), 16, true, clr::clPurple);
    AA5 = label(Panel4, 153, 232, QStringLiteral("0"), 16, true, clr::clPurple);

    Timer1 = new Timer(this, 1000);
    Timer2 = new Timer(this, 500);

    // The casts give the braced list a single element type; `this` and the panels have different
    // pointer types, and the loop would not compile without them. Panel3 is not listed; it holds
    // nothing but labels.
    for (QWidget* parent : {static_cast<QWidget*>(this), static_cast<QWidget*>(Panel1),
                            static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Buy_Panel),
                            static_cast<QWidget*>(Magazin), static_cast<QWidget*>(Panel5),
                            static_cast<QWidget*>(Info_Panel), static_cast<QWidget*>(Panel4)})
        stackGraphicControlsBelow(parent);
    // Has to come after the controls are created, since it reads their member pointers.
    setTabOrders();

    // The controls need the map view with the side panel beside it; the panels that open over
    // the map lie within that (the terrain panel reaching over the side panel is designed).
    // The side panel keeps to the right edge at the full client height.
    const QRect map = PaintBox1->geometry();
    // QRect::right() and bottom() name the last pixel inside, hence the + 1: 599 + 1 + 185 = 785
    // wide and 599 + 1 = 600 high.
    new AutoScroll(this, QSize(map.right() + 1 + Panel2->width(), map.bottom() + 1), Panel2);
}

void TForm1::setTabOrders() {
    // Reading order: each container's controls top to bottom and left to right, the containers
    // as they stack (Panel1, Panel2, Buy_Panel, Panel4, Panel5, Info_Panel, Magazin), the map
    // last so that the menu's first button has the focus at the start; the panels themselves
    // and the progress bar take no focus.
    const QWidgetList chain = {
        Button1,      Button7,      SpeedButton2, SpeedButton3,  Button2,      SpeedButton4,
        SpeedButton1, ListBox1,     ListBox2,     ListBox3,      Memo1,        SpeedButton5,
        SpeedButton6, SpeedButton7, SpeedButton8, Game_Info,     SpeedButton9, ListBox4,
        ListBox5,     ListBox6,     ListBox7,     SpeedButton10, PaintBox1};
    // Links neighbours in list order, each call starting from the widget the previous one placed;
    // Qt needs that sequence for a whole chain. The 23 widgets take 22 calls.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

} // namespace bf
