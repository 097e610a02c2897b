// The counts dock: how many cells of each terrain and how many characters of each kind.
#pragma once

#include "editor/WorldSummary.h"

#include <QDockWidget>

class QTreeWidget;

namespace bf::editor {

class CountsDock : public QDockWidget {
    Q_OBJECT
public:
    explicit CountsDock(QWidget* parent = nullptr);
    void showCounts(const WorldCounts& counts);
    // The shown lines: "layer: total", then "  name: count" for each code.
    QStringList lines() const;

private:
    QTreeWidget* tree_;
};

} // namespace bf::editor
