// Frames composed from fixture tiles, checked at the pixels that matter: layers, transparency,
// facing, selection frames, the marker on the screen only, kept back-buffer pixels, and what a
// missing per-frame picture leaves on the screen.
#include "draw/TileDrawing.h"
#include "support/FormFixture.h"
#include "support/GroundWorld.h"

#include <QDir>

using namespace bf;
using namespace bf::test;

namespace {

const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);

// The centre of a cell's sprite square and a corner pixel that no sprite covers.
QPoint squareOf(int col, int row) {
    // A cell is 30 pixels wide, so column 3 covers x 90 to 119 and its centre is at 105. The
    // column and row count from the view's top-left cell, not the map's: with ViewX at 80, map
    // column 99 is column 19 here.
    return {col * 30 + 15, row * 30 + 15};
}
// For cell (5, 5) this gives (153, 177), 3 pixels in from the left and 27 down, where the terrain
// under a sprite can be checked.
QPoint cornerOf(int col, int row) {
    return {col * 30 + 3, row * 30 + 27};
}

} // namespace

// A frame is composed in the back buffer and then put on the screen. Reading the two apart lets a
// test tell how far a redraw got when a picture could not be read.
class Frame : public FormTest {
protected:
    QColor screenAt(QPoint p) const { return screenPixel(p.x(), p.y()); }
    QColor bufferAt(QPoint p) const { return backBufferPixel(p.x(), p.y()); }
};

TEST_F(Frame, BeforeAnyLoadShowsTheWhiteBufferThePlayerAndTheMarker) {
    form->RedrawAll();
    EXPECT_EQ(screenAt(squareOf(3, 3)), White);
    EXPECT_EQ(screenAt(squareOf(0, 0)), heroFrameColour(1));
    EXPECT_EQ(screenPixel(6, 15), gunColour); // the weapon shows beside the player
    EXPECT_EQ(screenPixel(2, 2), markerColour);
    EXPECT_EQ(backBufferPixel(2, 2), White); // the marker is drawn on the screen alone
}

TEST_F(Frame, TerrainKindsDrawTheirTexturesAndOtherCodesKeepOldPixels) {
    // The kinds stand in the order of the textures, so the index k gives both the column, k + 2,
    // and the expected texture.
    const std::int32_t kinds[] = {Ground, Wall, Cannabis, BloodPuddle, Poop, ShopTile};
    for (int k = 0; k < 6; ++k)
        world->Territory[k + 2][5].Kind = kinds[k];
    // Nothing has been drawn in column 9 before, so the unknown code leaves the buffer's first
    // white there.
    world->Territory[9][5].Kind = 'x';
    form->RedrawAll();
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(screenAt(squareOf(k + 2, 5)), textureColour(k)) << k;
    EXPECT_EQ(screenAt(squareOf(9, 5)), White);

    // Column 2 held Ground in the frame before, and the buffer is not cleared between frames. The
    // ground colour expected here is therefore the old pixels, not a texture chosen for unknown
    // codes.
    for (std::int32_t unknown : {0, -1, 10, int('x')}) {
        world->Territory[2][5].Kind = unknown;
        form->RedrawAll();
        EXPECT_EQ(screenAt(squareOf(2, 5)), textureColour(0)) << unknown;
    }
}

TEST_F(Frame, SpritesAreChosenByKindAndFacing) {
    // Gopnik, Nerd and Teacher have a sprite for each facing from 1 to 4, so Gopnik facing 4 is
    // sprite 0 + 4 - 1 = 3 and facing 0 or 5 draws nothing. Neformal and Junkie show their sprite
    // even at facing 0.
    struct Case {
        std::int32_t kind, facing;
        int sprite; // -1: nothing drawn
    } cases[] = {
        {Gopnik, 1, 0},  {Gopnik, 4, 3},   {Gopnik, 0, -1},   {Gopnik, 5, -1},    {Nerd, 2, 5},
        {Nerd, 0, -1},   {Neformal, 0, 8}, {Rapper, 3, 9},    {Teacher, 3, 12},   {Teacher, 0, -1},
        {Junkie, 0, 14}, {Dealer, 2, 15},  {Wanderer, 1, -1}, {EmptyHero, 1, -1}, {'9', 1, -1},
    };
    // Known terrain under the character repaints the cell in each frame. Without it the sprite of
    // one case would stay in the buffer and show in a following case that expects nothing.
    fillGround(*world);
    for (const Case& c : cases) {
        world->Heroes[5][5] = Hero{};
        world->Heroes[5][5].Kind = c.kind;
        world->Heroes[5][5].Facing = c.facing;
        form->RedrawAll();
        const QColor expected = c.sprite < 0 ? textureColour(0) : spriteColour(c.sprite);
        EXPECT_EQ(screenAt(squareOf(5, 5)), expected) << c.kind << "/" << c.facing;
        EXPECT_EQ(screenAt(cornerOf(5, 5)), textureColour(0)) << "black is transparent";
    }
}

