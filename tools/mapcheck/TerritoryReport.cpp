// The reader assigns 101 characters of the stream to each column; this tells where that goes
// wrong in a file that is not 100 lines of 100 terrain codes.
#include "TerritoryReport.h"

namespace bf::mapcheck {

namespace {

constexpr int StreamCells = MapWidth * GridHeight;

bool isTerrainKind(std::int32_t kind) {
    return kind >= Ground && kind <= ShopTile;
}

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
    if (kind != '\n' && !isTerrainKind(kind))
        lines_ << file_.at(rawOffset) +
                      QStringLiteral("byte %1 is not a terrain kind; cell %2 gets Kind %3")
                          .arg(describeByte(static_cast<unsigned char>(kind)), cell(x, y))
                          .arg(kind);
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
    const qsizetype from = x * GridHeight + y + kept;
    if (from >= StreamCells)
        return;
    if (!whole) {
        // So long that it holds every cell still to read: no later line is looked at.
        lines_ << file_.at(file_.skipText(rawOffset, kept)) +
                      QStringLiteral("line has more than %1 characters, not %2: every cell from "
                                     "%3 on is shifted")
                          .arg(length)
                          .arg(MapHeight)
                          .arg(cell(from / GridHeight, from % GridHeight));
        return;
    }
    shift_ += length - MapHeight;
    QString line = file_.at(file_.skipText(rawOffset, kept)) +
                   QStringLiteral("line has %1 characters, not %2: every cell from %3 on is "
                                  "shifted by %4")
                       .arg(length)
                       .arg(MapHeight)
                       .arg(cell(from / GridHeight, from % GridHeight))
                       .arg(length - MapHeight);
    if (shift_ != length - MapHeight)
        line += QStringLiteral(" (%1 in all)").arg(shift_);
    lines_ << line;
}

void TerritoryReport::reportEnd(int x, int y) {
    const qsizetype end = file_.streamEnd();
    const int cells = StreamCells - (x * GridHeight + y);
    if (file_.endsAtEndMark())
        lines_ << file_.at(end) +
                      QStringLiteral("byte 0x1A ends the file: every cell from %1 on (%2 cells) "
                                     "gets Kind -1")
                          .arg(cell(x, y))
                          .arg(cells);
    else if (cells > 1) // a last line without its line end only misses the hidden cell (99, 100)
        lines_ << file_.at(end) +
                      QStringLiteral("the file ends: every cell from %1 on (%2 cells) gets Kind -1")
                          .arg(cell(x, y))
                          .arg(cells);
}

void TerritoryReport::reportIgnored(qsizetype rawOffset) {
    const qsizetype rest = file_.nextContent(rawOffset);
    if (rest >= 0)
        lines_ << file_.at(rest) +
                      QStringLiteral("the reading stops after %1 characters: the rest of the file "
                                     "is ignored")
                          .arg(StreamCells);
}

} // namespace bf::mapcheck
