// The start-up rows' fair baseline: the game's window as bare Qt builds it, with the same
// controls, texts, fonts, colours and the two 600 x 600 buffers, and none of the game's code.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

// Builds one frameless form with its panels, lists, buttons and labels at fixed pixel positions,
// then runs the event loop. The helpers each create a child, place it and leave it to its parent,
// which deletes it. The order in main matters: the font family is looked up before the first label
// is made, and the frame image is declared before the form that draws it. Siblings made later lie
// above earlier ones. Of the panels directly on the form, only the menu is shown at the start.
const QColor Desktop{58, 110, 165};
const QColor Red{255, 0, 0};
const QColor Yellow{255, 255, 0};
const QColor Navy{0, 0, 128};
const QColor Purple{128, 0, 128};
const QColor Teal{0, 128, 128};
const QColor SkyBlue{166, 202, 240};
const QColor MoneyGreen{192, 220, 192};

QString labelFamily; // MS Sans Serif, where the system has it

// Sizes are in pixels, not points, so the text keeps its size at another screen resolution and
// still fits the fixed positions. The second family is used where the first is not installed.
QFont sans(int pixels = 11, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Labels in the designed face: its 8 and 12 point bitmaps have cells 13 and 20 pixels high.
QFont labelFont(int height, bool bold) {
    // Empty when the font file is absent or did not load. The fallback then takes the height as
    // given, 11 or 16 pixels, instead of the 13 or 20 below.
    if (labelFamily.isEmpty())
        return sans(height, bold);
    QFont font(labelFamily);
    // Just two sizes exist here: 11 becomes 13, and any other height becomes 20.
    font.setPixelSize(height == 11 ? 13 : 20);
    font.setBold(bold);
    return font;
}

// Returns the widget in its own type, so that a call can go on with members of that type, as in
// at(new QListWidget(parent), ...)->hide(). The position is relative to the parent.
template <class W> W* at(W* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A child widget does not paint its own background by default, so the palette colour shows only
// with auto-fill switched on.
void fill(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// An invalid colour, the default, stands for the palette's button colour. Coordinates of children
// count from this panel's corner, not the form's.
QFrame* panel(QWidget* parent, int left, int top, int width, int height, QColor colour = {},
              bool bevel = true) {
    auto* frame = at(new QFrame(parent), left, top, width, height);
    frame->setFrameStyle(bevel ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    fill(frame, colour.isValid() ? colour : frame->palette().color(QPalette::Button));
    // An explicit hide outlasts the showing of the parent: the panel stays hidden until show is
    // called on it.
    frame->hide();
    return frame;
}

// A label without a fixed size fits its text, so the font has to be set before adjustSize measures
// it. With a fixed size the text starts at the top left of that box.
QLabel* label(QWidget* parent, int left, int top, const QString& text, int height = 11,
              bool bold = false, QColor colour = {}, QSize fixed = {}) {
    auto* l = new QLabel(text, parent);
    l->setFont(labelFont(height, bold));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (colour.isValid()) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, colour);
        l->setPalette(palette);
    }
    l->move(left, top);
    // A default QSize is -1 by -1 and so not valid, which selects the fitted size.
    if (fixed.isValid())
        l->resize(fixed);
    else
        l->adjustSize();
    return l;
}

// The button is returned so that a caller can change it further, as the side panel does to make
// its text bold.
QToolButton* speedButton(QWidget* parent, int left, int top, int width, int height,
                         const QString& text, bool enabled = true) {
    auto* b = at(new QToolButton(parent), left, top, width, height);
    b->setText(text);
    b->setFont(sans());
    b->setEnabled(enabled);
    return b;
}

QPushButton* button(QWidget* parent, int left, int top, const QString& text) {
    auto* b = at(new QPushButton(text, parent), left, top, 225, 25);
    b->setFont(sans());
    return b;
}

QListWidget* list(QWidget* parent, int left, int top, int width, int height,
                  const QStringList& items = {}) {
    auto* l = at(new QListWidget(parent), left, top, width, height);
    l->setFont(sans());
    l->addItems(items);
    return l;
}

// Returns nothing, as no caller changes the editor afterwards; the parent owns it.
void memo(QWidget* parent, int left, int top, int width, int height, const QString& text) {
    at(new QPlainTextEdit(text, parent), left, top, width, height)->setFont(sans());
}

// The map view: shows its frame, as the game's shows the last one drawn.
class MapView : public QWidget {
public:
    // Keeps a reference, not a copy: the image must outlive the widget, and what is painted into
    // it later appears at the next repaint.
    MapView(QWidget* parent, const QImage& frame) : QWidget(parent), frame_(frame) {}

protected:
    // The temporary painter is destroyed at the end of the statement, so painting on the widget
    // has ended before the handler returns.
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, frame_); }

private:
    const QImage& frame_;
};

