// Ctrl+Shift+G: asks for the x and y of the cell to show.
#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>
#include <optional>

class QSpinBox;

namespace bf::editor_window {

class GoToCellDialog : public QDialog {
    Q_OBJECT
public:
    GoToCellDialog(QPoint start, QWidget* parent = nullptr);
    QPoint cell() const;

private:
    QSpinBox* x_;
    QSpinBox* y_;
};

// Asks for a cell, starting at start: the chosen one, or nothing when cancelled. The window
// asks through this, so that a test can answer in the dialog's place.
using CellQuestion = std::function<std::optional<QPoint>(QPoint start)>;

// The real question: the dialog above, modal over parent.
std::optional<QPoint> askCellInDialog(QPoint start, QWidget* parent);

} // namespace bf::editor_window
