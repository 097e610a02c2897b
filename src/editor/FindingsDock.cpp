// Findings listed one a line, each item carrying its cell.
#include "editor/FindingsDock.h"

#include <QFileInfo>
#include <QListWidget>
#include <QStyle>

namespace bf::editor {

FindingsDock::FindingsDock(QWidget* parent)
    : QDockWidget(QStringLiteral("Замечания"), parent), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("findingsDock"));
    list_->setWordWrap(true);
    setWidget(list_);
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // An item that was given no cell returns an invalid variant, so activating it does
        // nothing.
        const QVariant cell = item->data(Qt::UserRole);
        if (cell.isValid())
            Q_EMIT cellActivated(cell.toPoint());
    });
}

void FindingsDock::showFindings(const QList<Finding>& findings,
                                const std::optional<QString>& warning) {
    list_->clear();
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    if (warning) {
        auto* item = new QListWidgetItem(warningIcon, *warning, list_);
        // Gives the warning a cell like any finding's, so activating it leads to the start cell.
        item->setData(Qt::UserRole, QPoint(0, 0));
    }
    for (const Finding& finding : findings) {
        // The file's own name is enough in a narrow dock; the tooltip has the whole path.
        Finding shown = finding;
        shown.file = QFileInfo(finding.file).fileName();
        auto* item = new QListWidgetItem(shown.formatted(), list_);
        // Formatted from the untouched finding, not from the copy whose file name was shortened.
        item->setToolTip(finding.formatted());
        // Findings without a cell leave the role unset, which is what the activation handler tests
        // for.
        if (finding.hasCell())
            item->setData(Qt::UserRole, QPoint(finding.x, finding.y));
    }
    // The number is that of the lines shown, the warning included: two findings and a warning give
    // 3.
    setWindowTitle(list_->count() ? QStringLiteral("Замечания (%1)").arg(list_->count())
                                  : QStringLiteral("Замечания"));
}

} // namespace bf::editor
