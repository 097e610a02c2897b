// What a heroes load did that a map maker would want to know.
#pragma once

#include "FileText.h"
#include "world/HeroesFile.h"

#include <QStringList>

namespace bf::mapcheck {

class HeroesReport : public HeroesObserver {
public:
    // reportDrops: tell each character dropped for want of Ground (pointless with no territory).
    HeroesReport(const FileText& file, const World& world, bool reportDrops)
        : file_(file), world_(world), reportDrops_(reportDrops) {}

    void lineRead(const HeroesLine& line) override;
    // After a load that went through: where the file ended or what it held beyond 10 100 lines.
    void finish();
    // After a load that stopped: the game's message at the value that did not convert.
    void failed(const QString& message);

    const QStringList& lines() const { return lines_; }

private:
    QString at(const HeroesLine& line, qsizetype index) const;

    const FileText& file_;
    const World& world_;
    bool reportDrops_;
    QStringList lines_;
    int linesRead_ = 0;
    qsizetype rawEnd_ = 0;
    qsizetype failedAt_ = 0;
};

} // namespace bf::mapcheck
