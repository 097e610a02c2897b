// A window on a loaded all-Ground world, with helpers to click the map, write menu files and
// see each walking step as it is shown.
#pragma once

#include "draw/TileDrawing.h"
#include "play/Wander.h"
#include "support/FormFixture.h"
#include "support/GroundWorld.h"

#include <QImage>
#include <QStringEncoder>
#include <vector>

namespace bf::test {

class PlayTest : public FormTest {
protected:
    struct Frame {
        int x, y, heroFrame;
        qsizetype sounds; // step sounds played so far
        bool onScreen;    // the player's picture was on the map view when the step ended
    };

    void SetUp() override {
        FormTest::SetUp();
        fillGround(*world);
        // As after a load: the menu gone, the side panel with the action lists shown.
        form->Panel1->hide();
        form->Panel2->show();
        data.writeFile(QStringLiteral("sounds/step_sound.wav"), "RIFF");
        pacer.onFrame = [this] {
            // Inside the player's square, beside where the marker of a centred click lies.
            const int px = (world->Player.X - form->ViewX) * 30 + 11;
            const int py = (world->Player.Y - form->ViewY) * 30 + 11;
            frames.push_back({world->Player.X, world->Player.Y, form->HeroFrame,
                              sound.played.size(),
                              screenPixel(px, py) == heroFrameColour(form->HeroFrame)});
        };
    }

    void placePlayer(int x, int y) {
        world->Player.X = x;
        world->Player.Y = y;
    }
    Hero& placeHero(int x, int y, std::int32_t kind) {
        world->Heroes[x][y].Kind = kind;
        return world->Heroes[x][y];
    }
    // The handlers run as Qt runs them: inside the guard.
    void click(TMouseButton button, int x, int y) {
        form->guarded([&] { form->PaintBox1MouseDown(button, 0, x, y); });
    }
    // A right click on the middle of a cell of the view.
    void rightClickCell(int column, int row) {
        click(TMouseButton::mbRight, column * 30 + 15, row * 30 + 15);
    }
    // Menu files are Windows-1251.
    void writeMenu(const QString& name, const QString& lines) {
        QStringEncoder cp1251("windows-1251");
        data.writeFile(name, cp1251(lines));
    }
    QString stepSound() const { return data.path(QStringLiteral("sounds/step_sound.wav")); }
    // Every map sprite 40 pixels wide and high, so that a character's picture reaches into the
    // cells right of and below its own.
    void useSpritesLargerThanACell() {
        QImage large(40, 40, QImage::Format_RGB32);
        large.fill(QColor(30, 200, 200));
        for (const QString& name : spriteFileNames())
            ASSERT_TRUE(large.save(data.path(name), "BMP"));
        form->LoadSprites();
    }

    static QStringList entries(const QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    // What a clock tick will make of the characters: the same wandering on a copy of the world,
    // random source included.
    static void predictTick(World& copy) {
        struct : WanderObserver {
            void characterMet(int, int) override {}
            void playerAccosted() override {}
        } unseen;
        wanderTick(copy, unseen);
    }

    std::vector<Frame> frames;
};

} // namespace bf::test
