// What a heroes load did that a map maker would want to know.
#pragma once

#include "findings/FileText.h"
#include "findings/ReportTexts.h"
#include "world/HeroesFile.h"

#include <QList>
#include <array>

namespace bf::findings {

class HeroesReport : public HeroesObserver {
public:
    // reportDrops: tell each character dropped for want of Ground (pointless with no territory).
    HeroesReport(const FileText& file, const World& world, bool reportDrops,
                 const ReportTexts& texts)
        : file_(file), world_(world), reportDrops_(reportDrops), texts_(texts) {}

    void lineRead(const HeroesLine& line) override;
    // After a load that went through: where the file ended or what it held beyond 10 100 lines.
    void finish();
    // After a load that stopped: the game's message at the value that did not convert.
    void failed(const QString& message);

    const QList<Finding>& findings() const { return findings_; }

private:
    Finding at(const HeroesLine& line, qsizetype index, QString text) const;
    const QString& fewValuesText(int count);

    const FileText& file_;
    const World& world_;
    bool reportDrops_;
    const ReportTexts& texts_;
    QList<Finding> findings_;
    // Texts the same for every line they are about, made once: a file of ten thousand such
    // lines shares them.
    std::array<QString, HeroesSlots> fewValuesTexts_;
    QString tooManyValuesText_;
    int linesRead_ = 0;
    qsizetype rawEnd_ = 0;
    // The line of the file the reader is in: a line it read whole or the first part of a line
    // it cut, and the parts after that, share it.
    FileText::Line fileLine_;
    bool lineEnded_ = false; // the last line read ended in its line feed
    qsizetype failedAt_ = 0;
    FileText::Line failedLine_;
    QString failedValue_;
    int failedX_ = -1;
    int failedY_ = -1;
};

} // namespace bf::findings
