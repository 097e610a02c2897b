// The window's tile bitmaps and frames: loaded at start, freed at close, composed in the
// back buffer and copied onto the map view, then the marker on the screen alone.
#include "app/Unit1.h"

#include "draw/TileDrawing.h"

#include "platform_core/Exception.h"

#include <QPainter>
#include <algorithm>

namespace bf {

void TForm1::LoadTextures() {
    for (std::size_t k = 0; k < Textures.size(); ++k) {
        Textures[k] = std::make_unique<TBitmap>();
        Textures[k]->LoadFromFile(dataFile(textureFileNames()[k]));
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
    RedrawAll(QRegion(PaintBox1->rect()));
}

void TForm1::RedrawStep() {
    if (frameView_ != QPoint(ViewX, ViewY) || playerShown_.isEmpty() || markShown_.isEmpty()) {
        RedrawAll();
        return;
    }
    moving_ = true; // RedrawAll adds where they are drawn now
    RedrawAll(QRegion(playerShown_) + markShown_);
}

void TForm1::RedrawAll(const QRegion& changed) {
    composing_ = true;
    // Whatever step fails, the map view shows what its canvas holds by the time we leave.
    struct ShowOnLeaving {
        TForm1* form;
        QRegion changed;
        bool withMoved;
        ~ShowOnLeaving() {
            form->frameHero_ = form->frameGun_ = nullptr;
            if (withMoved) // where they are now
                changed += QRegion(form->playerShown_) + form->markShown_;
            if (!form->inPaint_ && !changed.isEmpty())
                form->PaintBox1->repaint(changed);
            form->composing_ = false;
        }
    } show{this, changed, moving_};
    const bool stepping = moving_;
    moving_ = false;
    frameView_ = QPoint(ViewX, ViewY);
    // With both of the player's pictures at hand this frame will reach the screen, so the
    // screen lets go of the last one and the back buffer is drawn without being copied first.
    // Without them DrawPlayer fails as it should, and the screen keeps the last frame.
    try {
        frameHero_ = &heroPicture_.load(DataDir, HeroFrame);
        frameGun_ = &gunPicture_.load(DataDir, Player.Weapon);
    } catch (const Exception&) {
        frameHero_ = frameGun_ = nullptr;
    }
    // When the back buffer holds the whole last frame of this view, a frame that changes only
    // some of its cells composes only those, and a step also where the player now stands.
    composed_ = QRegion(PaintBox1->rect());
    if (canvasView_ == frameView_ && !stepping)
        composed_ = changed;
    else if (canvasView_ == frameView_ && frameHero_ && frameGun_)
        composed_ = changed + playerPlace(*frameHero_, *frameGun_);
    canvasView_ = QPoint(-1, -1); // until this frame is whole
    if (frameHero_ && frameGun_ && PaintBox1->onScreen())
        PaintBox1->releaseFrame();
    DrawTerritory();
    DrawHeroes();
    DrawPlayer();
    canvasView_ = frameView_;
    PresentFrame();
    DrawMarker();
}

QRect TForm1::playerPlace(const TBitmap& hero, const TBitmap& gun) const {
    const int left = (Player.X - ViewX) * CellSize;
    const int top = (Player.Y - ViewY) * CellSize;
    return QRect(left, top, 0, 0)
        .united(QRect(QPoint(left, top), gun.image().size()))
        .united(QRect(QPoint(left, top), hero.image().size()));
}

// The view's cells under what this frame composes, with one more on every side: a neighbour's
// frame or picture may reach into a composed cell, and is drawn again in the same order as in a
// whole frame, clipped to what is composed.
CellRect TForm1::composedCells(QPainter& painter) const {
    if (composed_ == QRegion(PaintBox1->rect()))
        return {ViewX, ViewY, ViewCells, ViewCells};
    painter.setClipRegion(composed_);
    if (composed_.isEmpty())
        return {ViewX, ViewY, 0, 0};
    const QRect pixels = composed_.boundingRect();
    const int left = pixels.left() / CellSize - 1;
    const int top = pixels.top() / CellSize - 1;
    const int right = pixels.right() / CellSize + 1;
    const int bottom = pixels.bottom() / CellSize + 1;
    const int firstX = std::max(left, 0), firstY = std::max(top, 0);
    const int lastX = std::min(right, ViewCells - 1), lastY = std::min(bottom, ViewCells - 1);
    return {ViewX + firstX, ViewY + firstY, lastX - firstX + 1, lastY - firstY + 1};
}

void TForm1::DrawTerritory() {
    QPainter painter(&DrawBox->canvas());
    drawTerritory(painter, Territory, composedCells(painter), ViewX, ViewY, Textures);
}

void TForm1::DrawHeroes() {
    QPainter painter(&DrawBox->canvas());
    drawHeroes(painter, Heroes, composedCells(painter), ViewX, ViewY, Sprites);
}

void TForm1::DrawPlayer() {
    const TBitmap& hero = frameHero_ ? *frameHero_ : heroPicture_.load(DataDir, HeroFrame);
    const TBitmap& gun = frameGun_ ? *frameGun_ : gunPicture_.load(DataDir, Player.Weapon);
    QPainter painter(&DrawBox->canvas());
    composedCells(painter);
    const int left = (Player.X - ViewX) * CellSize;
    const int top = (Player.Y - ViewY) * CellSize;
    gun.Draw(painter, left, top);
    hero.Draw(painter, left, top);
    playerShown_ = playerPlace(hero, gun);
}

// A plain copy of the whole back buffer, made by sharing its pixels with the screen.
void TForm1::PresentFrame() {
    if (PaintBox1->onScreen())
        PaintBox1->showFrame(DrawBox->canvas());
}

void TForm1::DrawMarker() {
    const TBitmap& marker = markerPicture_.load(DataDir);
    if (PaintBox1->onScreen())
        PaintBox1->drawOver(marker, MarkX, MarkY);
    markShown_ = QRect(QPoint(MarkX, MarkY), marker.image().size());
}

} // namespace bf
