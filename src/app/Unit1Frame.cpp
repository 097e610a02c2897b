// The window's tile bitmaps and frames: loaded at start, freed at close, composed in the
// back buffer and copied onto the map view, then the marker on the screen alone.
#include "app/Unit1.h"

#include "draw/TileDrawing.h"

#include <QPainter>

namespace bf {

void TForm1::LoadTextures() {
    for (int k = 0; k < 6; ++k) {
        Textures[k] = std::make_unique<TBitmap>();
        Textures[k]->LoadFromFile(dataFile(QStringLiteral("texture%1.bmp").arg(k + 1)));
    }
}

void TForm1::LoadSprites() {
    static constexpr int kindAndFacing[16] = {11, 12, 13, 14, 21, 22, 23, 24,
                                              31, 41, 51, 52, 53, 54, 61, 71};
    for (int k = 0; k < 16; ++k) {
        Sprites[k] = std::make_unique<TBitmap>();
        Sprites[k]->LoadFromFile(dataFile(QStringLiteral("chuvak%1.bmp").arg(kindAndFacing[k])));
    }
    // Only after all sixteen loads: a missing sprite leaves the earlier ones opaque.
    for (auto& sprite : Sprites)
        sprite->setTransparent(true);
}

void TForm1::FormClose() {
    for (auto& texture : Textures)
        texture.reset();
    for (auto& sprite : Sprites)
        sprite.reset();
}

void TForm1::RedrawAll() {
    composing_ = true;
    // Whatever step fails, the map view shows what its canvas holds by the time we leave.
    struct ShowOnLeaving {
        TForm1* form;
        ~ShowOnLeaving() {
            if (!form->inPaint_)
                form->PaintBox1->repaint();
            form->composing_ = false;
        }
    } show{this};
    DrawTerritory();
    DrawHeroes();
    DrawPlayer();
    PresentFrame();
    DrawMarker();
}

void TForm1::DrawTerritory() {
    QPainter painter(&DrawBox->canvas());
    drawTerritory(painter, Territory, ViewX, ViewY, Textures);
}

void TForm1::DrawHeroes() {
    QPainter painter(&DrawBox->canvas());
    drawHeroes(painter, Heroes, ViewX, ViewY, Sprites);
}

void TForm1::DrawPlayer() {
    const TBitmap& hero = frameFiles_.load(dataFile(QStringLiteral("hero%1.bmp").arg(HeroFrame)));
    const TBitmap& gun = frameFiles_.load(dataFile(QStringLiteral("gun%1.bmp").arg(Player.Weapon)));
    QPainter painter(&DrawBox->canvas());
    const int left = (Player.X - ViewX) * CellSize;
    const int top = (Player.Y - ViewY) * CellSize;
    gun.Draw(painter, left, top);
    hero.Draw(painter, left, top);
}

void TForm1::PresentFrame() {
    if (!PaintBox1->onScreen())
        return;
    QPainter painter(&PaintBox1->canvas());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, DrawBox->canvas(), 0, 0, 600, 600);
}

void TForm1::DrawMarker() {
    const TBitmap& marker = frameFiles_.load(dataFile(QStringLiteral("krestik.bmp")));
    if (!PaintBox1->onScreen())
        return;
    QPainter painter(&PaintBox1->canvas());
    marker.Draw(painter, MarkX, MarkY);
}

} // namespace bf
