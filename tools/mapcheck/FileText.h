// Positions and bytes of a map file as a map maker sees them in an editor.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace bf::mapcheck {

class FileText {
public:
    FileText(QString name, QByteArrayView raw);

    QByteArrayView raw() const { return raw_; }
    // Where text mode ends the file: the first byte 0x1A, or the physical end.
    qsizetype streamEnd() const { return streamEnd_; }
    bool endsAtEndMark() const { return streamEnd_ < raw_.size(); }

    // "NAME:LINE:COL: " for the byte at offset; lines and columns count from 1, columns in bytes.
    QString at(qsizetype offset) const;
    // Offset of the index-th character that text mode reads from offset on (CR bytes skipped).
    qsizetype skipText(qsizetype offset, qsizetype index) const;
    // Length in text mode of the line that starts at offset, its line end not counted.
    qsizetype lineLength(qsizetype offset) const;
    // Offset of the first byte before streamEnd() that is neither CR nor LF, or -1.
    qsizetype nextContent(qsizetype offset) const;

private:
    QString name_;
    QByteArrayView raw_;
    qsizetype streamEnd_;
    std::vector<qsizetype> lineStarts_;
};

// "0x41 'A'": a byte as a number and, when printable, as its Windows-1251 character.
QString describeByte(int byte);
// A Kind as a number, with its character when it is a printable code.
QString describeKind(int kind);
// "(x, y)"
QString cell(int x, int y);

} // namespace bf::mapcheck
