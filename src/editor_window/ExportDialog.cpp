// A zoom spin box in the picture's range, the size it gives and the dialog's buttons.
#include "editor_window/ExportDialog.h"
#include "editor_core/EditorTexts.h"

#include "editor_window/MapExport.h"
#include <QCoreApplication>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace bf::editor_window {

ExportDialog::ExportDialog(int zoomPercent, const QRect& cells, QWidget* parent)
    : QDialog(parent), cells_(cells), zoom_(new QSpinBox(this)), size_(new QLabel(this)) {
    setWindowTitle(EditorTexts::exportZoomTitle());
    // The range goes before the value: a spin box starts with 0 to 99 and would cut a zoom of 200
    // down to 99.
    zoom_->setRange(ExportZoomMin, ExportZoomMax);
    zoom_->setSuffix(QStringLiteral(" %"));
    zoom_->setValue(zoomPercent);
    auto* layout = new QFormLayout(this);
    layout->addRow(EditorTexts::exportZoomLabel(), zoom_);
    layout->addRow(EditorTexts::exportSizeLabel(), size_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Must be set before showSize first runs, since that enables or disables this button. The
    // signal is therefore connected only after it, and the setValue above cannot reach showSize
    // too early.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(zoom_, &QSpinBox::valueChanged, this, &ExportDialog::showSize);
    // The signal comes only with a change, so the starting zoom needs this call to show its size.
    showSize();
    zoom_->selectAll();
}

int ExportDialog::zoom() const {
    return zoom_->value();
}

void ExportDialog::showSize() {
    const QSize size = exportSize(cells_, zoom());
    // The same pixel limit as the command line's; the product is taken in 64 bits so that it
    // cannot wrap round and seem to fit.
    const bool fits = qint64(size.width()) * size.height() <= ExportPixelsMax;
    size_->setText((fits ? EditorTexts::exportSize() : EditorTexts::exportSizeTooBig())
                       .arg(size.width())
                       .arg(size.height()));
    ok_->setEnabled(fits);
}

std::optional<int> askZoomInDialog(int zoomPercent, const QRect& cells, QWidget* parent) {
    ExportDialog dialog(zoomPercent, cells, parent);
    // Closing the dialog counts as cancelling, and the caller gets no zoom.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.zoom();
}

} // namespace bf::editor_window
