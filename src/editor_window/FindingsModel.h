// The rows of the findings dock: the start-cell warning (if any) first, then what the readers
// found, in file order. Texts are made when a row is shown, so a list of ten thousand findings
// costs what the rows in sight cost.
#pragma once

#include "findings/Finding.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QList>
#include <optional>

namespace bf::editor_window {

class FindingsModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The cell a row is about, as a QPoint; none for a finding about the whole file.
    static constexpr int CellRole = Qt::UserRole;

    explicit FindingsModel(QIcon warningIcon, QObject* parent = nullptr);

    // Every row anew.
    void setFindings(const QList<Finding>& findings, const std::optional<QString>& warning);
    // Only the warning's row comes, goes or changes.
    void setWarning(const std::optional<QString>& warning);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QIcon warningIcon_;
    QList<Finding> findings_;
    std::optional<QString> warning_;
};

} // namespace bf::editor_window
