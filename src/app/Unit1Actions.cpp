// The action menus' double clicks: each known entry is tested in turn, independently of the
// others, and acts on the records under the player at that moment.
#include "app/Unit1.h"

#include "draw/CellMark.h"
#include "platform_core/System.h"
#include "play/Actions.h"
#include "play/MenuEntries.h"
#include "play/Messages.h"

namespace bf {

void TForm1::ListBox1DblClick() {
    for (const HeroMenuEntry& entry : heroMenuEntries()) {
        // With none selected the first read of the text fails.
        if (!isChosen(
                entry, [&] { return ListBox1->selectedText(); }, ListBox1->currentRow()))
            continue;
        switch (entry.action) {
        case HeroAction::Rob:
            robCharacter();
            break;
        case HeroAction::OpenBuyPanel:
            playActionSound(entry);
            openBuyPanel();
            break;
        case HeroAction::StartFight:
            playActionSound(entry);
            startFight();
            break;
        case HeroAction::AnswerRudely:
            if (playActionSound(entry))
                dialogs_.showMessage(Messages::RudeAnswer());
            break;
        case HeroAction::Seduce:
            seduce(Player);
            playActionSound(entry);
            ShowInfo(Messages::Seduced());
            break;
        }
    }
    RedrawAll();
}

void TForm1::robCharacter() {
    const Robbery robbery = commitRobbery(world);
    if (!robbery.won)
        ShowInfo(Messages::RobberyLost());
    for (const auto& [x, y] : robbery.seenBy) {
        // Straight onto the screen, in the map view's black; the frame that ends the handler
        // paints over it.
        if (PaintBox1->onScreen()) {
            drawCellMark(PaintBox1->canvas(), PaintBox1->tools, x, y, ViewX, ViewY);
            PaintBox1->update();
        }
        ShowInfo(Messages::RobberySeen());
    }
}

void TForm1::ListBox2DblClick() {
    for (const TerrainAction& action : terrainActions()) {
        if (ListBox2->selectedText() == action.entry) {
            useTerrainObject(world, action);
            ShowInfo(shownTerrainMessage(action.message));
        }
    }
    RedrawAll();
    ListBox2->hide();
}

bool TForm1::playActionSound(const HeroMenuEntry& entry) {
    const QString path = dataFile(entry.sound);
    if (!FileExists(path)) {
        dialogs_.showMessage(entry.soundMissing());
        return false;
    }
    sound_.PlaySound(path);
    return true;
}

} // namespace bf
