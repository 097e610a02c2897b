// The game menu: loading and saving the two map files with the player beside them, pausing,
// resuming and leaving. The dialogs start where the world's files are.
#include "app/Unit1.h"

#include "platform_core/SystemReasons.h"
#include "platform_core/WholeFile.h"
#include "play/GameFiles.h"
#include "play/Messages.h"
#include "world/FileCommit.h"
#include "world/HeroesFile.h"
#include "world/PlayerFile.h"

#include <QFileInfo>

namespace bf {

void TForm1::Button1Click() {
    std::optional<QString> territory;
    loadGameFiles({[&] {
                       territory = dialogs_.openFile(OpenDialog1Title(), places_.openTerritory());
                       return territory && LoadTerritory(*territory);
                   },
                   [&] {
                       return loadedHeroes(
                           dialogs_.openFile(OpenDialog2Title(), places_.openHeroes(territory)));
                   },
                   [&](const QString& playerFile) { LoadPlayer(playerFile); }});
    openGameView();
}

void TForm1::LoadMap(const QString& territory, const QString& heroes) {
    loadGameFiles({[&] { return LoadTerritory(territory); }, [&] { return loadedHeroes(heroes); },
                   [&](const QString& playerFile) { LoadPlayer(playerFile); }});
    openGameView();
}

std::optional<QString> TForm1::loadedHeroes(const std::optional<QString>& name) {
    return name && LoadHeroes(*name) ? name : std::nullopt;
}

void TForm1::openGameView() {
    RedrawAll();
    Panel1->hide();
    Panel2->show();
    Timer1->setEnabled(true);
    keys_->worldLoaded();
}

void TForm1::Button7Click() {
    const auto territory = dialogs_.saveFile(SaveDialog1Title(), places_.saveTerritory());
    if (!territory)
        return;
    // Where the heroes go follows the territory's new name, not the one it had.
    const auto heroes = dialogs_.saveFile(SaveDialog2Title(), places_.saveHeroes(territory));
    if (!heroes || !SaveMap(territory, heroes))
        return;
    if (const auto cells = unfittingHeroLines(world); !cells.empty())
        dialogs_.showMessage(Messages::linesTooLong(*heroes, cells));
}

bool TForm1::SaveMap(const std::optional<QString>& territory,
                     const std::optional<QString>& heroes) {
    QList<FileSave> files;
    if (territory)
        files << FileSave{*territory, writeTerritory(world)};
    if (heroes)
        files << FileSave{*heroes, heroesBytes()}
              << FileSave{playerFileName(*heroes), writePlayer(savePlayer(Player, ViewX, ViewY))};
    PacedProgress::setLater(*ProgressBar1, 0);
    if (const auto twice = oneFileTwice(files)) {
        dialogs_.showMessage(MapFileTexts::oneFileTwice(twice->first, twice->second));
        return false;
    }
    const QList<SaveFailure> failures = commitFiles(files, [&](const QString& file) {
        dialogs_.showMessage(MapFileTexts::cannotUndoInPlace(file));
    });
    for (const SaveFailure& failure : failures)
        dialogs_.showMessage(MapFileTexts::cannotSave(failure.file, russianReason(failure.reason)));
    if (!failures.isEmpty())
        return false;
    if (territory)
        places_.territoryUsed(*territory);
    if (heroes)
        places_.heroesUsed(*heroes);
    return true;
}

void TForm1::Button2Click() {
    close();
}

void TForm1::SpeedButton1Click() {
    Timer1->setEnabled(false);
    Panel1->show();
    SpeedButton4->setEnabled(true);
}

void TForm1::SpeedButton4Click() {
    openGameView();
}

bool TForm1::LoadTerritory(const QString& fileName) {
    const auto text = openMapFile(fileName, TerritoryChars);
    if (text) {
        PacedProgress progress(*ProgressBar1, frameClock_);
        readTerritory(world, *text, [&] { progress.step(); });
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
        dialogs_.showMessage(MapFileTexts::cannotRestorePlayer(fileName, russianReason(error)));
    }
}

std::optional<QByteArray> TForm1::openMapFile(const QString& fileName, qsizetype maxChars) {
    settleBeside(fileName);
    QString error;
    // The readers read text mode themselves: a small file goes to them as it is, not copied.
    auto text = readTextSource(fileName, maxChars, error);
    if (!text)
        dialogs_.showMessage(MapFileTexts::cannotOpen(fileName, russianReason(error)));
    return text;
}

QByteArray TForm1::heroesBytes() {
    PacedProgress progress(*ProgressBar1, frameClock_);
    return writeHeroes(world, [&] { return progress.step(); });
}

} // namespace bf