TEST_F(Frame, PlayerIsDrawnOverTheCharacterOnHisCell) {
    fillGround(*world);
    world->Player.X = 4;
    world->Player.Y = 2;
    world->Heroes[4][2].Kind = Neformal;
    form->HeroFrame = 6;
    // The player's layer comes after the characters', so on a shared cell his picture hides the
    // Neformal.
    form->RedrawAll();
    EXPECT_EQ(screenAt(squareOf(4, 2)), heroFrameColour(6));
}

TEST_F(Frame, PlayerOutsideTheWindowIsNotDrawn) {
    fillGround(*world);
    // The view starts at column 0 and shows 20 columns, so column 20 is the first one past its
    // right edge, at x 600.
    world->Player.X = 20;
    form->RedrawAll();
    for (int row = 0; row < 20; ++row)
        EXPECT_EQ(screenAt(squareOf(19, row)), textureColour(0));
}

TEST_F(Frame, SelectionFramesOutlineTerrainAndCharactersInYellow) {
    fillGround(*world);
    world->Territory[3][4].Selected = 1;
    // The frame depends on Selected alone, not on whether the cell's kind has a texture.
    world->Territory[3][4].Kind = 0; // no texture, the frame still shows
    world->Heroes[6][4].Kind = Junkie;
    world->Heroes[6][4].Selected = 1;
    form->RedrawAll();
    // The frame runs just inside the cell's edges: this pixel is 1 in from the left of column 3,
    // at x 91, and the next is near the bottom, at y 148.
    EXPECT_EQ(screenPixel(3 * 30 + 1, 4 * 30 + 15), Yellow);
    EXPECT_EQ(screenPixel(3 * 30 + 15, 4 * 30 + 28), Yellow);
    EXPECT_EQ(screenPixel(6 * 30 + 15, 4 * 30 + 1), Yellow);
    EXPECT_EQ(screenAt(squareOf(6, 4)), spriteColour(14)); // the inside stays visible
    EXPECT_EQ(screenAt(cornerOf(5, 4)), textureColour(0));
}

TEST_F(Frame, ViewAtItsLimitShowsTheLastColumnsAndRows) {
    fillGround(*world);
    world->Territory[99][99].Kind = Wall;
    form->ViewX = 80;
    form->ViewY = 80;
    form->RedrawAll();
    EXPECT_EQ(screenAt(squareOf(19, 19)), textureColour(1));
}

TEST_F(Frame, ViewOutsideItsRangeReadsNoCellOutsideTheGrid) {
    fillGround(*world);
    // View column 4 is map column 95 + 4 = 99 and view row 3 is map row -3 + 3 = 0, the last
    // column and first row that exist. View column 6 would be map column 101.
    form->ViewX = 95;
    form->ViewY = -3;
    form->RedrawAll(); // the sanitizer build catches a read outside the grid
    EXPECT_EQ(screenAt(squareOf(4, 3)), textureColour(0));
    EXPECT_EQ(screenAt(squareOf(6, 3)), White); // beyond column 99 nothing is drawn
}

TEST_F(Frame, MissingPlayerOrWeaponPictureKeepsThePreviousFrameOnScreen) {
    for (const char* name : {"hero1.bmp", "gun0.bmp"}) {
        // Turns the wall that the first pass left at (7, 7) back to ground, so the old and new
        // frames differ again for the second picture.
        fillGround(*world);
        form->RedrawAll();
        data.remove(name);
        world->Territory[7][7].Kind = Wall;
        dialogs.exceptions.clear();
        // guarded catches the exception that the missing picture raises and reports it to dialogs,
        // so the test can go on to look at what was drawn.
        form->guarded([&] { form->RedrawAll(); });
        EXPECT_EQ(dialogs.exceptions,
                  QStringList{"Cannot open file " + QDir::toNativeSeparators(data.path(name))});
        EXPECT_EQ(screenAt(squareOf(7, 7)), textureColour(0)) << name;
        EXPECT_EQ(bufferAt(squareOf(7, 7)), textureColour(1)) << name; // the layers were drawn
        // Back again, the next frame shows.
        data.writeSquareTile(name,
                             QByteArray(name) == "hero1.bmp" ? heroFrameColour(1) : gunColour);
        form->RedrawAll();
        EXPECT_EQ(screenAt(squareOf(7, 7)), textureColour(1)) << name;
    }
}

TEST_F(Frame, MissingMarkerShowsTheNewFrameWithoutIt) {
    fillGround(*world);
    data.remove("krestik.bmp");
    form->guarded([&] { form->RedrawAll(); });
    ASSERT_EQ(dialogs.exceptions.size(), 1);
    // The marker is drawn after the buffer has reached the screen, so its failure comes too late
    // to hold the frame back.
    EXPECT_EQ(screenPixel(2, 2), textureColour(0));
}

