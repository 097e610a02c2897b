// The window's tile bitmaps and frames: loaded at start, freed at close, composed in the
// back buffer and copied onto the map view, then the marker on the screen alone.
#include "app/Unit1.h"

#include "draw/TileDrawing.h"

#include <QPainter>

namespace bf {

void TForm1::LoadTextures() {
    for (std::size_t k = 0; k < Textures.size(); ++k) {
        Textures[k] = std::make_unique<TBitmap>();
        const std::string_view name = TerrainKinds[k].texture;
        Textures[k]->LoadFromFile(
            dataFile(QString::fromLatin1(name.data(), qsizetype(name.size()))));
    }
}

void TForm1::LoadSprites() {
    for (std::size_t k = 0; k < Sprites.size(); ++k) {
        Sprites[k] = std::make_unique<TBitmap>();
        Sprites[k]->LoadFromFile(dataFile(spriteFileNames()[k]));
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
