// The counts dock: how many cells of each terrain and how many characters of each kind.
#pragma once

#include "editor_core/WorldSummary.h"

#include <QDockWidget>
#include <map>

class QTreeWidgetItem;

namespace bf::editor_window {

class CountsTree;

using namespace bf::editor; // the document, commands and tools this window shows

class CountsDock : public QDockWidget {
    Q_OBJECT
public:
    explicit CountsDock(QWidget* parent = nullptr);
    // Counts the whole world afresh (a new or opened one).
    void showWorld(const World& world);
    // These cells of the world changed: only the rows whose counts changed are touched, and
    // none while the dock is out of sight (closed, or behind another tab); it catches up when
    // it comes into sight.
    void cellsChanged(const World& world, const QList<QPoint>& cells);
    // The shown lines: "layer: total", then "  name: count" for each code.
    QStringList lines() const;

private:
    // One layer's heading with its total, and a row a code under it, in code order.
    struct Row {
        QTreeWidgetItem* item;
        int count;
    };
    struct Section {
        QTreeWidgetItem* heading = nullptr;
        std::map<std::int32_t, Row> rows;
        QString (*name)(std::int32_t) = nullptr;
        int total = 0;
    };
    void showAll();
    void showAll(Section& section, const std::map<std::int32_t, int>& counts);
    // True when a row came or went.
    bool change(Section& section, const std::vector<std::pair<std::int32_t, int>>& changes);

    CountsTree* tree_;
    CountsTracker tracker_;
    Section terrain_;
    Section characters_;
    bool behind_ = false; // rows not yet showing the tracker's counts
};

} // namespace bf::editor_window
