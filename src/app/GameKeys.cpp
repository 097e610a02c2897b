// The game's keys. Each one stands for a mouse action and calls that action's handler with what
// the mouse would give it: a cell's middle pixel for the map, a button's click for a button.
#include "app/GameKeys.h"

#include "app/Unit1.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

namespace bf {

GameKeys::GameKeys(TForm1& form, Dialogs& dialogs)
    : QObject(&form), form_(form), dialogs_(dialogs) {
    form_.PaintBox1->setFocusPolicy(Qt::StrongFocus);
    form_.PaintBox1->cursorFrame = [this] { return cursorFrame(); };
    watched_ << form_.PaintBox1;
    for (QWidget* opens :
         {static_cast<QWidget*>(form_.Panel4), static_cast<QWidget*>(form_.Info_Panel),
          static_cast<QWidget*>(form_.Panel5), static_cast<QWidget*>(form_.Magazin),
          static_cast<QWidget*>(form_.Panel1), static_cast<QWidget*>(form_.Buy_Panel),
          static_cast<QWidget*>(form_.ListBox1), static_cast<QWidget*>(form_.ListBox2)})
        watched_ << opens;
    for (QWidget* w : watched_)
        w->installEventFilter(this);
    // A new message in the open information panel is read too: the text takes the focus again.
    connect(form_.Game_Info, &QPlainTextEdit::textChanged, this, [this] {
        if (!watched_.isEmpty() && form_.Info_Panel->isVisibleTo(&form_))
            settleFocus(form_.Info_Panel);
    });
}

void GameKeys::detach() {
    for (QWidget* w : watched_)
        w->removeEventFilter(this);
    watched_.clear();
    form_.PaintBox1->cursorFrame = nullptr;
    cursorChanged = nullptr;
}

QString GameKeys::keysHelp() {
    return QCoreApplication::translate(
        "GameKeys",
        "Стрелки: двигать рамку по карте; Home, End: начало и конец ряда; PgUp, PgDn: верх и "
        "низ столбца.\n"
        "Enter: идти к рамке; пробел: осмотреть клетку рамки.\n"
        "Enter в списке действий: выбрать действие; Esc: назад к карте.\n"
        "Tab: следующая кнопка; пробел или Enter: нажать её.\n"
        "Esc: закрыть окно или открыть меню; F10: меню.\n"
        "Ctrl+O: загрузить карту; Ctrl+S: сохранить игру; Ctrl+Q: выход.");
}

void GameKeys::worldLoaded() {
    cursorX_ = form_.Player.X;
    cursorY_ = form_.Player.Y;
    setShown(false);
    settleFocus(nullptr);
}

QPoint GameKeys::cursorPixel() const {
    return {(cursorX_ - form_.ViewX) * CellSize + CellSize / 2,
            (cursorY_ - form_.ViewY) * CellSize + CellSize / 2};
}

QRect GameKeys::cursorFrame() const {
    const QRect cell((cursorX_ - form_.ViewX) * CellSize, (cursorY_ - form_.ViewY) * CellSize,
                     CellSize, CellSize);
    const QRect view(0, 0, ViewCells * CellSize, ViewCells * CellSize);
    return shown_ && view.contains(cell) ? cell : QRect();
}

bool GameKeys::keyPressed(const QKeyEvent& event) {
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    auto press = [this](QAbstractButton* button) {
        if (!button->isEnabled() || !button->isVisibleTo(&form_))
            return false;
        button->click();
        return true;
    };
    if (modifiers == Qt::ControlModifier) {
        if (key == Qt::Key_O)
            return press(form_.Button1);
        if (key == Qt::Key_S)
            return press(form_.Button7);
        if (key == Qt::Key_Q)
            return press(form_.Button2);
        return false;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    QWidget* focus = form_.focusWidget();
    if (key == Qt::Key_F1) {
        dialogs_.showMessage(keysHelp());
        return true;
    }
    if (key == Qt::Key_F10)
        return !form_.Panel1->isVisibleTo(&form_) && press(form_.SpeedButton1);
    if (key == Qt::Key_Escape) {
        if (focus == form_.ListBox1 || focus == form_.ListBox2) {
            form_.PaintBox1->setFocus();
            return true;
        }
        return escape();
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QAbstractButton*>(focus))
            return press(button);
    }
    return focus == form_.PaintBox1 && form_.Panel2->isVisibleTo(&form_) && mapKey(event);
}

bool GameKeys::escape() {
    // Top of the stacking first: what covers the others closes first.
    const std::pair<QWidget*, QAbstractButton*> closers[] = {
        {form_.Panel4, form_.SpeedButton7}, {form_.Info_Panel, form_.SpeedButton9},
        {form_.Panel5, form_.SpeedButton8}, {form_.Magazin, form_.SpeedButton10},
        {form_.Panel1, form_.SpeedButton4}, {form_.Buy_Panel, form_.SpeedButton6},
        {form_.Panel2, form_.SpeedButton1}};
    for (const auto& [panel, button] : closers) {
        if (!panel->isVisibleTo(&form_))
            continue;
        if (button->isEnabled())
            button->click();
        return true;
    }
    return false;
}

bool GameKeys::mapKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Left:
        moveCursor(cursorX_ - 1, cursorY_);
        return true;
    case Qt::Key_Right:
        moveCursor(cursorX_ + 1, cursorY_);
        return true;
    case Qt::Key_Up:
        moveCursor(cursorX_, cursorY_ - 1);
        return true;
    case Qt::Key_Down:
        moveCursor(cursorX_, cursorY_ + 1);
        return true;
    case Qt::Key_Home:
        moveCursor(0, cursorY_);
        return true;
    case Qt::Key_End:
        moveCursor(MapWidth - 1, cursorY_);
        return true;
    case Qt::Key_PageUp:
        moveCursor(cursorX_, 0);
        return true;
    case Qt::Key_PageDown:
        moveCursor(cursorX_, MapHeight - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        keepCursorInView();
        const QPoint at = cursorPixel();
        const bool walk = event.key() != Qt::Key_Space;
        form_.PaintBox1MouseDown(walk ? TMouseButton::mbRight : TMouseButton::mbLeft,
                                 walk ? ssRight : ssLeft, at.x(), at.y());
        // The walk's end is told as the cursor cell, now "Ты на x …" when he got there.
        if (walk && cursorChanged)
            cursorChanged();
        return true;
    }
    default:
        return false;
    }
}

