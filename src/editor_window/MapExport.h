// The map, or the selected part of it, as a picture: the cells as the view draws them (the
// game's own tiles, each cell scaled on its own onto whole pixels at the zoom asked for) without
// grid or marks.
#pragma once

#include "editor_window/TileArt.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <optional>

namespace bf::editor_window {

// The zooms a picture may be made at, in percent, as the view offers them.
inline constexpr int ExportZoomMin = 25;
inline constexpr int ExportZoomMax = 400;
// The largest picture made: the whole map at 200 %. Beyond it a picture of 100 x 100 cells
// would take more than half a gigabyte while it is made.
inline constexpr qint64 ExportPixelsMax = qint64{6000} * 6000;

// The picture's size for these cells at this zoom.
QSize exportSize(const QRect& cells, int zoomPercent);

// The cells (those of `only` when given; the rest of its bounding rectangle left clear), or a
// null image when the size is past ExportPixelsMax or the zoom outside its range.
QImage mapImage(const World& world, const TileArt& art, const QRegion& cells, int zoomPercent);

// Writes the picture as PNG through the atomic save; the system's reason when that fails.
std::optional<QString> savePng(const QImage& image, const QString& fileName);

} // namespace bf::editor_window
