// The text of a map file as the game's reader sees it, with the place in the file of each
// character.
#pragma once

#include "findings/Finding.h"
#include "platform_core/TextStream.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <limits>
#include <optional>
#include <vector>

namespace bf::findings {

// Text-mode characters (CR bytes dropped, a byte 0x1A ends the file) of a file. Only the first
// `keep` are held, the most the reader can take. Past them up to ScanLimit more are scanned
// without being held, for the two things the reports need: how far the last held line goes on,
// and where the first character after the held text that is not a line end stands. So memory
// and time stay bounded whatever the file.
//
// Positions are indices into the text as if the whole file were held.
class FileText {
public:
    static constexpr qsizetype Unknown = std::numeric_limits<qsizetype>::max();
    static constexpr qsizetype ScanLimit = 1 << 20;

    FileText(QString name, QIODevice& device, qsizetype keep);

    const QString& name() const { return name_; }
    // The held characters: what the reader is given.
    QByteArrayView text() const { return text_; }
    // True when reading the device failed; everything else is then incomplete.
    bool failed() const { return failed_; }
    // Where the text ends; Unknown when the scan stopped before the end.
    qsizetype streamEnd() const { return streamEnd_; }
    bool endsAtEndMark() const { return endsAtEndMark_; }
    // The byte 0x1A that ends the text has bytes after it, which no reader sees.
    bool bytesAfterEndMark() const { return bytesAfterEndMark_; }

    // The line a reader is in, where it knows it: its number (from 1) and the index of its
    // first character.
    struct Line {
        qint64 number = 1;
        qsizetype start = 0;
    };

    // A finding at the character at index (or the end): the file's name, its line and column
    // (from 1, columns in bytes of the file), the text and the cell it is about.
    Finding at(qsizetype index, QString text, int x = -1, int y = -1) const;
    // The same for an index of `line` or past the held text, with no search for its line.
    Finding at(qsizetype index, Line line, QString text, int x, int y) const;
    // Index index characters on from `from`, at most the end.
    qsizetype skipText(qsizetype from, qsizetype count) const;
    // Length of the line that starts at index, its line end not counted; `whole` is false when
    // the line goes on past the scan, and the length is then what was seen.
    qsizetype lineLength(qsizetype index, bool& whole) const;
    // Index of the first character at or after index that is not a line end, or -1. Where the
    // scan stopped before the end, that place counts as content.
    qsizetype nextContent(qsizetype index) const;
    // The first byte of the file that is none of `allowed`, nor a CR before a line end: a
    // finding with `text`, which has the byte for %1. Nothing where every byte is; the held
    // characters and the end are looked at.
    std::optional<Finding> firstForeign(QByteArrayView allowed, const QString& text) const;

private:
    struct Place {
        qsizetype index = -1;
        qint64 linesAfter = 0; // line feeds between the start of the last held line and it
        qint64 column = 0;
    };
    void scanRest(TextInput& in);
    Finding past(qsizetype index, QString text, int x, int y) const;
    // File offset of a held character; hint as for upperBound.
    qint64 offsetOf(qsizetype index, std::size_t& hint) const;
    // File offset of the first byte of the line whose first character is at index start.
    qint64 startOffset(qsizetype start) const;
    // Made at the first finding that asks: a reader that tells its lines needs none.
    const std::vector<qsizetype>& lineStarts() const;

    QString name_;
    QByteArray text_;
    // Where CR bytes were dropped: each the number of held characters before it.
    std::vector<qsizetype> droppedCrs_;
    mutable std::vector<qsizetype> lineStarts_; // index of the first character of each held line
    qsizetype lastLineStart_ = 0;               // the first character of the last held line
    qsizetype restOfLine_ = 0;    // characters of the last held line past the held text
    bool restOfLineWhole_ = true; // false: the scan stopped inside that line
    Place content_;               // the first non-line-end past the held text
    Place end_;                   // the end of the text, when the scan reached it
    qsizetype streamEnd_ = Unknown;
    bool endsAtEndMark_ = false;
    bool bytesAfterEndMark_ = false;
    bool failed_ = false;
    // Where the last finding's look-ups ended: reports come in file order, so the next one
    // nearly always ends there or one further.
    mutable std::size_t lineHint_ = 0;
    mutable std::size_t crHint_ = 0;
    mutable std::size_t lineCrHint_ = 0;
};

// "0x41 'A'": a byte as a number and, when printable, as its Windows-1251 character.
QString describeByte(int byte);
// A Kind as a number, with its character when it is a printable code.
QString describeKind(int kind);
// "(x, y)"
QString cell(int x, int y);

} // namespace bf::findings
