// The palette dock: the active layer's brushes with their tiles, digit keys and Russian names;
// Ctrl+click picks several of them for random mode.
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

    // Lists the layer's brushes and marks the current one, with the codes picked for random
    // mode also selected.
    void showBrushes(const Brush& current, const std::vector<std::int32_t>& picked = {});
    QListWidget* list() const { return list_; }
    // The code of the marked entry.
    std::optional<std::int32_t> currentCode() const;

Q_SIGNALS:
    void brushChosen(const Brush& brush);
    // Ctrl+click picks several codes for random mode; a plain click picks one.
    void codesPicked(Layer layer, const std::vector<std::int32_t>& codes);

private:
    const TileArt& art_;
    QListWidget* list_;
    Layer layer_ = Layer::Terrain;
};

} // namespace bf::editor_window
