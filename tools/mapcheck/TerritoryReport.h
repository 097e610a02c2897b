// What a territory load did that a map maker would want to know.
#pragma once

#include "FileText.h"
#include "world/TerritoryFile.h"

#include <QStringList>

namespace bf::mapcheck {

class TerritoryReport : public TerritoryObserver {
public:
    explicit TerritoryReport(const FileText& file) : file_(file) {}

    void cellRead(int x, int y, std::int32_t kind, qsizetype rawOffset) override;
    const QStringList& lines() const { return lines_; }

private:
    void checkLineLength(int x, int y, qsizetype rawOffset);
    void reportEnd(int x, int y);
    void reportIgnored(qsizetype rawOffset);

    const FileText& file_;
    QStringList lines_;
    bool atLineStart_ = true;
    bool pastEnd_ = false;
    qsizetype shift_ = 0; // how far the cells after the lines so far are off their places
};

} // namespace bf::mapcheck
