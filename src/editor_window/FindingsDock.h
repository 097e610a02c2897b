// The findings dock: every place where the files say something the game reads differently,
// with file, line and column, and the start-cell warning; activating one shows its cell. It is
// hidden while there is none and shows itself when one comes, once the edit that brought or took
// the last one is on screen.
#pragma once

#include "findings/Finding.h"

#include <QDockWidget>
#include <QPoint>
#include <QTimer>
#include <optional>

class QListView;

namespace bf::editor_window {

class FindingsModel;

class FindingsDock : public QDockWidget {
    Q_OBJECT
public:
    explicit FindingsDock(QWidget* parent = nullptr);
    // The warning (if any) comes first, about cell (0, 0).
    void showFindings(const QList<Finding>& findings, const std::optional<QString>& warning);
    // The same findings with this warning: only the warning's row is touched.
    void showWarning(const std::optional<QString>& warning);
    QListView* list() const { return list_; }
    FindingsModel* model() const { return model_; }

Q_SIGNALS:
    void cellActivated(QPoint cell);

private:
    void updateTitle();
    void applyVisibility();

    FindingsModel* model_;
    QListView* list_;
    int shownRows_ = 0;
    // Showing or hiding lays out every dock and repaints the whole window: that waits for the
    // event loop's next turn, after the frame of the edit, and a show and a hide in the same
    // turn (an edit and its undo) come to one change or none.
    QTimer visibilityLater_;
    std::optional<bool> wantedVisible_;
};

} // namespace bf::editor_window
