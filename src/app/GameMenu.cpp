// The game menu: loading and saving the two map files with the player beside them, pausing,
// resuming and leaving. The dialogs start where the world's files are.
#include "app/Unit1.h"

#include "platform/WholeFile.h"
#include "play/Messages.h"
#include "world/HeroesFile.h"
#include "world/PlayerFile.h"

#include <QFileInfo>

namespace bf {

void TForm1::Button1Click() {
    const auto territory = dialogs_.openFile(OpenDialog1Title, places_.openTerritory());
    const bool territoryLoaded = territory && LoadTerritory(*territory);
    openGameView(territoryLoaded,
                 dialogs_.openFile(OpenDialog2Title, places_.openHeroes(territory)));
}

void TForm1::LoadMap(const QString& territory, const QString& heroes) {
    const bool territoryLoaded = LoadTerritory(territory);
    openGameView(territoryLoaded, heroes);
}

void TForm1::openGameView(bool territoryLoaded, const std::optional<QString>& heroes) {
    // The player comes back only with the whole pair he was saved with.
    if (heroes && LoadHeroes(*heroes) && territoryLoaded)
        LoadPlayer(playerFileName(*heroes));
    RedrawAll();
    Panel1->hide();
    Panel2->show();
    Timer1->setEnabled(true);
}

void TForm1::Button7Click() {
    const auto territory = dialogs_.saveFile(SaveDialog1Title, places_.saveTerritory());
    // Where the heroes go follows the territory's new name, not the one it had.
    const FileRequest heroesPlace = places_.saveHeroes(territory);
    if (territory)
        SaveTerritory(*territory);
    // Beside the heroes only once they are saved, so that a side file never goes with a
    // heroes file it was not saved with.
    if (auto name = dialogs_.saveFile(SaveDialog2Title, heroesPlace); name && SaveHeroes(*name))
        saveFile(playerFileName(*name), writePlayer(savePlayer(Player, ViewX, ViewY)));
}

void TForm1::Button2Click() {
    close();
}

void TForm1::SpeedButton1Click() {
    // The timer stands still while Panel1 is up; SpeedButton4Click starts it again.
    Timer1->setEnabled(false);
    Panel1->show();
    SpeedButton4->setEnabled(true);
}

void TForm1::SpeedButton4Click() {
    RedrawAll();
    Panel1->hide();
    Panel2->show();
    Timer1->setEnabled(true);
}

bool TForm1::LoadTerritory(const QString& fileName) {
    // On failure openMapFile has already shown the message, and the world is left untouched.
    const auto text = openMapFile(fileName, TerritoryChars);
    if (text) {
        // The block ends progress before the bar is set back to 0 below.
        PacedProgress progress(*ProgressBar1, frameClock_);
        readTerritory(world, *text, [&] { progress.step(); });
        // Remembered only after the reading, unlike the heroes file.
        places_.territoryUsed(fileName);
    }
    PacedProgress::setLater(*ProgressBar1, 0);
    return text.has_value();
}

bool TForm1::LoadHeroes(const QString& fileName) {
    const auto text = openMapFile(fileName, HeroesChars);
    if (text) {
        // Before the reading: a pair whose heroes stop at a bad number is still the one the
        // editor is to open.
        places_.heroesUsed(fileName);
        PacedProgress progress(*ProgressBar1, frameClock_);
        readHeroes(world, *text, [&] { progress.step(); }); // a conversion error leaves the bar
    }
    PacedProgress::setLater(*ProgressBar1, 0);
    return text.has_value();
}

void TForm1::LoadPlayer(const QString& fileName) {
    if (!QFileInfo::exists(fileName))
        return; // a pair saved without the player: he keeps what he has, as with any load
    QString error;
    if (const auto saved = readPlayerFile(fileName, error)) {
        restorePlayer(*saved, Player, ViewX, ViewY);
        ShowPlayerValues();
    } else {
        dialogs_.showMessage(Messages::cannotRestorePlayer(fileName, error));
    }
}

std::optional<QByteArray> TForm1::openMapFile(const QString& fileName, qsizetype maxChars) {
    QString error;
    auto text = readText(fileName, maxChars, error);
    if (!text)
        dialogs_.showMessage(Messages::cannotOpen(fileName, error));
    return text;
}

void TForm1::SaveTerritory(const QString& fileName) {
    if (saveFile(fileName, writeTerritory(world)))
        places_.territoryUsed(fileName);
}

bool TForm1::SaveHeroes(const QString& fileName) {
    QByteArray bytes;
    {
        PacedProgress progress(*ProgressBar1, frameClock_);
        bytes = writeHeroes(world, [&] { progress.step(); });
    }
    const bool saved = saveFile(fileName, bytes);
    PacedProgress::setLater(*ProgressBar1, 0);
    if (saved)
        places_.heroesUsed(fileName);
    return saved;
}

bool TForm1::saveFile(const QString& fileName, const QByteArray& bytes) {
    QString error;
    if (writeWholeFile(fileName, bytes, error))
        return true;
    dialogs_.showMessage(Messages::cannotSave(fileName, error));
    return false;
}

} // namespace bf
