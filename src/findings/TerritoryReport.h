// What a territory load did that a map maker would want to know.
#pragma once

#include "findings/FileText.h"
#include "findings/ReportTexts.h"
#include "world/TerritoryFile.h"

#include <QList>

namespace bf::findings {

class TerritoryReport : public TerritoryObserver {
public:
    TerritoryReport(const FileText& file, const ReportTexts& texts) : file_(file), texts_(texts) {}

    void cellRead(int x, int y, std::int32_t kind, qsizetype rawOffset) override;
    const QList<Finding>& findings() const { return findings_; }

private:
    void checkLineLength(int x, int y, qsizetype rawOffset);
    void reportEnd(int x, int y);
    void reportIgnored(qsizetype rawOffset);

    const FileText& file_;
    const ReportTexts& texts_;
    QList<Finding> findings_;
    bool atLineStart_ = true;
    bool pastEnd_ = false;
    qsizetype shift_ = 0; // how far the cells after the lines so far are off their places
};

} // namespace bf::findings
