// The game menu: loading and saving the two map files, pausing, resuming and leaving.
#include "app/Unit1.h"

#include "platform/WholeFile.h"
#include "play/Messages.h"
#include "world/HeroesFile.h"

namespace bf {

void TForm1::Button1Click() {
    if (auto name = dialogs_.openFile(OpenDialog1Title))
        LoadTerritory(*name);
    if (auto name = dialogs_.openFile(OpenDialog2Title))
        LoadHeroes(*name);
    RedrawAll();
    Panel1->hide();
    Panel2->show();
    Timer1->setEnabled(true);
}

void TForm1::Button7Click() {
    if (auto name = dialogs_.saveFile(SaveDialog1Title))
        SaveTerritory(*name);
    if (auto name = dialogs_.saveFile(SaveDialog2Title))
        SaveHeroes(*name);
}

void TForm1::Button2Click() {
    close();
}

void TForm1::SpeedButton1Click() {
    Timer1->setEnabled(false);
    Panel1->show();
    SpeedButton4->setEnabled(true);
}

void TForm1::SpeedButton2Click() {}

void TForm1::SpeedButton4Click() {
    RedrawAll();
    Panel1->hide();
    Panel2->show();
    Timer1->setEnabled(true);
}

void TForm1::LoadTerritory(const QString& fileName) {
    if (auto text = openMapFile(fileName, TerritoryChars)) {
        PacedProgress progress(*ProgressBar1, frameClock_);
        readTerritory(world, *text, [&] { progress.step(); });
    }
    PacedProgress::setLater(*ProgressBar1, 0);
}

void TForm1::LoadHeroes(const QString& fileName) {
    if (auto text = openMapFile(fileName, HeroesChars)) {
        PacedProgress progress(*ProgressBar1, frameClock_);
        readHeroes(world, *text, [&] { progress.step(); }); // a conversion error leaves the bar
    }
    PacedProgress::setLater(*ProgressBar1, 0);
}

std::optional<QByteArray> TForm1::openMapFile(const QString& fileName, qsizetype maxChars) {
    QString error;
    auto text = readText(fileName, maxChars, error);
    if (!text)
        dialogs_.showMessage(Messages::cannotOpen(fileName, error));
    return text;
}

void TForm1::SaveTerritory(const QString& fileName) {
    saveFile(fileName, writeTerritory(world));
}

void TForm1::SaveHeroes(const QString& fileName) {
    QByteArray bytes;
    {
        PacedProgress progress(*ProgressBar1, frameClock_);
        bytes = writeHeroes(world, [&] { progress.step(); });
    }
    saveFile(fileName, bytes);
    PacedProgress::setLater(*ProgressBar1, 0);
}

void TForm1::saveFile(const QString& fileName, const QByteArray& bytes) {
    QString error;
    if (!writeWholeFile(fileName, bytes, error))
        dialogs_.showMessage(Messages::cannotSave(fileName, error));
}

} // namespace bf