// The outer panel is never shown here, so its whole content is created and laid out but stays out
// of sight, the status panel included.
void buildSidePanel(QWidget* form) {
    QFrame* side = panel(form, 615, 0, 185, 553);
    at(new QLabel(side), 8, 344, 100, 100);
    speedButton(side, 8, 8, 169, 17, QStringLiteral("Меню"))->setFont(sans(11, true));
    // The text is empty, so a fitted label would have next to no room; the box of 113 by 57 is
    // therefore given.
    label(side, 24, 192, QString(), 16, false, Red, {113, 57});
    // Two separate lists share one rectangle, and both start hidden.
    list(side, 8, 456, 169, 97)->hide();
    list(side, 8, 456, 169, 97)->hide();
    QFrame* status = panel(side, 1, 33, 183, 280);
    // Undoes the hide made by panel, so that this part appears together with the side panel
    // instead of needing its own show.
    status->show();
    label(status, 16, 16, QStringLiteral("Деньги"), 11, true);
    label(status, 16, 40, QStringLiteral("Здоровье"), 11, true);
    label(status, 16, 64, QStringLiteral("Сила удара"), 11, true);
    label(status, 16, 88, QStringLiteral("Авторитет"), 11, true);
    label(status, 32, 112, QStringLiteral("У ботаников"));
    label(status, 32, 136, QStringLiteral("У гопников"));
    label(status, 32, 160, QStringLiteral("У нефоров"));
    label(status, 32, 184, QStringLiteral("У реперов"));
    label(status, 32, 208, QStringLiteral("У учителей"));
    label(status, 16, 232, QStringLiteral("Запас какашек"), 11, true);
}

void buildMenu(QWidget* form, const QImage& grain) {
    QFrame* menu = panel(form, 270, 150, 241, 225, {}, false);
    // The one panel on the form that is visible when the window opens.
    menu->show();
    // Made before the buttons, so that they lie above the picture, which fills the whole panel.
    auto* picture = at(new QLabel(menu), 0, 0, 241, 225);
    // Stretches the 53 by 334 picture to the label's 241 by 225.
    picture->setScaledContents(true);
    // The pixmap holds its own pixels, so unlike the map view's frame the grain need not outlive
    // this call.
    picture->setPixmap(QPixmap::fromImage(grain));
    button(menu, 8, 8, QStringLiteral("Загрузить карту"));
    button(menu, 8, 40, QStringLiteral("Сохранить игру"));
    speedButton(menu, 8, 72, 225, 25, QStringLiteral("Опции"), false);
    speedButton(menu, 8, 104, 225, 25, QStringLiteral("Редактор карт"), false);
    button(menu, 8, 136, QStringLiteral("Выход"));
    auto* progress = at(new QProgressBar(menu), 8, 168, 225, 16);
    progress->setRange(0, 100);
    progress->setValue(0);
    progress->setTextVisible(false);
    speedButton(menu, 8, 192, 225, 22, QStringLiteral("Вернуться к игре"), false);
}

void buildShop(QWidget* form) {
    // Starts 8 pixels left of the form, which cuts off that strip with the left bevel. A child at
    // 16 thus appears at 8 on the form, and the panel's right edge is at -8 + 569 = 561.
    QFrame* shop = panel(form, -8, 120, 569, 241, SkyBlue);
    label(shop, 56, 40, QStringLiteral("Еда"));
    label(shop, 192, 40, QStringLiteral("Оружие"));
    label(shop, 296, 40, QStringLiteral("Инструменты садистов"));
    label(shop, 464, 40, QStringLiteral("Разное"));
    speedButton(shop, 232, 208, 105, 22, QStringLiteral("Закрыть"));
    label(shop, 184, 9, QStringLiteral("Магазин: \"Все для лицеиста\""), 16, true);
    list(shop, 16, 64, 125, 129,
         {QStringLiteral("Хотдоги"), QStringLiteral("Пирожки с говном"),
          QStringLiteral("Пиво \"Багбир\""), QStringLiteral("Пиво \"Толстяк\""),
          QStringLiteral("Водка Столичная"), QStringLiteral("Флагман")});
    list(shop, 152, 64, 125, 129,
         {QStringLiteral("Нож"), QStringLiteral("Кастет"), QStringLiteral("Нун-чаки"),
          QStringLiteral("Монтировка"), QStringLiteral("Заточка"),
          QStringLiteral("Бита (бейсбольная)"), QStringLiteral("Цепь"),
          QStringLiteral("Пистолет ТТ"), QStringLiteral("Автомат АК-47")});
    list(shop, 288, 64, 125, 129,
         {QStringLiteral("Напильник"), QStringLiteral("Щипцы"),
          QStringLiteral("Иголки (вставлять под ногти)")});
    list(shop, 424, 64, 125, 129,
         {QStringLiteral("Гандоны"), QStringLiteral("Тетрадки"), QStringLiteral("Вибраторы"),
          QStringLiteral("Сумки"), QStringLiteral("Портфели"),
          QStringLiteral("Кепка (как у Зюмбрякова)"), QStringLiteral("Модные очки"),
          QStringLiteral("Журнал")});
}

