// A TForm1 on a fixture data folder with scripted seams and a world of its own, created as the
// program creates its window (FormCreate run through the application's guard).
#pragma once

#include "app/Unit1.h"
#include "support/FixtureData.h"
#include "support/Seams.h"

#include <gtest/gtest.h>
#include <memory>

namespace bf::test {

class FormTest : public ::testing::Test {
protected:
    // Called before the window is created, to change the fixture folder.
    virtual void prepareData() {}

    void SetUp() override {
        prepareData();
        form = std::make_unique<TForm1>(*world,
                                        FormSeams{dialogs, sound, data.dataDir(), &pacer, &clock});
        form->guarded([&] { form->FormCreate(); });
        form->show(); // as the program does after creating the window
    }

    // The screen as the player sees it: the map view's canvas.
    QColor screenPixel(int x, int y) const { return form->PaintBox1->canvas().pixelColor(x, y); }
    QColor backBufferPixel(int x, int y) const { return form->DrawBox->canvas().pixelColor(x, y); }

    FixtureDataDir data;
    ScriptedDialogs dialogs;
    RecordingSound sound;
    NoPacing pacer;
    ManualFrameClock clock;
    std::unique_ptr<World> world = std::make_unique<World>();
    std::unique_ptr<TForm1> form;
};

} // namespace bf::test
