// Two spin boxes in the map's range and the dialog's buttons.
#include "editor_window/GoToCellDialog.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "world/World.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace bf::editor_window {

// Asks for a map cell with two spin boxes, whose ranges keep the answer on the map, so cell()
// needs no check of its own. askCellInDialog() runs the dialog modally and reads the cell only
// after it is accepted.
GoToCellDialog::GoToCellDialog(QPoint start, QWidget* parent)
    : QDialog(parent), x_(new QSpinBox(this)), y_(new QSpinBox(this)) {
    setWindowTitle(EditorTexts::goToCellTitle());
    // Ranges come before values: a new QSpinBox accepts 0 to 99, and setValue() would cut a larger
    // start to that.
    x_->setRange(0, MapWidth - 1);
    y_->setRange(0, MapHeight - 1);
    x_->setValue(start.x());
    y_->setValue(start.y());
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("x:"), x_);
    layout->addRow(QStringLiteral("y:"), y_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    x_->selectAll();
}

QPoint GoToCellDialog::cell() const {
    return {x_->value(), y_->value()};
}

std::optional<QPoint> askCellInDialog(QPoint start, QWidget* parent) {
    GoToCellDialog dialog(start, parent);
    // Escape or closing the window counts as a cancel too.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.cell();
}

} // namespace bf::editor_window
