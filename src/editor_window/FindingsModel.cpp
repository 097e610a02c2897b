// Each row's text, tooltip, icon and cell, worked out when asked.
#include "editor_window/FindingsModel.h"

#include "world/PlayerStart.h"

#include <QFileInfo>
#include <QPoint>

namespace bf::editor_window {

// Serves the findings and an optional warning as one flat list, with each row's text, icon and
// cell computed in data(). The warning is held apart from the findings: while present it takes row
// 0 and shifts each finding down by one, an offset rowCount() and data() must both apply. The
// setters wrap their changes in the model's begin/end or changed signals, so attached views stay
// in step.
FindingsModel::FindingsModel(QIcon warningIcon, QObject* parent)
    : QAbstractListModel(parent), warningIcon_(std::move(warningIcon)) {}

void FindingsModel::setFindings(const QList<Finding>& findings,
                                const std::optional<QString>& warning) {
    beginResetModel();
    findings_ = findings;
    warning_ = warning;
    endResetModel();
}

void FindingsModel::setWarning(const std::optional<QString>& warning) {
    if (warning == warning_)
        return;
    // The row count stays the same here, so a view can keep its selection and scroll position.
    if (warning && warning_) {
        warning_ = warning;
        Q_EMIT dataChanged(index(0), index(0));
    } else if (warning) {
        beginInsertRows({}, 0, 0);
        warning_ = warning;
        endInsertRows();
    } else {
        // Equal values returned above, so a warning was set and row 0 is its row.
        beginRemoveRows({}, 0, 0);
        warning_.reset();
        endRemoveRows();
    }
}

int FindingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(findings_.size()) + (warning_ ? 1 : 0);
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (warning_ && index.row() == 0) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return *warning_;
        case Qt::DecorationRole:
            return warningIcon_;
        case CellRole:
            return QPoint(StartX, StartY);
        default:
            return {};
        }
    }
    // With a warning, row 3 is findings_[2]; without one, findings_[3]. Row 0 of a warning has
    // already returned.
    const Finding& finding = findings_[index.row() - (warning_ ? 1 : 0)];
    switch (role) {
    case Qt::DisplayRole: {
        // The file's own name is enough in a narrow dock; the tooltip has the whole path.
        Finding shown = finding;
        shown.file = QFileInfo(finding.file).fileName();
        return shown.formatted();
    }
    case Qt::ToolTipRole:
        return finding.formatted();
    case CellRole:
        return finding.hasCell() ? QVariant(QPoint(finding.x, finding.y)) : QVariant();
    default:
        return {};
    }
}

} // namespace bf::editor_window
