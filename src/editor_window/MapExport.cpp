// Drawing the map into a picture and writing it as PNG.
#include "editor_window/MapExport.h"

#include "editor_core/CellGeometry.h"
#include "editor_window/MapPainter.h"
#include "editor_window/ZoomedCells.h"
#include "platform_core/WholeFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace bf::editor_window {

QSize exportSize(const QRect& cells, int zoomPercent) {
    return {cellEdge(cells.width(), zoomPercent / 100.0),
            cellEdge(cells.height(), zoomPercent / 100.0)};
}

QImage mapImage(const World& world, const TileArt& art, const QRegion& cells, int zoomPercent) {
    const QRect box = cells.boundingRect().intersected(editor::mapCells());
    const QSize size = exportSize(box, zoomPercent);
    if (box.isEmpty() || zoomPercent < ExportZoomMin || zoomPercent > ExportZoomMax ||
        qint64(size.width()) * size.height() > ExportPixelsMax)
        return {};
    const double zoom = zoomPercent / 100.0;
    const auto edge = [&](int cells) { return cellEdge(cells, zoom); };
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        const CellRect drawn{box.left(), box.top(), box.width(), box.height()};
        if (zoomPercent == 100) {
            painter.translate(-box.left() * CellSize, -box.top() * CellSize);
            paintMapCells(painter, world, drawn, art, MapLook{});
            painter.resetTransform();
        } else {
            // Each cell scaled on its own onto whole pixels, as the view draws it.
            ZoomedCells(art).paint(painter, world, drawn, zoom, MapLook{}, box.topLeft());
        }
        // The cells of the rectangle outside a selection are left out of the picture.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& hole : QRegion(box) - cells) {
            const QPoint from = hole.topLeft() - box.topLeft();
            painter.fillRect(QRect(QPoint(edge(from.x()), edge(from.y())),
                                   QPoint(edge(from.x() + hole.width()) - 1,
                                          edge(from.y() + hole.height()) - 1)),
                             Qt::transparent);
        }
    }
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
