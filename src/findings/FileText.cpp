// Held text, file offsets and the one scan past the held part.
#include "findings/FileText.h"

#include "platform_core/Cp1251.h"
#include "world/World.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace bf::findings {

FileText::FileText(QString name, QIODevice& device, qsizetype keep) : name_(std::move(name)) {
    TextInput in(device);
    // Room for the CR bytes of a well-formed file, so that the list does not grow on the way.
    droppedCrs_.reserve(MapWidth * GridHeight);
    // A megabyte at a time, so a small keep on a huge file takes no more than it needs.
    while (text_.size() < keep) {
        const qsizetype had = text_.size();
        text_.resize(had + std::min<qsizetype>(keep - had, 1 << 20));
        const qsizetype n = in.read(text_.data() + had, text_.size() - had,
                                    [&](qsizetype at) { droppedCrs_.push_back(had + at); });
        text_.resize(had + n);
        if (n == 0)
            break;
    }
    if (const void* lf =
            text_.isEmpty() ? nullptr : memrchr(text_.constData(), '\n', std::size_t(text_.size())))
        lastLineStart_ = static_cast<const char*>(lf) + 1 - text_.constData();
    scanRest(in);
    failed_ = in.failed();
}

namespace {

// std::upper_bound of value in sorted, tried first where the last call ended (hint) and just
// after it; hint becomes the answer.
std::size_t upperBound(const std::vector<qsizetype>& sorted, qsizetype value, std::size_t& hint) {
    const std::size_t size = sorted.size();
    for (std::size_t at = std::min(hint, size); at <= std::min(hint + 1, size); ++at)
        if ((at == 0 || sorted[at - 1] <= value) && (at == size || value < sorted[at]))
            return hint = at;
    return hint =
               std::size_t(std::upper_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

} // namespace

qint64 FileText::offsetOf(qsizetype index, std::size_t& hint) const {
    // Every byte before it but the CR bytes dropped before it became a character.
    return index + qint64(upperBound(droppedCrs_, index, hint));
}

qint64 FileText::startOffset(qsizetype start) const {
    return start == 0 ? 0 : offsetOf(start - 1, lineCrHint_) + 1;
}

const std::vector<qsizetype>& FileText::lineStarts() const {
    if (lineStarts_.empty()) {
        lineStarts_.push_back(0);
        for (const char *p = text_.constData(), *end = p + text_.size();
             (p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p))));)
            lineStarts_.push_back(++p - text_.constData());
    }
    return lineStarts_;
}

void FileText::scanRest(TextInput& in) {
    qsizetype index = text_.size();
    qint64 line = 0;
    qint64 lineStart = startOffset(lastLineStart_);
    bool lineOpen = !text_.endsWith('\n');
    // Nothing past this is ever asked about.
    while (lineOpen || content_.index < 0) {
        if (index - text_.size() == ScanLimit) {
            restOfLineWhole_ = !lineOpen;
            if (content_.index < 0)
                content_ = {index, line, in.lastOffset() + 1 - lineStart + 1};
            return;
        }
        const int c = in.getc();
        if (c == TextInput::Eof) {
            end_ = {index, line, in.endOffset() - lineStart + 1};
            streamEnd_ = index;
            endsAtEndMark_ = in.sawEndMark();
            bytesAfterEndMark_ = in.bytesAfterMark();

            return;
        }
        if (c == '\n') {
            lineOpen = false;
            ++line;
            lineStart = in.lastOffset() + 1;
        } else {
            if (lineOpen)
                ++restOfLine_;
            if (content_.index < 0)
                content_ = {index, line, in.lastOffset() - lineStart + 1};
        }
        ++index;
    }
}

Finding FileText::at(qsizetype index, QString text, int x, int y) const {
    if (index >= text_.size())
        return past(index, std::move(text), x, y);
    const std::vector<qsizetype>& starts = lineStarts();
    const std::size_t line = upperBound(starts, index, lineHint_);
    return at(index, {qint64(line), starts[line - 1]}, std::move(text), x, y);
}

