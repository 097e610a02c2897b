// The layers listed as drawn, the top one first.
#include "editor_window/LayerDock.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include <QListWidget>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

namespace {

// Rows top to bottom: the layer drawn last is listed first, as in Tiled.
Layer layerAtRow(int row) {
    return row == 0 ? Layer::Characters : Layer::Terrain;
}
int rowOf(Layer layer) {
    return layer == Layer::Characters ? 0 : 1;
}

} // namespace

LayerDock::LayerDock(QWidget* parent)
    : QDockWidget(EditorTexts::layersDock(), parent), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("layerDock"));
    for (int row = 0; row < 2; ++row)
        list_->addItem(layerName(layerAtRow(row)));
    list_->setCurrentRow(rowOf(Layer::Terrain));
    list_->setMaximumHeight(list_->sizeHintForRow(0) * 2 + 2 * list_->frameWidth() + 4);
    setWidget(list_);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Q_EMIT layerChosen(layerAtRow(row));
    });
}

void LayerDock::showActive(Layer layer) {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(rowOf(layer));
}

Layer LayerDock::active() const {
    return layerAtRow(list_->currentRow());
}

} // namespace bf::editor_window
