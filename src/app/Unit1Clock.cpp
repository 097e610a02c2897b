// The world clock: once a second the defeat check, the side panel, the minimap and the
// characters' wandering, then a new frame.
#include "app/Unit1.h"

#include "app/GameAccessible.h"
#include "draw/MiniMapFrame.h"
#include "play/Messages.h"
#include "play/SidePanel.h"
#include "play/Wander.h"

namespace bf {

namespace {

// Marks every character met on the minimap and lets the window tell an accosted player.
class MiniMapMarks : public WanderObserver {
public:
    MiniMapMarks(TForm1& form, QImage& canvas) : form_(form), canvas_(canvas) {}
    void characterMet(int x, int y) override {
        drawMiniMapMark(canvas_, form_.MiniMap->tools, x, y);
    }
    void playerAccosted() override { form_.ShowInfo(Messages::Accosted()); }

private:
    TForm1& form_;
    QImage& canvas_;
};

} // namespace

void TForm1::Timer1Timer() {
    if (isDefeated(Player)) {
        ShowInfo(Messages::Defeat());
        Timer1->setEnabled(false);
    }
    ShowPlayerValues();
    drawMiniMapFrame(MiniMap->canvas(), MiniMap->tools, ViewX, ViewY, Player.X, Player.Y);
    MiniMapMarks marks(*this, MiniMap->canvas());
    wanderTick(world, marks);
    MiniMap->update();
    nameMiniMap(*this);
    RedrawAll();
}

void TForm1::ShowPlayerValues() {
    const auto captions = sidePanelCaptions(Player);
    Label* const labels[] = {mh_Money, mh_Health, A1, A2, A3, A4, A5, mh_Power, mh_Shit};
    for (std::size_t i = 0; i < captions.size(); ++i)
        labels[i]->setCaption(captions[i]);
}

} // namespace bf
