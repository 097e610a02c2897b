// The action menus' double clicks: each known entry is tested in turn, independently of the
// others, and acts on the records under the player at that moment.
#include "app/Unit1.h"

#include "draw/CellMark.h"
#include "platform/System.h"
#include "play/Actions.h"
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
            openBuyPanel();
            break;
        case HeroAction::StartFight:
            startFight();
            break;
        case HeroAction::AnswerRudely:
            answerRudely();
            break;
        case HeroAction::Seduce:
            seduce(Player);
            playActionSound(u"sounds\\eblya.wav", Messages::LostSounds);
            ShowInfo(Messages::Seduced);
            break;
        }
    }
    RedrawAll();
}

void TForm1::robCharacter() {
    if (!rob(world))
        ShowInfo(Messages::RobberyLost);
    for (const auto& [x, y] : watchingTeachers(world)) {
        // Straight onto the screen, in the map view's black; the frame that ends the handler
        // paints over it.
        if (PaintBox1->onScreen()) {
            drawCellMark(PaintBox1->canvas(), PaintBox1->tools, x, y, ViewX, ViewY);
            PaintBox1->update();
        }
        ShowInfo(Messages::RobberySeen);
        punishRobbery(Player);
    }
}

void TForm1::answerRudely() {
    const QString sound = dataFile(u"sounds\\nahui.wav");
    if (FileExists(sound)) {
        sound_.PlaySound(sound);
        dialogs_.showMessage(Messages::RudeAnswer);
    } else {
        dialogs_.showMessage(Messages::LostSounds);
    }
}

void TForm1::ListBox2DblClick() {
    for (const TerrainAction& action : terrainActions()) {
        if (ListBox2->selectedText() == action.entry) {
            useTerrainObject(world, action);
            ShowInfo(QString::fromUtf16(action.message));
        }
    }
    RedrawAll();
    ListBox2->hide();
}

void TForm1::playActionSound(QStringView relative, const QString& missing) {
    const QString path = dataFile(relative);
    if (FileExists(path))
        sound_.PlaySound(path);
    else
        dialogs_.showMessage(missing);
}

} // namespace bf
