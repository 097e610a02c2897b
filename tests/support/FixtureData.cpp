// Generated fixture bitmaps.
#include "support/FixtureData.h"
#include "support/FixtureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace bf::test {

// Writes a temporary folder of 30 x 30 bitmaps whose colours follow from an index, so a test can
// compute the pixel it expects from the same functions that painted the file. The constructor
// fills the folder in one go; tests then replace, remove or add files by name through the write
// methods and remove. All paths go through the temporary directory, which deletes its contents
// with the object.
QColor textureColour(int index) {
    return QColor(20 + index * 30, 200 - index * 20, 60 + index * 10);
}
QColor spriteColour(int index) {
    return QColor(255 - index * 10, 40 + index * 10, 120);
}
QColor heroFrameColour(int frame) {
    return QColor(30, 30 + frame * 20, 255);
}

FixtureDataDir::FixtureDataDir() {
    for (int k = 0; k < 6; ++k)
        writeSolidTile(QStringLiteral("texture%1.bmp").arg(k + 1), textureColour(k));
    const int sprites[16] = {11, 12, 13, 14, 21, 22, 23, 24, 31, 41, 51, 52, 53, 54, 61, 71};
    // The colour follows the position in the list, not the number in the name: chuvak11 gets
    // spriteColour(0), chuvak71 gets spriteColour(15), which is (105, 190, 120). Reordering the
    // list changes the colours.
    for (int k = 0; k < 16; ++k)
        writeSquareTile(QStringLiteral("chuvak%1.bmp").arg(sprites[k]), spriteColour(k));
    // Frames count from 1 in both name and colour, so hero1.bmp is (30, 50, 255).
    for (int n = 1; n <= 8; ++n)
        writeSquareTile(QStringLiteral("hero%1.bmp").arg(n), heroFrameColour(n));
    // The weapon lies under the player: a wider bar, so its ends show beside the player.
    QImage gun(30, 30, QImage::Format_RGB32);
    gun.fill(Qt::black);
    // The bar covers x 5..24 and y 14..15; the player's square covers x 10..19, leaving five
    // columns visible on each side.
    for (int x = 5; x < 25; ++x)
        for (int y = 14; y < 16; ++y)
            gun.setPixelColor(x, y, gunColour);
    gun.save(path(QStringLiteral("gun0.bmp")), "BMP");
    QImage marker(8, 8, QImage::Format_RGB32);
    marker.fill(Qt::black);
    for (int i = 0; i < 8; ++i)
        marker.setPixelColor(i, i, markerColour);
    marker.save(path(QStringLiteral("krestik.bmp")), "BMP");
}

QString FixtureDataDir::dataDir() const {
    return dir_.path() + QLatin1Char('/');
}

QString FixtureDataDir::path(const QString& name) const {
    return dir_.filePath(name);
}

void FixtureDataDir::remove(const QString& name) const {
    QFile::remove(path(name));
}

// The square's position is fixed whatever the size, so size must be at least 20 for it to fit.
void FixtureDataDir::writeSquareTile(const QString& name, const QColor& square, int size) const {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int x = SquareFrom; x <= SquareTo; ++x)
        for (int y = SquareFrom; y <= SquareTo; ++y)
            image.setPixelColor(x, y, square);
    image.save(path(name), "BMP");
}

void FixtureDataDir::writeSolidTile(const QString& name, const QColor& colour, int size) const {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path(name), "BMP");
}

void FixtureDataDir::writeFile(const QString& name, const QByteArray& bytes) const {
    writeFixtureFile(path(name), bytes);
}

} // namespace bf::test
