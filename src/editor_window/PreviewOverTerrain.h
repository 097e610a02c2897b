// A preview tile over a plain cell of terrain, kept as the picture that blending it over the
// cell's texture makes: a whole-map preview is put down as copies, not blended cell by cell at
// every repaint.
#pragma once

#include "editor_core/ToolPreview.h"
#include "editor_window/MapPainter.h"
#include "editor_window/TileArt.h"

#include <QHash>
#include <QImage>
#include <optional>
#include <vector>

class QPainter;

namespace bf::editor_window {

class PreviewOverTerrain {
public:
    // The format of the painter's pixels if they can take kept pictures: a plain image whose
    // blending the pictures repeat, at one pixel a pixel, painted as it is when it begins.
    static std::optional<QImage::Format> targetFormat(QPainter& painter);
    // The pictures of the preview's tiles within `cells`, worked out for one repaint: the
    // cells they cover need no terrain drawn underneath.
    void keepFor(QImage::Format format, const World& world, const editor::ToolPreview& preview,
                 CellRect cells, const TileArt& art, const MapLook& look);
    // What keepFor found for this tile of its preview: none to blend the tile as ever.
    const QImage* kept(const editor::ToolPreview& preview, const editor::PreviewTile& tile) const {
        return kept_[std::size_t(&tile - preview.tiles.data())];
    }
    const CoveredCells& covered() const { return covered_; }

private:
    // The tile blended over its cell, if the cell shows only its terrain's opaque texture (no
    // character, no selection frame, no mark, the layers whole, no grid): to be copied onto the
    // cell at 100 %. None when the tile is to be blended as ever.
    const QImage* picture(QImage::Format format, const World& world,
                          const editor::PreviewTile& tile, const TileArt& art, const MapLook& look);
    QHash<quint64, QImage> pictures_;
    std::vector<const QImage*> kept_; // a picture or none for each tile of the preview
    CoveredCells covered_;
};

} // namespace bf::editor_window
