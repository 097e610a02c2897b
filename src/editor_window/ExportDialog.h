// "Экспорт изображения…" once the file is named: asks for the picture's zoom, showing the size
// it gives.
#pragma once

#include <QDialog>
#include <QRect>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;

namespace bf::editor_window {

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    // cells: what the picture shows (the map or the selection's rectangle).
    ExportDialog(int zoomPercent, const QRect& cells, QWidget* parent = nullptr);
    int zoom() const;

private:
    void showSize();

    QRect cells_;
    QSpinBox* zoom_;
    QLabel* size_;
    QPushButton* ok_ = nullptr;
};

// Asks for the zoom in percent, starting at zoomPercent: the chosen one, or nothing when
// cancelled. The window asks through this, so that a test can answer in the dialog's place.
using ZoomQuestion = std::function<std::optional<int>(int zoomPercent, const QRect& cells)>;

// The real question: the dialog above, modal over parent.
std::optional<int> askZoomInDialog(int zoomPercent, const QRect& cells, QWidget* parent);

} // namespace bf::editor_window
