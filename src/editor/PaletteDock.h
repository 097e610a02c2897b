// The palette dock: the active layer's brushes with their tiles, digit keys and Russian names.
#pragma once

#include "editor/Brush.h"
#include "editor/TileArt.h"

#include <QDockWidget>

class QListWidget;

namespace bf::editor {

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

} // namespace bf::editor
