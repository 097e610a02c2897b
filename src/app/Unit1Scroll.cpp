// Scrolling the map view: the four one-cell scrolls, the edge bands and the minimap. A scroll
// that cannot move the view leaves the screen as it is.
#include "app/Unit1.h"

#include "play/Viewport.h"
#include "play/Walk.h"

namespace bf {

void TForm1::scroll(StepDirection direction) {
    if (scrollView(direction, ViewX, ViewY, MarkX, MarkY))
        RedrawAll();
}

void TForm1::ScrollRight() {
    scroll(StepDirection::Right);
}

void TForm1::ScrollLeft() {
    scroll(StepDirection::Left);
}

void TForm1::ScrollDown() {
    scroll(StepDirection::Down);
}

void TForm1::ScrollUp() {
    scroll(StepDirection::Up);
}

void TForm1::PaintBox1MouseMove(TShiftState, int X, int Y) {
    if (!Panel1->isHidden() || !options_.edgeScrolling)
        return;
    const EdgeBands bands = edgeBandsAt(X, Y);
    if (bands.right)
        ScrollRight();
    if (bands.left)
        ScrollLeft();
    if (bands.down)
        ScrollDown();
    if (bands.up)
        ScrollUp();
}

void TForm1::MiniMapMouseMove(TShiftState Shift, int X, int Y) {
    X = minimapCell(X);
    Y = minimapCell(Y);
    if (Shift & ssLeft) {
        if (const int start = minimapViewStart(X); start >= 0)
            ViewX = start;
        if (const int start = minimapViewStart(Y); start >= 0)
            ViewY = start;
        RedrawAll();
    }
    if (Shift & ssRight)
        playSteps(planMiniMapWalk(Player.X, X), false);
}

} // namespace bf
