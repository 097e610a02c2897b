// The reader assigns 101 characters of the stream to each column; this tells where that goes
// wrong in a file that is not 100 lines of 100 terrain codes.
#include "findings/TerritoryReport.h"

namespace bf::findings {

namespace {

constexpr int StreamCells = MapWidth * GridHeight;

} // namespace

void TerritoryReport::cellRead(int x, int y, std::int32_t kind, qsizetype rawOffset) {
    if (rawOffset < 0) {
        if (!pastEnd_)
            reportEnd(x, y);
        pastEnd_ = true;
        return;
    }
    if (atLineStart_)
        checkLineLength(x, y, rawOffset);
    atLineStart_ = kind == '\n';
    if (kind == 0)
        findings_ << file_.at(rawOffset, texts_.nulByte.arg(cell(x, y)), x, y);
    else if (kind != '\n' && !terrainKind(kind))
        findings_ << file_.at(
            rawOffset,
            texts_.notTerrainKind.arg(describeByte(static_cast<unsigned char>(kind)), cell(x, y))
                .arg(kind),
            x, y);
    if (x == MapWidth - 1 && y == GridHeight - 1)
        reportIgnored(rawOffset + 1);
}

void TerritoryReport::checkLineLength(int x, int y, qsizetype rawOffset) {
    bool whole = true;
    const qsizetype length = file_.lineLength(rawOffset, whole);
    if (length == MapHeight)
        return;
    // A short last line only leaves the cells past the end, which reportEnd tells.
    if (length < MapHeight && file_.skipText(rawOffset, length) >= file_.streamEnd())
        return;
    // A short line shifts from its line end on, a long one from its 101st character on.
    const qsizetype kept = std::min<qsizetype>(length, MapHeight);
    const qsizetype from = cellIndex(x, y) + kept;
    if (from >= StreamCells)
        return;
    const int fromX = int(from / GridHeight);
    const int fromY = int(from % GridHeight);
    const qsizetype place = file_.skipText(rawOffset, kept);
    if (!whole) {
        // So long that it holds every cell still to read: no later line is looked at.
        findings_ << file_.at(
            place, texts_.lineOverlong.arg(length).arg(MapHeight).arg(cell(fromX, fromY)), fromX,
            fromY);
        return;
    }
    shift_ += length - MapHeight;
    // With earlier lines shifted too, the sentence also gives the shift of all of them.
    const bool earlier = shift_ != length - MapHeight;
    QString text = (earlier ? texts_.lineLengthInAll : texts_.lineLength)
                       .arg(length)
                       .arg(MapHeight)
                       .arg(cell(fromX, fromY))
                       .arg(length - MapHeight);
    if (earlier)
        text = text.arg(shift_);
    findings_ << file_.at(place, text, fromX, fromY);
}

void TerritoryReport::reportEnd(int x, int y) {
    const qsizetype end = file_.streamEnd();
    const int cells = StreamCells - cellIndex(x, y);
    if (file_.endsAtEndMark())
        findings_ << file_.at(end, texts_.territoryEndMark.arg(cell(x, y)).arg(cells), x, y);
    else if (cells > 1) // a last line without its line end only misses the hidden cell (99, 100)
        findings_ << file_.at(end, texts_.territoryEnds.arg(cell(x, y)).arg(cells), x, y);
}

void TerritoryReport::reportIgnored(qsizetype rawOffset) {
    const qsizetype rest = file_.nextContent(rawOffset);
    if (rest >= 0)
        findings_ << file_.at(rest, texts_.territoryRest.arg(StreamCells));
    else if (file_.bytesAfterEndMark())
        findings_ << file_.at(file_.streamEnd(), texts_.bytesAfterEndMark);
}

} // namespace bf::findings
