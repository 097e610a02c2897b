// The window's life: construction, start-up values, close, repaint, and the event wiring.
#include "app/Unit1.h"

#include "app/GameAccessible.h"
#include "platform/CellGridAccessible.h"
#include "platform_core/DataDir.h"
#include "play/Messages.h"
#include "world/PlayerStart.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>

namespace bf {

// Territory, Heroes and Player are references into w, so the world must outlive the window.
// Members are initialised in the order the class declares them, whatever order stands here:
// settings_ and seamDataDir_ have to come before options_ and places_, and ownPacer_ before
// pacer_. places_ reads seamDataDir_ because seams.dataDir has been moved from by then. An own
// pacer is made only when none is handed in.
TForm1::TForm1(World& w, FormSeams seams)
    : world(w), Territory(w.Territory), Heroes(w.Heroes), Player(w.Player), dialogs_(seams.dialogs),
      sound_(seams.sound), seamDataDir_(std::move(seams.dataDir)), settings_(seams.settings),
      programs_(seams.programs), askOptions_(std::move(seams.askOptions)),
      options_(settings_ ? readOptions(*settings_) : GameOptions()),
      places_(settings_, QDir(seamDataDir_).filePath(QStringLiteral("maps"))),
      ownPacer_(seams.pacer ? nullptr : std::make_unique<DisplayPacer>(*this)),
      pacer_(seams.pacer ? *seams.pacer : *ownPacer_),
      frameClock_(seams.frameClock ? *seams.frameClock : steadyClock_) {
    // The layout comes first, since the wiring and GameKeys use its controls at once.
    buildLayout();
    connectEvents();
    // Owned by the window as its QObject child, so it is never deleted by hand.
    keys_ = new GameKeys(*this, dialogs_);
    nameGameControls(*this);
    // The options hold from the start: the sound's volume before the first sound plays.
    applyOptions();
    // Without a program finder the path stays empty, which disables the button just as an editor
    // that was not found does.
    editorPath_ = programs_ ? programs_->find(QStringLiteral("brakkenfold-editor")) : QString();
    SpeedButton3->setEnabled(!editorPath_.isEmpty());
    if (editorPath_.isEmpty())
        SpeedButton3->setToolTip(Messages::EditorMissing());
}

TForm1::~TForm1() {
    // The controls outlive this part of the window: nothing may reach it through them.
    keys_->detach();
    removeCellGrid(PaintBox1);
}

// Handlers run inside guarded(), as Qt does not support exceptions passing through its event loop.
// The lambda takes no arguments, so whatever the signal carries, such as the checked state of
// clicked, is dropped.
void TForm1::connectEvents() {
    auto on = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
    };
    on(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    on(Button7, &QPushButton::clicked, &TForm1::Button7Click);
    on(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    on(SpeedButton1, &QToolButton::clicked, &TForm1::SpeedButton1Click);
    on(SpeedButton2, &QToolButton::clicked, &TForm1::SpeedButton2Click);
    on(SpeedButton3, &QToolButton::clicked, &TForm1::SpeedButton3Click);
    on(SpeedButton4, &QToolButton::clicked, &TForm1::SpeedButton4Click);
    on(SpeedButton9, &QToolButton::clicked, &TForm1::SpeedButton9Click);
    on(SpeedButton7, &QToolButton::clicked, &TForm1::SpeedButton7Click);
    on(SpeedButton8, &QToolButton::clicked, &TForm1::SpeedButton8Click);
    on(SpeedButton5, &QToolButton::clicked, &TForm1::SpeedButton5Click);
    on(SpeedButton6, &QToolButton::clicked, &TForm1::SpeedButton6Click);
    on(SpeedButton10, &QToolButton::clicked, &TForm1::SpeedButton10Click);
    on(ListBox1, &ListBox::DblClick, &TForm1::ListBox1DblClick);
    on(ListBox2, &ListBox::DblClick, &TForm1::ListBox2DblClick);
    on(ListBox3, &ListBox::Click, &TForm1::ListBox3Click);
    connect(PaintBox1, &PaintBox::mouseMoved, this, [this](unsigned shift, int x, int y) {
        guarded([&] { PaintBox1MouseMove(shift, x, y); });
    });
    connect(PaintBox1, &PaintBox::mouseDown, this,
            [this](TMouseButton button, unsigned shift, int x, int y) {
                guarded([&] { PaintBox1MouseDown(button, shift, x, y); });
            });
    onTimer(Timer1, &TForm1::Timer1Timer);
    onTimer(Timer2, &TForm1::Timer2Timer);
    connect(MiniMap, &ImageBox::mouseMoved, this, [this](unsigned shift, int x, int y) {
        guarded([&] { MiniMapMouseMove(shift, x, y); });
    });
    // The map view is where the window's repaint shows; a paint caused by RedrawAll itself
    // must not compose again, and no modal box may open inside a paint.
    PaintBox1->onPaint = [this] {
        if (composing_)
            return;
        inPaint_ = true;
        // The failure comes back as a value, so inPaint_ is cleared on every path before the
        // message is put off until after the paint.
        const auto failure = failureOf([&] { FormPaint(); });
        inPaint_ = false;
        if (failure)
            showExceptionLater(this, dialogs_, *failure);
    };
}

// A handler that opens a modal box runs a nested event loop in which the timer goes on ticking.
// Those ticks are dropped, not queued, until the first call returns. Every timer has its own flag,
// shared with the lambda because it must outlive this call, so Timer1 being busy does not hold up
// Timer2.
void TForm1::onTimer(Timer* timer, void (TForm1::*handler)()) {
    auto running = std::make_shared<bool>(false);
    connect(timer, &QTimer::timeout, this, [this, handler, running] {
        if (*running)
            return;
        *running = true;
        guarded([&] { (this->*handler)(); });
        *running = false;
    });
}

// DataDir is filled in FormCreate(), so paths are to be asked for only from then on.
QString TForm1::dataFile(QStringView relative) const {
    return dataPath(DataDir, relative);
}

void TForm1::FormCreate() {
    ViewX = 0;
    ViewY = 0;
    HeroFrame = 1;
    giveStartingValues(Player);
    // Set before the textures and sprites are loaded, and those before the first drawing that
    // needs them.
    DataDir = seamDataDir_;
    LoadTextures();
    LoadSprites();
    RedrawAll();
}

void TForm1::FormPaint() {
    // While the menu panel is open a repaint composes nothing new. Code that closes the menu
    // therefore calls RedrawAll() itself.
    if (Panel1->isHidden())
        RedrawAll();
}

void TForm1::ShowInfo(const QString& text) {
    // Shown before the text is set: GameKeys moves the focus on a text change only if this panel
    // is already visible. When it was open before, show() raises no event and the text change
    // alone brings the focus back.
    Info_Panel->show();
    Game_Info->setPlainText(text);
}

void TForm1::SpeedButton9Click() {
    // The hiding also makes GameKeys pass the focus to the topmost panel still open, or to the
    // map.
    Info_Panel->hide();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Stays false if the handler fails midway, and the key then goes on to the base class like an
    // unknown one.
    bool handled = false;
    guarded([&] { handled = keys_->keyPressed(*event); });
    if (!handled)
        QWidget::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The event is accepted whatever comes of FormClose(), so a failure reported there does not
    // keep the window open.
    guarded([&] { FormClose(); });
    event->accept();
}

} // namespace bf
