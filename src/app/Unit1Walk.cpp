// The map view's mouse-down: a left click inspects a cell; a right click walks the player there
// cell by cell, then the cell he arrives on offers what it holds and the view follows a click
// near its edge.
#include "app/Unit1.h"

#include "platform_core/System.h"
#include "play/Messages.h"
#include "play/Walk.h"

#include <algorithm>

namespace bf {

void TForm1::PaintBox1MouseDown(TMouseButton Button, TShiftState, int X, int Y) {
    // A scaled screen can report the view's last pixel rounded up past it; such a position
    // counts as the nearest pixel of the view, so no cell outside the grid is ever read.
    X = std::clamp(X, 0, ViewCells * CellSize - 1);
    Y = std::clamp(Y, 0, ViewCells * CellSize - 1);
    if (Button == TMouseButton::mbLeft)
        inspect(X, Y);
    else if (Button == TMouseButton::mbRight)
        goTo(X, Y);
}

void TForm1::goTo(int X, int Y) {
    ListBox1->hide();
    ListBox2->hide();
    MarkX = X;
    MarkY = Y;
    walkTo(X, Y);
    arrive();
    scrollAfterWalk(X, Y);
    RedrawAll();
}

void TForm1::walkTo(int X, int Y) {
    playSteps(planWalk(Territory, Player.X, Player.Y, cellAt(ViewX, X), cellAt(ViewY, Y)), true);
}

void TForm1::playSteps(const std::vector<WalkStep>& steps, bool withStepSound) {
    const QString stepSound = dataFile(u"sounds\\step_sound.wav");
    for (const WalkStep& step : steps) {
        (step.horizontal ? Player.X : Player.Y) = step.cell;
        Sleep(StepDelay);
        if (withStepSound && FileExists(stepSound))
            sound_.PlaySound(stepSound);
        HeroFrame = step.heroFrame;
        RedrawStep();
        pacer_.frameShown();
    }
}

void TForm1::arrive() {
    const Arrival arrival = arrivalOn(Territory[Player.X][Player.Y].Kind);
    switch (arrival.terrain) {
    case TerrainArrival::WallBox:
        dialogs_.showMessage(Messages::WallBox());
        ShowInfo(Messages::WallInfo());
        break;
    case TerrainArrival::TerrainMenu:
        ShowTerrainMenu(arrival.terrainMenu);
        break;
    case TerrainArrival::Shop:
        Magazin->show();
        break;
    case TerrainArrival::Nothing:
        break;
    }
    // Read only now: a box above runs the event loop, and a tick may have brought a character.
    if (const HeroKindInfo* kind = heroKind(Heroes[Player.X][Player.Y].Kind))
        ShowHeroMenu(kind->menu);
}

void TForm1::scrollAfterWalk(int X, int Y) {
    const EdgeBands bands = autoScrollBands(X, Y);
    for (int i = 0; i < AutoScrollCalls && bands.right; ++i)
        if (mayAutoScrollRight(ViewX, Player.X))
            ScrollRight();
    for (int i = 0; i < AutoScrollCalls && bands.left; ++i)
        ScrollLeft();
    for (int i = 0; i < AutoScrollCalls && bands.down; ++i)
        ScrollDown();
    for (int i = 0; i < AutoScrollCalls && bands.up; ++i)
        ScrollUp();
}

} // namespace bf
