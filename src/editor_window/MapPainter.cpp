// The editor's map painting over the game's tile drawing.
#include "editor_window/MapPainter.h"

#include "world/PlayerStart.h"

#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace bf::editor_window {

namespace {

const QColor UnknownInk(255, 0, 255);
const QColor WandererInk(120, 60, 200);
const QColor StartInk(255, 200, 0);
const QColor HiddenTerrainInk(128, 128, 128);

CellRect insideMap(CellRect cells) {
    const int left = std::max(cells.left, 0), top = std::max(cells.top, 0);
    const int right = std::min(cells.left + cells.width, MapWidth);
    const int bottom = std::min(cells.top + cells.height, MapHeight);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// A code the game does not draw: black and magenta checks, crossed, so it is never mistaken
// for a tile.
void paintUnknownTerrain(QPainter& painter, int left, int top) {
    painter.fillRect(left, top, CellSize, CellSize, Qt::black);
    const int half = CellSize / 2;
    painter.fillRect(left, top, half, half, UnknownInk);
    painter.fillRect(left + half, top + half, half, half, UnknownInk);
}

// A kind the game does not know: a magenta ring with a cross.
void paintUnknownHero(QPainter& painter, int left, int top) {
    painter.setPen(QPen(UnknownInk, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(left + 4, top + 4, CellSize - 8, CellSize - 8));
    painter.drawLine(left + 9, top + 9, left + CellSize - 9, top + CellSize - 9);
    painter.drawLine(left + CellSize - 9, top + 9, left + 9, top + CellSize - 9);
}

} // namespace

void paintWanderer(QPainter& painter, int left, int top) {
    const QPointF c(left + CellSize / 2.0, top + CellSize / 2.0);
    const qreal r = CellSize / 2.0 - 5;
    QPainterPath diamond;
    diamond.moveTo(c.x(), c.y() - r);
    diamond.lineTo(c.x() + r, c.y());
    diamond.lineTo(c.x(), c.y() + r);
    diamond.lineTo(c.x() - r, c.y());
    diamond.closeSubpath();
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(WandererInk);
    painter.drawPath(diamond);
}

namespace {

// The player starts on cell (StartX, StartY): a yellow pennant in its corner, so that nobody walls
// the start in by chance. The middle of the cell shows its tile as ever.
void paintStartMark(QPainter& painter) {
    const QPointF corner(StartX * CellSize, StartY * CellSize);
    const QPolygonF pennant({corner, corner + QPointF(12, 0), corner + QPointF(0, 12)});
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(StartInk);
    painter.drawPolygon(pennant);
}

void paintGrid(QPainter& painter, CellRect cells) {
    QPen pen(QColor(0, 0, 0, 90));
    pen.setCosmetic(true);
    painter.setPen(pen);
    const int top = cells.top * CellSize, bottom = (cells.top + cells.height) * CellSize;
    const int left = cells.left * CellSize, right = (cells.left + cells.width) * CellSize;
    for (int x = cells.left; x <= cells.left + cells.width; ++x)
        painter.drawLine(x * CellSize, top, x * CellSize, bottom);
    for (int y = cells.top; y <= cells.top + cells.height; ++y)
        painter.drawLine(left, y * CellSize, right, y * CellSize);
}

} // namespace

namespace {

// The game's drawing of the characters, then the marks of those it does not draw.
void paintCharacters(QPainter& painter, const World& world, CellRect cells, const TileArt& art) {
    drawHeroes(painter, world.Heroes, cells, 0, 0, art.sprites, editorSpriteIndex);
    // The painter's state is saved only where there is more to draw: most repaints are a
    // cell or two of tiles.
    bool saved = false;
    for (int x = cells.left; x < cells.left + cells.width; ++x)
        for (int y = cells.top; y < cells.top + cells.height; ++y) {
            const std::int32_t kind = world.Heroes[x][y].Kind;
            if (kind != Wanderer && (isEmptyHero(kind) || heroKind(kind)))
                continue; // nothing the game does not draw itself
            if (!std::exchange(saved, true)) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
            }
            if (kind == Wanderer)
                paintWanderer(painter, x * CellSize, y * CellSize);
            else
                paintUnknownHero(painter, x * CellSize, y * CellSize);
        }
    if (saved)
        painter.restore();
}

// The terrain of each column's runs of cells that are not covered.
void drawUncovered(QPainter& painter, const World& world, CellRect cells, const TileArt& art,
                   const CoveredCells& covered) {
    for (int x = cells.left; x < cells.left + cells.width; ++x) {
        int run = cells.top;
        for (int y = cells.top; y <= cells.top + cells.height; ++y) {
            if (y < cells.top + cells.height && !covered[std::size_t(cellIndex(x, y))])
                continue;
            if (y > run)
                drawTerritory(painter, world.Territory, {x, run, 1, y - run}, 0, 0, art.textures);
            run = y + 1;
        }
    }
}

} // namespace

void paintMapCells(QPainter& painter, const World& world, CellRect cells, const TileArt& art,
                   const MapLook& look, const CoveredCells* covered) {
    cells = insideMap(cells);
    if (cells.width == 0 || cells.height == 0)
        return;
    auto forEach = [&](auto&& body) {
        for (int x = cells.left; x < cells.left + cells.width; ++x)
            for (int y = cells.top; y < cells.top + cells.height; ++y)
                body(x, y, x * CellSize, y * CellSize);
    };
    const bool dimmed = look.terrainOpacity < 1.0 || look.charactersOpacity < 1.0;
    if (dimmed) {
        painter.save();
        if (look.terrainOpacity < 1.0)
            painter.fillRect(cells.left * CellSize, cells.top * CellSize, cells.width * CellSize,
                             cells.height * CellSize, HiddenTerrainInk);
        painter.setOpacity(look.terrainOpacity);
    }
    if (look.terrainOpacity > 0.0) {
        if (covered)
            drawUncovered(painter, world, cells, art, *covered);
        else
            drawTerritory(painter, world.Territory, cells, 0, 0, art.textures);
        forEach([&](int x, int y, int left, int top) {
            if (!terrainKind(world.Territory[x][y].Kind))
                paintUnknownTerrain(painter, left, top);
        });
    }
    if (dimmed)
        painter.setOpacity(look.charactersOpacity);
    if (look.charactersOpacity > 0.0)
        paintCharacters(painter, world, cells, art);
    if (dimmed)
        painter.restore();
    bool saved = false;
    const auto save = [&] {
        if (!std::exchange(saved, true))
            painter.save();
    };
    if (look.startMark && cells.left <= StartX && StartX < cells.left + cells.width &&
        cells.top <= StartY && StartY < cells.top + cells.height) {
        save();
        painter.setRenderHint(QPainter::Antialiasing);
        paintStartMark(painter);
    }
    if (look.grid) {
        save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        paintGrid(painter, cells);
    }
    if (saved)
        painter.restore();
}

} // namespace bf::editor_window
