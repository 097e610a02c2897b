// The game's keys: a cell cursor on the map that the arrows move, a key for each mouse action
// calling the very handler the mouse calls, and the focus that follows the panels.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

class QKeyEvent;
class QWidget;

namespace bf {

class Dialogs;
class TForm1;

class GameKeys : public QObject {
public:
    GameKeys(TForm1& form, Dialogs& dialogs);

    // A world was loaded: the cursor stands on the player's cell, hidden until a cursor key,
    // and the map takes the focus.
    void worldLoaded();
    // Stops watching the controls and drawing the cursor: the window is being destroyed.
    void detach();
    // Acts on a key the focused control left unhandled; false when it is none of the game's.
    bool keyPressed(const QKeyEvent& event);

    int cursorX() const { return cursorX_; }
    int cursorY() const { return cursorY_; }
    bool cursorShown() const { return shown_; }
    // The cursor cell's middle on the map view, where a click on it lands.
    QPoint cursorPixel() const;
    // Where the frame is drawn; empty while the mouse is used or the cell is out of view.
    QRect cursorFrame() const;

    // Told after every move of the cursor and after a walk to it, which changes what stands
    // there (the screen reader's focus follows it).
    std::function<void()> cursorChanged;

    // The key list F1 shows.
    static QString keysHelp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mapKey(const QKeyEvent& event);
    bool escape();
    void moveCursor(int x, int y);
    // Scrolls as the edge bands do, one cell a call, until the cursor's cell is in view.
    void keepCursorInView();
    void setShown(bool shown);
    // The focus after a panel or an action list opened or closed: into the topmost open
    // panel, else the map.
    void settleFocus(QWidget* opened);

    TForm1& form_;
    Dialogs& dialogs_;
    QList<QWidget*> watched_;
    int cursorX_ = 0, cursorY_ = 0;
    bool shown_ = false;
    QPoint lastMouse_{-1, -1};
};

} // namespace bf