TEST_F(Frame, EveryReplacementOfAPerFramePictureShowsInTheNextFrame) {
    // Rewritten in place, at the same size, many times within a moment.
    for (int i = 0; i < 6; ++i) {
        // Each pass has its own colour, (10, 250, 10) and then (11, 249, 10), so a picture kept
        // from an earlier frame cannot match. Neither size nor a coarse file time would reveal the
        // change.
        const QColor replaced(10 + i, 250 - i, 10);
        data.writeSquareTile("hero1.bmp", replaced);
        const QColor marker(200, 10 + i, 10);
        data.writeSquareTile("krestik.bmp", marker);
        form->RedrawAll();
        // The player is checked in the buffer because the rewritten marker covers the same pixel
        // on the screen.
        EXPECT_EQ(bufferAt(squareOf(0, 0)), replaced) << i;
        EXPECT_EQ(screenAt(squareOf(0, 0)), marker) << i; // the marker over him
    }
}

TEST_F(Frame, APerFramePictureThatGrowsOrShrinksShowsWhole) {
    // Larger than the read's first room, then back to the smallest.
    const int sizes[] = {30, 100, 250, 100, 16};
    for (int i = 0; i < 5; ++i) {
        const QColor replaced(20 + i, 200, 40 * i);
        // A new colour for each size keeps a picture left over from the size before from passing.
        data.writeSquareTile("hero1.bmp", replaced, sizes[i]);
        form->RedrawAll();
        EXPECT_EQ(bufferAt(squareOf(0, 0)), replaced) << sizes[i];
    }
}

TEST_F(Frame, AFolderInPlaceOfAPerFramePictureCannotBeOpened) {
    fillGround(*world);
    // Puts a whole frame of ground on the screen first, which must still be there after the failed
    // redraw.
    form->RedrawAll();
    data.remove("gun0.bmp");
    // The name exists again but cannot be read as a file, and the message must be the same as for
    // a missing one.
    ASSERT_TRUE(QDir().mkdir(data.path("gun0.bmp")));
    world->Territory[7][7].Kind = Wall;
    form->guarded([&] { form->RedrawAll(); });
    EXPECT_EQ(dialogs.exceptions,
              QStringList{"Cannot open file " + QDir::toNativeSeparators(data.path("gun0.bmp"))});
    EXPECT_EQ(screenAt(squareOf(7, 7)), textureColour(0));
}

TEST_F(Frame, EachHeroFrameShowsItsOwnPicture) {
    // Frame 1 comes back after 6, so showing the picture read last would fail.
    for (int frame : {1, 6, 1, 3}) {
        form->HeroFrame = frame;
        form->RedrawAll();
        EXPECT_EQ(screenAt(squareOf(0, 0)), heroFrameColour(frame)) << frame;
    }
}

TEST_F(Frame, LargerSpriteSpillsIntoTheNextCells) {
    fillGround(*world);
    data.writeSquareTile("chuvak31.bmp", QColor(9, 9, 200), 45);
    // Sprites come from LoadSprites rather than from a read in each frame, so the rewritten file
    // needs a reload to show.
    form->FormClose();
    form->LoadTextures();
    form->LoadSprites();
    world->Heroes[2][2].Kind = Neformal;
    form->RedrawAll();
    EXPECT_EQ(screenPixel(2 * 30 + 12, 2 * 30 + 12), QColor(9, 9, 200));
    // x 100 lies 10 pixels into column 3, within the 45-pixel sprite but on its black border, so
    // the ground shows through.
    EXPECT_EQ(screenPixel(2 * 30 + 40, 2 * 30 + 15), textureColour(0)); // black stays clear
}

TEST_F(Frame, RepaintRedrawsOnlyWhileTheMenuIsHidden) {
    fillGround(*world);
    form->FormPaint();
    // With the menu still up, the paint leaves the background colour and draws no frame.
    EXPECT_EQ(screenAt(squareOf(5, 5)), clr::clBackground);
    form->Panel1->hide();
    form->FormPaint();
    EXPECT_EQ(screenAt(squareOf(5, 5)), textureColour(0));
}

TEST(SpriteIndex, FollowsTheLoadingOrderOfTheSprites) {
    Hero teacher{};
    teacher.Kind = Teacher;
    teacher.Facing = 4;
    // Teacher's four sprites start at 10, so facing 4 gives 10 + 3 = 13. Facing stays 4 for the
    // Nerd, whose sprites start at 4, giving 7.
    EXPECT_EQ(spriteIndex(teacher), 13);
    teacher.Kind = Nerd;
    EXPECT_EQ(spriteIndex(teacher), 7);
}
