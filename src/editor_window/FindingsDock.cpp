// Findings listed one a line, each row of the same height and cut short to the dock's width
// (the tooltip has it whole), so the list lays out and scrolls in the time of the rows in sight.
#include "editor_window/FindingsDock.h"
#include "editor_core/EditorTexts.h"

#include "editor_window/FindingsModel.h"
#include <QCoreApplication>

#include <QListView>
#include <QStyle>

namespace bf::editor_window {

FindingsDock::FindingsDock(QWidget* parent)
    : QDockWidget(EditorTexts::findingsDock(), parent),
      model_(new FindingsModel(style()->standardIcon(QStyle::SP_MessageBoxWarning), this)),
      list_(new QListView(this)) {
    setObjectName(QStringLiteral("findingsDock"));
    list_->setUniformItemSizes(true);
    list_->setWordWrap(false);
    list_->setTextElideMode(Qt::ElideRight);
    list_->setModel(model_);
    setWidget(list_);
    visibilityLater_.setSingleShot(true);
    visibilityLater_.setInterval(0);
    connect(&visibilityLater_, &QTimer::timeout, this, &FindingsDock::applyVisibility);
    connect(list_, &QListView::activated, this, [this](const QModelIndex& index) {
        const QVariant cell = index.data(FindingsModel::CellRole);
        if (cell.isValid())
            Q_EMIT cellActivated(cell.toPoint());
    });
}

void FindingsDock::showFindings(const QList<Finding>& findings,
                                const std::optional<QString>& warning) {
    model_->setFindings(findings, warning);
    updateTitle();
}

void FindingsDock::showWarning(const std::optional<QString>& warning) {
    model_->setWarning(warning);
    updateTitle();
}

void FindingsDock::updateTitle() {
    const int rows = model_->rowCount();
    setWindowTitle(rows ? EditorTexts::findingsDockCounted().arg(rows)
                        : EditorTexts::findingsDock());
    // Empty, the dock takes no room; the first finding brings it back, also after a close.
    if (rows == 0)
        wantedVisible_ = false;
    else if (shownRows_ == 0)
        wantedVisible_ = true;
    shownRows_ = rows;
    if (!wantedVisible_)
        return;
    // Not on screen yet, the window has no frame to wait for and shows with the dock as it is.
    if (window()->isVisible())
        visibilityLater_.start();
    else
        applyVisibility();
}

void FindingsDock::applyVisibility() {
    visibilityLater_.stop();
    if (wantedVisible_)
        setVisible(*wantedVisible_);
    wantedVisible_.reset();
}

} // namespace bf::editor_window
