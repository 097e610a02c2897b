// Lines of the heroes file that load differently from how they look.
#include "HeroesReport.h"

namespace bf::mapcheck {

namespace {

constexpr int Elements = MapWidth * GridHeight;

// Inverse of x * GridHeight + y: with 101 elements to a column, n = 205 is cell (2, 3).
QString element(int n) {
    return cell(n / GridHeight, n % GridHeight);
}

} // namespace

// index counts characters as text mode reads them, so skipText turns it into a raw offset before
// the position is looked up.
QString HeroesReport::at(const HeroesLine& line, qsizetype index) const {
    return file_.at(file_.skipText(line.rawBegin, index));
}

void HeroesReport::lineRead(const HeroesLine& line) {
    ++linesRead_;
    rawEnd_ = line.rawEnd;
    // Only the place is kept here; failed() adds the message once the exception has reached the
    // caller.
    if (line.badValueAt >= 0) {
        failedAt_ = file_.skipText(line.rawBegin, line.badValueAt);
        return;
    }
    const int n = line.x * GridHeight + line.y;
    // A line counts as cut when it fills the whole room without a line feed and the file still
    // holds more than line ends. A full last line with nothing after it is therefore not reported.
    const bool cut = line.text.size() == HeroesLineRoom && !line.text.endsWith('\n') &&
                     file_.nextContent(line.rawEnd) >= 0;
    if (cut)
        lines_ << at(line, HeroesLineRoom) +
                      (n + 1 < Elements
                           ? QStringLiteral("line is longer than %1 characters: the rest is read "
                                            "as the line of element %2")
                                 .arg(HeroesLineRoom)
                                 .arg(element(n + 1))
                           : QStringLiteral("line is longer than %1 characters: the rest is "
                                            "ignored")
                                 .arg(HeroesLineRoom));
    if (line.ignoredAt >= 0)
        lines_ << at(line, line.ignoredAt) +
                      QStringLiteral("more than %1 values: the rest of the line is ignored")
                          .arg(HeroesSlots);
    const std::int32_t kind = line.slotValues[0];
    // Records without a character end here, so neither a drop nor missing values are told for
    // them.
    if (isEmptyHero(kind))
        return;
    // A dropped character returns even when drops are not reported, so its missing values are
    // never mentioned.
    if (!line.stored) {
        if (reportDrops_)
            lines_ << at(line, 0) +
                          QStringLiteral("character of kind %1 at %2 is dropped: its terrain is "
                                         "Kind %3, not Ground")
                              .arg(describeKind(kind), cell(line.x, line.y))
                              .arg(describeKind(world_.Territory[line.x][line.y].Kind));
        return;
    }
    // Slots that the line does not fill still hold older values. With 4 values read, the message
    // names columns from 5 on.
    if (line.valueCount < HeroesSlots)
        lines_ << at(line, 0) + QStringLiteral(
                                    "%1 of %2 values: columns %3 to %2 keep the values of the line "
                                    "before")
                                    .arg(line.valueCount)
                                    .arg(HeroesSlots)
                                    .arg(line.valueCount + 1);
}

void HeroesReport::finish() {
    // Lines fill the elements in order, so linesRead_ is also the index of the first element not
    // read: after 205 lines that is (2, 3).
    if (linesRead_ < Elements) {
        const QString what = file_.endsAtEndMark() ? QStringLiteral("byte 0x1A ends the file")
                                                   : QStringLiteral("the file ends");
        lines_ << file_.at(file_.streamEnd()) +
                      QStringLiteral("%1: every element from %2 on keeps its previous values")
                          .arg(what, element(linesRead_));
        return;
    }
    // The search starts where the last line read ended, and trailing line ends alone are not
    // reported.
    const qsizetype rest = file_.nextContent(rawEnd_);
    if (rest >= 0)
        lines_ << file_.at(rest) +
                      QStringLiteral("the reading stops after %1 lines: the rest of the file is "
                                     "ignored")
                          .arg(Elements);
}

// Relies on lineRead having noted failedAt_ for the line that stopped the load; without that the
// position would be the start of the file.
void HeroesReport::failed(const QString& message) {
    lines_ << file_.at(failedAt_) + message;
}

} // namespace bf::mapcheck
