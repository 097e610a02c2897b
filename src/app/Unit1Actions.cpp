// The action menus' double clicks: each known entry is tested in turn, independently of the
// others, and acts on the records under the player at that moment.
#include "app/Unit1.h"

#include "draw/CellMark.h"
#include "platform/System.h"
#include "play/Actions.h"

namespace bf {

namespace {

// The position of the rude answer in a hero menu, whatever its text.
constexpr int RudeAnswerRow = 6;

const QString LostSounds = QStringLiteral("Звуки по дороге потерялись ??");

} // namespace

void TForm1::ListBox1DblClick() {
    // The entry is read anew for each test; with none selected the first read fails.
    if (ListBox1->selectedText() == u"Зашмонать")
        robCharacter();
    if (ListBox1->selectedText() == u"Купить")
        openBuyPanel();
    if (ListBox1->selectedText() == u"Испиздить до смерти")
        startFight();
    if (ListBox1->currentRow() == RudeAnswerRow)
        answerRudely();
    if (ListBox1->selectedText() == u"Выебать") {
        seduce(Player);
        playActionSound(u"sounds\\eblya.wav", LostSounds);
        ShowInfo(QStringLiteral(
            "Ебля училок повышает ваш авторитет в преподавательском составе - Авторитет +10"));
    }
    RedrawAll();
}

void TForm1::robCharacter() {
    if (!rob(world))
        ShowInfo(QStringLiteral("Ты получил пизды - чувак оказался сильнее. Он отобрал у тебя "
                                "все деньги. И твое здоровье -10"));
    for (const auto& [x, y] : watchingTeachers(world)) {
        // Straight onto the screen, in the map view's black; the frame that ends the handler
        // paints over it.
        if (PaintBox1->onScreen()) {
            drawCellMark(PaintBox1->canvas(), PaintBox1->tools, x, y, ViewX, ViewY);
            PaintBox1->update();
        }
        ShowInfo(QStringLiteral("Тебя запалили за шмоном - Авторитет у учителей -10"));
        punishRobbery(Player);
    }
}

void TForm1::answerRudely() {
    const QString sound = dataFile(u"sounds\\nahui.wav");
    if (FileExists(sound)) {
        sound_.PlaySound(sound);
        dialogs_.showMessage(QStringLiteral("На хуй твоя жопа хороша ..."));
    } else {
        dialogs_.showMessage(LostSounds);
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
