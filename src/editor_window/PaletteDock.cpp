// Filling the palette from the layer's brushes and telling the window the one chosen.
#include "editor_window/PaletteDock.h"
#include "editor_core/EditorTexts.h"

#include "editor_window/CellPictures.h"
#include <QCoreApplication>

#include <QListWidget>
#include <algorithm>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

// Fills a list with the brushes of one layer, each entry carrying its code under Qt::UserRole, and
// turns clicks and selection changes into signals. showBrushes rebuilds the list for another
// layer, then selects the wanted rows; a click emits brushChosen, and a changed selection emits
// codesPicked with the codes in row order. Both signals send layer_ along, so it must name the
// layer whose codes are in the list.
PaletteDock::PaletteDock(const TileArt& art, QWidget* parent)
    : QDockWidget(EditorTexts::paletteDock(), parent), art_(art), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("paletteDock"));
    list_->setIconSize(QSize(CellSize, CellSize));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWidget(list_);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // A Ctrl+click that takes a code out of the pick leaves the brush as it was.
        if (item->isSelected())
            Q_EMIT brushChosen({layer_, item->data(Qt::UserRole).toInt()});
    });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        std::vector<std::int32_t> codes;
        for (int row = 0; row < list_->count(); ++row)
            if (list_->item(row)->isSelected())
                codes.push_back(list_->item(row)->data(Qt::UserRole).toInt());
        Q_EMIT codesPicked(layer_, codes);
    });
}

void PaletteDock::showBrushes(const Brush& current, const std::vector<std::int32_t>& picked) {
    // Selecting rows below would otherwise emit codesPicked, as if the user had picked them.
    const QSignalBlocker quiet(list_);
    // layer_ starts as Terrain with nothing listed, so an empty list is filled even when the layer
    // matches.
    if (list_->count() == 0 || current.layer != layer_) {
        layer_ = current.layer;
        list_->clear();
        for (std::int32_t code : brushCodes(layer_)) {
            const QPixmap picture =
                layer_ == Layer::Terrain ? terrainPicture(code, art_) : heroPicture(code, art_);
            // With the list as its parent the item is appended to it and owned by it; clear()
            // deletes the old ones.
            auto* item = new QListWidgetItem(
                QIcon(picture),
                QStringLiteral("%1  %2").arg(QChar(char16_t(code))).arg(brushName({layer_, code})),
                list_);
            item->setData(Qt::UserRole, code);
            item->setToolTip(EditorTexts::paletteKey().arg(QChar(char16_t(code))));
        }
    }
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        const std::int32_t code = item->data(Qt::UserRole).toInt();
        item->setSelected(code == current.code ||
                          std::find(picked.begin(), picked.end(), code) != picked.end());
        // Current without a select or clear flag moves the current row and leaves the selection
        // made above as it is.
        if (code == current.code)
            list_->setCurrentRow(row, QItemSelectionModel::Current);
    }
}

std::optional<std::int32_t> PaletteDock::currentCode() const {
    if (const QListWidgetItem* item = list_->currentItem())
        return item->data(Qt::UserRole).toInt();
    return std::nullopt;
}

} // namespace bf::editor_window
