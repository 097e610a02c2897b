// The palette dock: the active layer's brushes with their tiles, digit keys and Russian names.
#pragma once

#include "editor_core/Brush.h"
#include "editor_window/TileArt.h"

#include <QDockWidget>

class QListWidget;

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

class PaletteDock : public QDockWidget {
    Q_OBJECT
public:
    PaletteDock(const TileArt& art, QWidget* parent = nullptr);

    // Lists the layer's brushes and marks the current one.
    void showBrushes(const Brush& current);
    // The code of the marked entry.
    std::optional<std::int32_t> currentCode() const;

Q_SIGNALS:
    void brushChosen(const Brush& brush);

private:
    const TileArt& art_;
    QListWidget* list_;
    Layer layer_ = Layer::Terrain;
};

} // namespace bf::editor_window
