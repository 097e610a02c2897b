// The game's window as the benchmarks drive it (offscreen, the real data folder, silent seams),
// the sample and worst-case map files, and the bare helpers the baselines share.
#pragma once

#include "app/Unit1.h"
#include "platform/StepPacer.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace bf::bench {

class SilentDialogs : public Dialogs {
public:
    std::optional<QString> openFile(const QString&, const FileRequest& = {}) override {
        return std::nullopt;
    }
    std::optional<QString> saveFile(const QString&, const FileRequest& = {}) override {
        return std::nullopt;
    }
    void showMessage(const QString&) override {}
    void showException(const QString&) override {}
    SaveChoice askSaveChanges(const QString&) override { return SaveChoice::Cancel; }
};

class SilentSound : public Sound {
public:
    void PlaySound(const QString&) override {}
    void setVolume(qreal) override {}
};

// Walks at full speed: the step's wait for the display is left out.
class NoPacing : public StepPacer {
public:
    void frameShown() override {}
};

// A shown window on the data folder of the source tree, with the menu up; walks wait for the
// display unless a pacer is given.
struct GameWindow {
    explicit GameWindow(StepPacer* pacer = nullptr);
    GameWindow(const GameWindow&) = delete; // the window holds references to the seams
    SilentDialogs dialogs;
    SilentSound sound;
    std::unique_ptr<World> world = std::make_unique<World>();
    std::unique_ptr<TForm1> form;
};

QString sourcePath(const QString& relative);
QString dataDir();

// A folder for the generated files and the saves, removed at exit.
const QTemporaryDir& scratch();

// Worst cases for the readers: every cell a drawable terrain code; every heroes line a
// character on Ground, at the reader's limit of 58 characters before its line end.
QByteArray worstTerritory();
QByteArray worstHeroes();
QString writeScratch(const QString& name, const QByteArray& bytes);
// A territory file of Ground everywhere, as the game saves one, written to the scratch folder
// once.
const QString& groundTerritoryFile();

// Bare file access for the baselines: the whole file through POSIX read.
std::vector<char> readBare(const char* path);

} // namespace bf::bench
