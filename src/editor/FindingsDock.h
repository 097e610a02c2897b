// The findings dock: every place where the files say something the game reads differently,
// with file, line and column, and the start-cell warning; activating one shows its cell.
#pragma once

#include "world/Finding.h"

#include <QDockWidget>
#include <QPoint>

class QListWidget;

namespace bf::editor {

class FindingsDock : public QDockWidget {
    Q_OBJECT
public:
    explicit FindingsDock(QWidget* parent = nullptr);
    // The warning (if any) comes first, about cell (0, 0).
    void showFindings(const QList<Finding>& findings, const std::optional<QString>& warning);
    QListWidget* list() const { return list_; }

Q_SIGNALS:
    void cellActivated(QPoint cell);

private:
    QListWidget* list_;
};

} // namespace bf::editor
