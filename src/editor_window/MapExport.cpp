// Drawing the map into a picture and writing it as PNG.
#include "editor_window/MapExport.h"

#include "editor_window/MapPainter.h"
#include "platform_core/WholeFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <cmath>

namespace bf::editor_window {

namespace {

int scaled(int pixels, int zoomPercent) {
    return int(std::lround(double(pixels) * zoomPercent / 100.0));
}

} // namespace

QSize exportSize(const QRect& cells, int zoomPercent) {
    return {scaled(cells.width() * CellSize, zoomPercent),
            scaled(cells.height() * CellSize, zoomPercent)};
}

QImage mapImage(const World& world, const TileArt& art, const QRegion& cells, int zoomPercent) {
    const QRect box = cells.boundingRect().intersected(QRect(0, 0, MapWidth, MapHeight));
    const QSize size = exportSize(box, zoomPercent);
    if (box.isEmpty() || zoomPercent < ExportZoomMin || zoomPercent > ExportZoomMax ||
        qint64(size.width()) * size.height() > ExportPixelsMax)
        return {};
    QImage image(box.width() * CellSize, box.height() * CellSize,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-box.left() * CellSize, -box.top() * CellSize);
        paintMapCells(painter, world, {box.left(), box.top(), box.width(), box.height()}, art,
                      MapLook{});
        // The cells of the rectangle outside a selection are left out of the picture.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& hole : QRegion(box) - cells)
            painter.fillRect(hole.left() * CellSize, hole.top() * CellSize, hole.width() * CellSize,
                             hole.height() * CellSize, Qt::transparent);
    }
    if (zoomPercent != 100)
        // Larger: every pixel of the tiles kept sharp; smaller: averaged.
        image = image.scaled(size, Qt::IgnoreAspectRatio,
                             zoomPercent > 100 ? Qt::FastTransformation : Qt::SmoothTransformation);
    // 96 dots an inch, whatever screen there is or is not: the same world gives the same file.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

std::optional<QString> savePng(const QImage& image, const QString& fileName) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return writer.errorString();
    SaveFile file(fileName);
    if (!file.write(bytes) || !file.commit())
        return file.error();
    return std::nullopt;
}

} // namespace bf::editor_window
