// Lines of the heroes file that load differently from how they look.
#include "findings/HeroesReport.h"

#include "platform_core/Cp1251.h"

namespace bf::findings {

namespace {

constexpr int Elements = MapWidth * GridHeight;

// Elements run down one column before the next x: with GridHeight 101, element 205 is cell (2, 3).
QString element(int n) {
    return cell(n / GridHeight, n % GridHeight);
}

// The value that did not convert: from its place to the next comma or the line end.
QString valueAt(QByteArrayView text, qsizetype index) {
    qsizetype end = index;
    while (end < text.size() && text[end] != ',' && text[end] != '\n')
        ++end;
    return fromCp1251(text.sliced(index, end - index));
}

} // namespace

Finding HeroesReport::at(const HeroesLine& line, qsizetype index, QString text) const {
    // index counts from the start of the piece the reader took, but the column counts from the
    // start of fileLine_, so lineRead must set fileLine_ before it calls this.
    return file_.at(file_.skipText(line.rawBegin, index), fileLine_, std::move(text), line.x,
                    line.y);
}

void HeroesReport::lineRead(const HeroesLine& line) {
    ++linesRead_;
    rawEnd_ = line.rawEnd;
    if (lineEnded_)
        fileLine_ = {fileLine_.number + 1, line.rawBegin};
    lineEnded_ = line.text.endsWith('\n');
    // Only kept here: failed() makes the finding once the load's message is known.
    if (line.badValueAt >= 0) {
        failedAt_ = file_.skipText(line.rawBegin, line.badValueAt);
        failedLine_ = fileLine_;
        failedValue_ = valueAt(line.text, line.badValueAt);
        failedX_ = line.x;
        failedY_ = line.y;
        return;
    }
    const int n = cellIndex(line.x, line.y);
    // A full piece without its line feed is not reported when nothing but line ends follows it.
    const bool cut = line.text.size() == HeroesLineRoom && !line.text.endsWith('\n') &&
                     file_.nextContent(line.rawEnd) >= 0;
    if (cut)
        findings_ << at(line, HeroesLineRoom,
                        n + 1 < Elements ? texts_.lineCut.arg(HeroesLineRoom).arg(element(n + 1))
                                         : texts_.lastLineCut.arg(HeroesLineRoom));
    if (line.ignoredAt >= 0) {
        if (tooManyValuesText_.isNull())
            tooManyValuesText_ = texts_.tooManyValues.arg(HeroesSlots);
        findings_ << at(line, line.ignoredAt, tooManyValuesText_);
    }
    const std::int32_t kind = (*line.slotValues)[0];
    if (isEmptyHero(kind))
        return;
    // A dropped character ends here even with reportDrops_ off, so its missing values are not
    // told.
    if (!line.stored) {
        if (reportDrops_)
            findings_ << at(line, 0,
                            texts_.dropped.arg(describeKind(kind), cell(line.x, line.y))
                                .arg(describeKind(world_.Territory[line.x][line.y].Kind)));
        return;
    }
    if (line.valueCount < HeroesSlots)
        findings_ << at(line, 0, fewValuesText(line.valueCount));
}

// count indexes the array unchecked, so it must be below HeroesSlots. For count 3 the text is
// given 3, HeroesSlots and 4.
const QString& HeroesReport::fewValuesText(int count) {
    QString& text = fewValuesTexts_[std::size_t(count)];
    if (text.isNull())
        text = texts_.fewValues.arg(count).arg(HeroesSlots).arg(count + 1);
    return text;
}

void HeroesReport::finish() {
    // Elements count from 0, so linesRead_ is also the number of the first one not read.
    if (linesRead_ < Elements) {
        const QString& text = file_.endsAtEndMark() ? texts_.heroesEndMark : texts_.heroesEnds;
        findings_ << file_.at(file_.streamEnd(), text.arg(element(linesRead_)),
                              linesRead_ / GridHeight, linesRead_ % GridHeight);
        return;
    }
    // Line ends alone after the last element give -1 and no finding of their own.
    const qsizetype rest = file_.nextContent(rawEnd_);
    if (rest >= 0)
        findings_ << file_.at(rest, texts_.heroesRest.arg(Elements));
    else if (file_.bytesAfterEndMark())
        findings_ << file_.at(file_.streamEnd(), texts_.bytesAfterEndMark);
}

void HeroesReport::failed(const QString& message) {
    findings_ << file_.at(failedAt_, failedLine_,
                          texts_.stopped(message, failedValue_, cell(failedX_, failedY_)), failedX_,
                          failedY_);
}

} // namespace bf::findings
