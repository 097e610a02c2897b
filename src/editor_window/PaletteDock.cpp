// Filling the palette from the layer's brushes and telling the window the one chosen.
#include "editor_window/PaletteDock.h"
#include "editor_core/EditorTexts.h"

#include "editor_window/CellPictures.h"
#include <QCoreApplication>

#include <QListWidget>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

PaletteDock::PaletteDock(const TileArt& art, QWidget* parent)
    : QDockWidget(EditorTexts::paletteDock(), parent), art_(art), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("paletteDock"));
    list_->setIconSize(QSize(CellSize, CellSize));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    setWidget(list_);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        Q_EMIT brushChosen({layer_, item->data(Qt::UserRole).toInt()});
    });
}

void PaletteDock::showBrushes(const Brush& current) {
    const QSignalBlocker quiet(list_);
    if (list_->count() == 0 || current.layer != layer_) {
        layer_ = current.layer;
        list_->clear();
        for (std::int32_t code : brushCodes(layer_)) {
            const QPixmap picture =
                layer_ == Layer::Terrain ? terrainPicture(code, art_) : heroPicture(code, art_);
            auto* item = new QListWidgetItem(
                QIcon(picture),
                QStringLiteral("%1  %2").arg(QChar(char16_t(code))).arg(brushName({layer_, code})),
                list_);
            item->setData(Qt::UserRole, code);
            item->setToolTip(EditorTexts::paletteKey().arg(QChar(char16_t(code))));
        }
    }
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->data(Qt::UserRole).toInt() == current.code)
            list_->setCurrentRow(row);
}

std::optional<std::int32_t> PaletteDock::currentCode() const {
    if (const QListWidgetItem* item = list_->currentItem())
        return item->data(Qt::UserRole).toInt();
    return std::nullopt;
}

} // namespace bf::editor_window
