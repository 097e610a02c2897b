// A TForm1 on a fixture data folder with scripted seams and a world of its own, created as the
// program creates its window (FormCreate run through the application's guard).
#pragma once

#include "app/Unit1.h"
#include "support/FixtureData.h"
#include "support/Seams.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace bf::test {

class FormTest : public ::testing::Test {
protected:
    // Called before the window is created, to change the fixture folder.
    virtual void prepareData() {}

    void SetUp() override {
        prepareData();
        form = makeForm();
        form->guarded([&] { form->FormCreate(); });
        form->show(); // as the program does after creating the window
    }

    // A window on the fixture's seams and settings, as a start of the game makes it.
    std::unique_ptr<TForm1> makeForm() {
        return std::make_unique<TForm1>(
            *world, FormSeams{dialogs, sound, data.dataDir(), &pacer, &clock, &settings, &programs,
                              [this](const GameOptions& current) {
                                  optionsAsked << current;
                                  return optionsAnswers.isEmpty() ? std::nullopt
                                                                  : optionsAnswers.takeFirst();
                              }});
    }

    // The screen as the player sees it: the map view's canvas.
    QColor screenPixel(int x, int y) const { return form->PaintBox1->canvas().pixelColor(x, y); }
    QColor backBufferPixel(int x, int y) const { return form->DrawBox->canvas().pixelColor(x, y); }

    FixtureDataDir data;
    ScriptedDialogs dialogs;
    RecordingSound sound;
    NoPacing pacer;
    ManualFrameClock clock;
    // The player's settings, in a folder of the test's own.
    QTemporaryDir configDir;
    QSettings settings{configDir.filePath(QStringLiteral("brakkenfold.conf")),
                       QSettings::IniFormat};
    ScriptedPrograms programs; // no editor installed unless a test says so
    // Answers to "Опции", in order (nothing: cancelled), and the options each was asked with.
    QList<std::optional<GameOptions>> optionsAnswers;
    QList<GameOptions> optionsAsked;
    std::unique_ptr<World> world = std::make_unique<World>();
    std::unique_ptr<TForm1> form;
};

} // namespace bf::test
