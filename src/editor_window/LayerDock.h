// The layer dock: Characters above, Terrain below, the active one marked.
#pragma once

#include "editor_core/Brush.h"

#include <QDockWidget>

class QListWidget;

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

class LayerDock : public QDockWidget {
    Q_OBJECT
public:
    explicit LayerDock(QWidget* parent = nullptr);
    void showActive(Layer layer);
    Layer active() const;

Q_SIGNALS:
    void layerChosen(Layer layer);

private:
    QListWidget* list_;
};

} // namespace bf::editor_window
