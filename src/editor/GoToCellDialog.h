// Ctrl+Shift+G: asks for the x and y of the cell to show.
#pragma once

#include <QDialog>
#include <QPoint>

class QSpinBox;

namespace bf::editor {

class GoToCellDialog : public QDialog {
    Q_OBJECT
public:
    GoToCellDialog(QPoint start, QWidget* parent = nullptr);
    QPoint cell() const;

private:
    QSpinBox* x_;
    QSpinBox* y_;
};

} // namespace bf::editor
