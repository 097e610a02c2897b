// The counts as a two-level tree, the layers' totals in their headings; an edit changes the
// text of the rows it changed and nothing else.
#include "editor_window/CountsDock.h"
#include "editor_core/EditorTexts.h"

#include "editor_core/Brush.h"
#include "editor_window/CountsTree.h"
#include "editor_window/ShapedTexts.h"
#include <QCoreApplication>

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

namespace {

// The rows as plain text in the view's own font, colours and alignment, cut short with an
// ellipsis where they do not fit: the style's item painting lays out each text several times
// over, and a brush step repaints two counts. Each text is shaped once and kept.
class PlainRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const bool selected = item.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(item.rect, item.palette.highlight());
        painter->setFont(item.font);
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const int margin = item.widget ? item.widget->style()->pixelMetric(
                                             QStyle::PM_FocusFrameHMargin, nullptr, item.widget) +
                                             1
                                       : 3;
        const QRect text = item.rect.adjusted(margin, 0, -margin, 0);
        const Qt::Alignment across = item.displayAlignment & Qt::AlignHorizontal_Mask;
        Kept& kept = item.font.bold() ? bold_ : plain_;
        if (kept.texts.setFont(item.font))
            kept.cuts.clear();
        const bool oneWay = item.direction == Qt::LeftToRight &&
                            (across == Qt::AlignLeft || across == Qt::AlignRight);
        // Kept shaped, a line of one direction at either edge is drawn where Qt's own drawing of
        // it puts its glyphs.
        const auto drawKept = [&](const QString& shown) {
            const ShapedTexts::Shaped& shaped = kept.texts.shape(shown);
            if (shaped.advance > text.width())
                return false;
            const qreal x =
                across == Qt::AlignRight ? text.x() + text.width() - shaped.advance : text.x();
            const qreal y = text.y() + (text.height() - QFontMetricsF(item.font).height()) / 2;
            painter->drawStaticText(QPointF(x, y), shaped.text);
            return true;
        };
        if (oneWay && drawKept(item.text))
            return;
        const QString& shown = kept.shown(item.text, text.width());
        if (oneWay && drawKept(shown))
            return;
        painter->drawText(text, int(item.displayAlignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                          shown);
    }

private:
    // Texts in one font, shaped, and what of each a width shows: a text too wide for its
    // column would be cut again at every repaint of the rows around it.
    struct Kept {
        // The text, or Qt's cut of it with an ellipsis where it does not fit: Qt's own test of
        // the fit, as a rounded advance may pass where the glyphs do not.
        const QString& shown(const QString& text, int width) {
            Cut& cut = cuts[text];
            if (cut.width != width) {
                cut.width = width;
                cut.text = QFontMetrics(texts.font()).elidedText(text, Qt::ElideRight, width);
            }
            return cut.text;
        }

        struct Cut {
            int width = -1;
            QString text;
        };
        ShapedTexts texts;
        QHash<QString, Cut> cuts;
    };
    // The headings' bold texts and the rows' plain ones.
    mutable Kept plain_, bold_;
};

QTreeWidgetItem* heading(QTreeWidget* tree, const QString& title) {
    auto* item = new QTreeWidgetItem(tree, {title, QStringLiteral("0")});
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    item->setFont(1, bold);
    item->setExpanded(true);
    return item;
}

} // namespace

CountsDock::CountsDock(QWidget* parent)
    : QDockWidget(EditorTexts::countsDock(), parent), tree_(new CountsTree(this)) {
    setObjectName(QStringLiteral("countsDock"));
    tree_->setColumnCount(2);
    tree_->setHeaderLabels({EditorTexts::countsWhat(), EditorTexts::countsHowMany()});
    tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree_->header()->setStretchLastSection(false);
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    tree_->setItemDelegate(new PlainRows(tree_));
    terrain_ = {heading(tree_, layerName(Layer::Terrain)), {}, terrainName};
    characters_ = {heading(tree_, layerName(Layer::Characters)), {}, characterName};
    setWidget(tree_);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && behind_)
            showAll();
    });
}

void CountsDock::showWorld(const World& world) {
    tracker_.reset(world);
    showAll();
}

void CountsDock::showAll() {
    showAll(terrain_, tracker_.counts().terrain);
    showAll(characters_, tracker_.counts().characters);
    behind_ = false;
}

void CountsDock::showAll(Section& section, const std::map<std::int32_t, int>& counts) {
    qDeleteAll(section.heading->takeChildren());
    section.rows.clear();
    section.total = 0;
    QList<QTreeWidgetItem*> rows;
    for (const auto& [code, count] : counts) {
        auto* row = new QTreeWidgetItem({section.name(code), QString::number(count)});
        section.rows.emplace_hint(section.rows.end(), code, Row{row, count});
        rows << row;
        section.total += count;
    }
    section.heading->addChildren(rows);
    section.heading->setText(1, QString::number(section.total));
}

void CountsDock::cellsChanged(const World& world, const QList<QPoint>& cells) {
    const CountChanges& changes = tracker_.update(world, cells);
    if (behind_ || !isVisible()) {
        behind_ = true;
        return;
    }
    const bool rowsMoved = change(terrain_, changes.terrain);
    if (change(characters_, changes.characters) || rowsMoved)
        tree_->layOutRowsNow();
}

bool CountsDock::change(Section& section,
                        const std::vector<std::pair<std::int32_t, int>>& changes) {
    bool rowsMoved = false;
    const int total = section.total;
    for (const auto& [code, count] : changes) {
        const auto found = section.rows.find(code);
        if (found == section.rows.end()) {
            auto* item = new QTreeWidgetItem({section.name(code), QString::number(count)});
            const auto at = section.rows.emplace(code, Row{item, count}).first;
            section.heading->insertChild(int(std::distance(section.rows.begin(), at)), item);
            section.total += count;
            rowsMoved = true;
            continue;
        }
        section.total += count - found->second.count;
        if (count == 0) {
            delete found->second.item; // takes itself out of the tree
            section.rows.erase(found);
            rowsMoved = true;
        } else {
            found->second.count = count;
            found->second.item->setText(1, QString::number(count));
        }
    }
    if (section.total != total)
        section.heading->setText(1, QString::number(section.total));
    return rowsMoved;
}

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

} // namespace bf::editor_window
