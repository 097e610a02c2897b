// The game menu: loading and saving the two map files, pausing, resuming and leaving.
#include "app/Unit1.h"

#include "platform/Cp1251.h"
#include "world/HeroesFile.h"

#include <QFile>
#include <QSaveFile>

namespace bf {

namespace {

// The whole file, or nothing when it cannot be opened or read.
std::optional<QByteArray> readWholeFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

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

void TForm1::stepProgress() {
    ProgressBar1->setValue(ProgressBar1->value() + 1);
}

void TForm1::LoadTerritory(const QString& fileName) {
    if (auto bytes = readWholeFile(fileName))
        readTerritory(world, *bytes, [this] { stepProgress(); });
    else
        dialogs_.showMessage(QStringLiteral("Не удалось открыть файл %1").arg(fileName));
    ProgressBar1->setValue(0);
}

void TForm1::LoadHeroes(const QString& fileName) {
    if (auto bytes = readWholeFile(fileName))
        readHeroes(world, *bytes, [this] { stepProgress(); }); // a conversion error leaves the bar
    else
        dialogs_.showMessage(QStringLiteral("Не удалось открыть файл %1").arg(fileName));
    ProgressBar1->setValue(0);
}

void TForm1::SaveTerritory(const QString& fileName) {
    saveFile(fileName, writeTerritory(world));
}

void TForm1::SaveHeroes(const QString& fileName) {
    saveFile(fileName, writeHeroes(world, [this] { stepProgress(); }));
    ProgressBar1->setValue(0);
}

// Written to a temporary file beside the target and renamed over it, so a failed save never
// destroys the file that was there.
void TForm1::saveFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    dialogs_.showMessage(
        QStringLiteral("Не удалось сохранить файл %1: %2").arg(fileName, file.errorString()));
}

} // namespace bf