void buildCharacterPanel(QWidget* form) {
    QFrame* character = panel(form, 168, 72, 393, 305, Teal);
    speedButton(character, 136, 264, 121, 22, QStringLiteral("Закрыть"));
    // Only the background colour of this panel was changed, so this is still the text colour it
    // inherited.
    const QColor text = character->palette().color(QPalette::WindowText);
    label(character, 121, 40, QStringLiteral("0"), 16, true, Navy);
    label(character, 17, 40, QStringLiteral("Деньги"), 16, true, Navy);
    label(character, 17, 64, QStringLiteral("Здоровье"), 16, true, Navy);
    label(character, 121, 64, QStringLiteral("0"), 16, true, Navy);
    label(character, 153, 136, QStringLiteral("0"), 16, true, Navy);
    label(character, 17, 112, QStringLiteral("Авторитет"), 16, true, Navy);
    label(character, 17, 88, QStringLiteral("Сила удара"), 16, true, Navy);
    label(character, 121, 88, QStringLiteral("0"), 16, true, Navy);
    // Replaces the left alignment set by label; the centring works within the fixed width of 129,
    // as a fitted label would have no spare room.
    label(character, 8, 8, QStringLiteral("Chuvak"), 16, true, Navy, {129, 25})
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Has no picture yet; one set later would be stretched to 169 by 177.
    at(new QLabel(character), 208, 16, 169, 177)->setScaledContents(true);
    label(character, 32, 136, QStringLiteral("У ботаников"), 16, true, text);
    label(character, 32, 160, QStringLiteral("У гопников"), 16, true, text);
    label(character, 32, 184, QStringLiteral("У нефоров"), 16, true, text);
    label(character, 32, 208, QStringLiteral("У реперов"), 16, true, text);
    label(character, 32, 232, QStringLiteral("У учителей"), 16, true, text);
    // Values for the lower four of the five rows; the first row's, at 136, is made above in navy.
    for (int top : {160, 184, 208, 232})
        label(character, 153, top, QStringLiteral("0"), 16, true, Purple);
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before the font database or any widget is used.
    QApplication application(argc, argv);
    const QString face = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
    // A font that fails to load yields an empty family list, and value(0) then gives an empty
    // string, so labels fall back to the sans font.
    if (QFile::exists(face))
        labelFamily =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(face))
                .value(0);

    // The back buffer and the frame on screen, each written whole as the game's are.
    QImage backBuffer(600, 600, QImage::Format_RGB32);
    // A new QImage leaves its pixels uninitialised; the fill writes all 600 x 600 x 4 = 1,440,000
    // bytes.
    backBuffer.fill(Qt::white);
    QImage frame(600, 600, QImage::Format_RGB32);
    frame.fill(Desktop);
    QImage grain(53, 334, QImage::Format_RGB888);
    grain.fill(QColor(92, 75, 37));

    // Declared after the frame and the application, so it is destroyed before both, and its map
    // view never refers to a dead image.
    QWidget form;
    form.setWindowTitle(QStringLiteral("Form1"));
    form.setWindowFlag(Qt::FramelessWindowHint);
    // Children that set no font of their own inherit this one.
    form.setFont(sans());
    fill(&form, Desktop);
    // Hidden, and at the same place as the map view made next.
    at(new QLabel(&form), 0, 0, 600, 600)->hide();
    at(new MapView(&form, frame), 0, 0, 600, 600);
    buildSidePanel(&form);

    // Hidden like the others, and below every panel made after it.
    QFrame* buy = panel(&form, 216, 152, 313, 177);
    speedButton(buy, 48, 144, 81, 22, QStringLiteral("Купить"));
    speedButton(buy, 160, 144, 81, 22, QStringLiteral("Отмена"));
    memo(buy, 8, 72, 297, 65, QString());
    list(buy, 8, 8, 297, 57);

    buildMenu(&form, grain);
    buildShop(&form);

    QFrame* terrain = panel(&form, 256, 200, 393, 337, Teal);
    at(new QLabel(terrain), 96, 112, 177, 177)->setScaledContents(true);
    label(terrain, 24, 24, QStringLiteral("/"), 16, true, Yellow, {233, 20});
    label(terrain, 24, 64, QStringLiteral("/"), 16, true, Yellow, {100, 20});
    speedButton(terrain, 128, 304, 121, 22, QStringLiteral("Закрыть"));

    QFrame* info = panel(&form, 80, 304, 409, 217, MoneyGreen);
    speedButton(info, 160, 184, 79, 22, QStringLiteral("Закрыть"));
    memo(info, 16, 16, 369, 153, QStringLiteral("Game_Info"));

    buildCharacterPanel(&form);
    QTimer clock, fights;
    // Setting an interval does not start a timer, so neither of the two fires.
    clock.setInterval(1000);
    fights.setInterval(500);

    // Gives the form the screen's free area before it is first shown; without a screen it keeps
    // its default size.
    if (const QScreen* screen = form.screen())
        form.setGeometry(screen->availableGeometry());
    form.showMaximized();
    return QApplication::exec();
}
