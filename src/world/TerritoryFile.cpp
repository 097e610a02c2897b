// Reading and writing the territory map file.
#include "world/TerritoryFile.h"

#include "platform_core/TextStream.h"

namespace bf {

namespace {

// Fills the terrain from a text of codes and turns it back into such a text. Both readTerritory
// forms hand readCells a reader, which gives one character to each cell, column by column. The
// last row takes the line end: after 100 codes the 101st character is the newline, and that keeps
// the next column aligned.
void readCells(World& world, TextReader in, const ProgressStep& step, TerritoryObserver* observer) {
    for (int x = 0; x < MapWidth; ++x) {
        if (step)
            step();
        for (int y = 0; y < GridHeight; ++y) {
            const int c = in.getc();
            // The byte counts as a signed char; the end-of-file -1 stays -1.
            const std::int32_t kind = c == TextReader::Eof ? -1 : static_cast<std::int8_t>(c);
            TerrainCell& cell = world.Territory[x][y];
            cell.Kind = kind;
            cell.Amount = world.random(100) + 10;
            // Byte 0xFF also gives kind -1, so only the offset tells it from the end of the file.
            if (observer)
                observer->cellRead(x, y, kind, c == TextReader::Eof ? -1 : in.rawPosition() - 1);
        }
    }
}

} // namespace

void readTerritory(World& world, QByteArrayView raw, const ProgressStep& step) {
    readCells(world, TextReader(raw), step, nullptr);
}

void readTerritory(World& world, QByteArrayView text, const ProgressStep& step,
                   TerritoryObserver& observer) {
    readCells(world, TextReader::ofText(text), step, &observer);
}

QByteArray writeTerritory(const World& world) {
    TextWriter out;
    // Each column takes its codes plus two bytes for CR LF.
    out.reserve(MapWidth * (MapHeight + 2));
    for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y) {
            const std::int32_t kind = world.Territory[x][y].Kind;
            // Kind 0 exists only before the first load; it is saved as Ground.
            out.putc(kind == 0 ? '0' : static_cast<char>(static_cast<std::uint8_t>(kind)));
        }
        out.putc('\n');
    }
    return out.take();
}

QByteArray groundTerritory() {
    QByteArray bytes;
    for (int x = 0; x < MapWidth; ++x)
        bytes += QByteArray(MapHeight, char(Ground)) + "\r\n";
    return bytes;
}

} // namespace bf
