// The layer dock: Characters above, Terrain below, the active one highlighted; each row with an
// eye that shows or hides its layer and a lock that keeps it from edits, as in Tiled.
#pragma once

#include "editor_core/Brush.h"

#include <QDockWidget>

class QAbstractButton;
class QListWidget;

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

class LayerDock : public QDockWidget {
    Q_OBJECT
public:
    explicit LayerDock(QWidget* parent = nullptr);
    void showActive(Layer layer);
    Layer active() const;
    // The eye and the lock of a layer show its state; no signal is sent.
    void showState(Layer layer, bool shown, bool locked);
    QAbstractButton* eye(Layer layer) const { return eyes_[int(layer)]; }
    QAbstractButton* lock(Layer layer) const { return locks_[int(layer)]; }

Q_SIGNALS:
    void layerChosen(Layer layer);
    void shownToggled(Layer layer, bool shown);
    void lockedToggled(Layer layer, bool locked);

private:
    QListWidget* list_;
    QAbstractButton* eyes_[2] = {};
    QAbstractButton* locks_[2] = {};
};

} // namespace bf::editor_window
