// The counts as a two-level tree, the layers' totals in their headings.
#include "editor/CountsDock.h"

#include "editor/Brush.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace bf::editor {

CountsDock::CountsDock(QWidget* parent)
    : QDockWidget(QStringLiteral("Количество"), parent), tree_(new QTreeWidget(this)) {
    // QMainWindow recognises a dock by its object name when it saves and restores a layout, so
    // changing it loses the dock's stored place.
    setObjectName(QStringLiteral("countsDock"));
    tree_->setColumnCount(2);
    tree_->setHeaderLabels({QStringLiteral("Что"), QStringLiteral("Сколько")});
    tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The last column would otherwise take the spare width too; this leaves it to the names.
    tree_->header()->setStretchLastSection(false);
    // Without the decoration a heading has no arrow to open it with, which is why showCounts
    // expands each one itself.
    tree_->setRootIsDecorated(false);
    setWidget(tree_);
}

void CountsDock::showCounts(const WorldCounts& counts) {
    tree_->clear();
    // Adds one heading with its codes beneath, in ascending order because std::map is sorted.
    // Counts of 5 and 2 give a heading total of 7; an empty map still gives a heading, with 0.
    auto section = [&](const QString& title, const std::map<std::int32_t, int>& numbers,
                       QString (*name)(std::int32_t)) {
        int total = 0;
        for (const auto& [code, count] : numbers)
            total += count;
        // Constructing the item with the tree as parent inserts it and hands over ownership, so
        // clear() deletes it with its children.
        auto* heading = new QTreeWidgetItem(tree_, {title, QString::number(total)});
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        heading->setFont(1, bold);
        for (const auto& [code, count] : numbers)
            new QTreeWidgetItem(heading, {name(code), QString::number(count)});
        heading->setExpanded(true);
    };
    section(layerName(Layer::Terrain), counts.terrain, terrainName);
    section(layerName(Layer::Characters), counts.characters, characterName);
}

// Reads the text back from the tree instead of keeping the counts, so it tells what is really
// shown.
QStringList CountsDock::lines() const {
    QStringList lines;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* heading = tree_->topLevelItem(i);
        lines << heading->text(0) + QStringLiteral(": ") + heading->text(1);
        for (int j = 0; j < heading->childCount(); ++j)
            lines << QStringLiteral("  ") + heading->child(j)->text(0) + QStringLiteral(": ") +
                         heading->child(j)->text(1);
    }
    return lines;
}

} // namespace bf::editor