void GameKeys::moveCursor(int x, int y) {
    cursorX_ = std::clamp(x, 0, MapWidth - 1);
    cursorY_ = std::clamp(y, 0, MapHeight - 1);
    setShown(true);
    keepCursorInView();
    if (cursorChanged)
        cursorChanged();
}

void GameKeys::keepCursorInView() {
    // Each scroll moves the view one cell towards the cursor, and the view always can: a cell
    // of the map outside the view lies on the side the view has room towards.
    while (cursorX_ < form_.ViewX && form_.ViewX > 0)
        form_.ScrollLeft();
    while (cursorX_ >= form_.ViewX + ViewCells && form_.ViewX < MaxView)
        form_.ScrollRight();
    while (cursorY_ < form_.ViewY && form_.ViewY > 0)
        form_.ScrollUp();
    while (cursorY_ >= form_.ViewY + ViewCells && form_.ViewY < MaxView)
        form_.ScrollDown();
}

void GameKeys::setShown(bool shown) {
    if (shown_ == shown)
        return;
    shown_ = shown;
    form_.PaintBox1->update();
}

bool GameKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.PaintBox1) {
        if (event->type() == QEvent::MouseButtonPress) {
            setShown(false);
        } else if (event->type() == QEvent::MouseMove) {
            // Qt also reports a pointer that did not move (on entering, on a new frame).
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (at != lastMouse_ && lastMouse_ != QPoint(-1, -1))
                setShown(false);
            lastMouse_ = at;
        }
        return false;
    }
    if (event->type() == QEvent::Show)
        settleFocus(static_cast<QWidget*>(watched));
    else if (event->type() == QEvent::Hide)
        settleFocus(nullptr);
    return false;
}

void GameKeys::settleFocus(QWidget* opened) {
    if (!form_.isVisible())
        return;
    // Each panel by the stacking, top first, with the control that takes the focus in it.
    const std::pair<QWidget*, QWidget*> panels[] = {
        {form_.Panel4, form_.SpeedButton7}, {form_.Info_Panel, form_.Game_Info},
        {form_.Panel5, form_.SpeedButton8}, {form_.Magazin, form_.ListBox4},
        {form_.Panel1, form_.Button1},      {form_.Buy_Panel, form_.ListBox3}};
    for (const auto& [panel, first] : panels) {
        if (!panel->isVisibleTo(&form_))
            continue;
        // A panel that stays open keeps the focus where it is inside it.
        if (panel != opened && panel->isAncestorOf(form_.focusWidget()))
            return;
        first->setFocus();
        return;
    }
    if (opened == form_.ListBox1 || opened == form_.ListBox2)
        opened->setFocus();
    else if (form_.Panel2->isVisibleTo(&form_))
        form_.PaintBox1->setFocus();
}

} // namespace bf
