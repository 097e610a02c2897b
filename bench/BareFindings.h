// The findings of a heroes file made and listed bare: one pass over the bytes that parses each
// line as the bare reader does and makes a finding where a line leaves columns to the line
// before or its character has no Ground, and a plain list model over them in a list view.
#pragma once

#include "world/World.h"

#include <QAbstractListModel>
#include <QString>
#include <vector>

namespace bf::bench {

struct BareFinding {
    qint64 line; // from 1
    qint64 column;
    QString text;
    int x;
    int y;
};

// The words of the two findings, their placeholders as the editor's: values, 16, first column
// kept; kind, cell, terrain Kind.
struct BareTexts {
    QString fewValues;
    QString dropped;
};

// The heroes bytes into the world over its terrain, as bareHeroes stores them, with a finding
// for each line of fewer than 16 values on Ground (one text for every line of the same count)
// and each character on other terrain (its own text).
void bareHeroesFindings(World& world, const std::vector<char>& bytes, const BareTexts& texts,
                        std::vector<BareFinding>& findings);

// "NAME:LINE:COLUMN: text", made when a row is shown.
class BareFindingsModel : public QAbstractListModel {
public:
    explicit BareFindingsModel(QString fileName) : fileName_(std::move(fileName)) {}
    void setFindings(std::vector<BareFinding> findings);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString fileName_;
    std::vector<BareFinding> findings_;
};

} // namespace bf::bench
