// Data folders of small generated bitmaps, so frames can be checked pixel by pixel.
#pragma once

#include <QColor>
#include <QString>
#include <QTemporaryDir>

namespace bf::test {

// Colours of the fixture tiles: one solid colour per texture, a coloured 10 x 10 square on
// black for every sprite and per-frame picture.
QColor textureColour(int index);   // texture<index+1>.bmp
QColor spriteColour(int index);    // the index-th sprite of the loading order
QColor heroFrameColour(int frame); // hero<frame>.bmp
inline const QColor gunColour{200, 100, 0};
inline const QColor markerColour{250, 0, 250};

// Square of a sprite or per-frame picture inside its 30 x 30 tile: pixels 10..19 on both axes.
inline constexpr int SquareFrom = 10;
inline constexpr int SquareTo = 19;

class FixtureDataDir {
public:
    FixtureDataDir(); // every tile and per-frame picture present
    // The folder path with a trailing separator, as the game's DataDir.
    QString dataDir() const;
    QString path(const QString& name) const;
    void remove(const QString& name) const;
    void writeSquareTile(const QString& name, const QColor& square, int size = 30) const;
    void writeSolidTile(const QString& name, const QColor& colour, int size = 30) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};

} // namespace bf::test
