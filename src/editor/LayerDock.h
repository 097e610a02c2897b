// The layer dock: Characters above, Terrain below, the active one marked.
#pragma once

#include "editor/Brush.h"

#include <QDockWidget>

class QListWidget;

namespace bf::editor {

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

} // namespace bf::editor