Finding FileText::at(qsizetype index, Line line, QString text, int x, int y) const {
    if (index >= text_.size())
        return past(index, std::move(text), x, y);
    // The bytes of the line before the character: its characters and the CR bytes dropped among
    // them, looked for on from the line's start. Nearly always none or one (the CR of a CR LF
    // before the line feed the place is at); a run of them is searched.
    const auto first =
        droppedCrs_.begin() +
        qsizetype(line.start == 0 ? 0 : upperBound(droppedCrs_, line.start - 1, lineCrHint_));
    auto last = first;
    for (int n = 0; n < 2 && last != droppedCrs_.end() && *last <= index; ++n)
        ++last;
    if (last != droppedCrs_.end() && *last <= index)
        last = std::upper_bound(last, droppedCrs_.end(), index);
    const qint64 column = index - line.start + qint64(last - first) + 1;
    return {name_, line.number, column, std::move(text), x, y};
}

Finding FileText::past(qsizetype index, QString text, int x, int y) const {
    const Place& place = index == content_.index ? content_ : end_;
    // The number of the last held line is the number of held lines.
    const qint64 line = qint64(lineStarts().size()) + place.linesAfter;
    return {name_, line, place.column, std::move(text), x, y};
}

qsizetype FileText::skipText(qsizetype from, qsizetype count) const {
    return std::min(from + count, streamEnd_);
}

qsizetype FileText::lineLength(qsizetype index, bool& whole) const {
    const qsizetype end = text_.indexOf('\n', index);
    whole = end >= 0 || restOfLineWhole_;
    return end >= 0 ? end - index : text_.size() - index + restOfLine_;
}

qsizetype FileText::nextContent(qsizetype index) const {
    for (; index < text_.size(); ++index)
        if (text_[index] != '\n')
            return index;
    return content_.index;
}

std::optional<Finding> FileText::firstForeign(QByteArrayView allowed, const QString& text) const {
    std::array<bool, 256> ok{};
    for (const char c : allowed)
        ok[static_cast<unsigned char>(c)] = true;
    const qsizetype foreign =
        std::find_if(text_.begin(), text_.end(),
                     [&](char c) { return !ok[static_cast<unsigned char>(c)]; }) -
        text_.begin();
    // A dropped CR is counted at the character after it, which must be a line end.
    const auto cr = std::find_if(droppedCrs_.begin(), droppedCrs_.end(), [&](qsizetype at) {
        return at >= text_.size() || text_[at] != '\n';
    });
    if (cr != droppedCrs_.end() && *cr <= foreign) {
        Finding f = at(*cr, text.arg(describeByte('\r')));
        --f.column;
        return f;
    }
    if (foreign < text_.size())
        return at(foreign, text.arg(describeByte(static_cast<unsigned char>(text_[foreign]))));
    if (endsAtEndMark_)
        return at(streamEnd_, text.arg(describeByte(0x1a)));
    return std::nullopt;
}

QString describeByte(int byte) {
    const QString hex = QStringLiteral("0x") +
                        QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    if (byte < 0x20 || byte == 0x7f)
        return hex;
    const char c = static_cast<char>(byte);
    return QStringLiteral("%1 '%2'").arg(hex, fromCp1251(QByteArrayView(&c, 1)));
}

// Made in a buffer of their own and turned into one string: a report on every line of a file
// makes thousands of them.
QString describeKind(int kind) {
    char text[16];
    char* end = std::to_chars(text, text + 11, kind).ptr;
    if (kind > 0x20 && kind < 0x7f)
        end = std::copy_n(std::array<char, 4>{' ', '\'', char(kind), '\''}.data(), 4, end);
    return QString::fromLatin1(text, end - text);
}

QString cell(int x, int y) {
    char text[26];
    char* end = text;
    *end++ = '(';
    end = std::to_chars(end, end + 11, x).ptr;
    *end++ = ',';
    *end++ = ' ';
    end = std::to_chars(end, end + 11, y).ptr;
    *end++ = ')';
    return QString::fromLatin1(text, end - text);
}

} // namespace bf::findings
