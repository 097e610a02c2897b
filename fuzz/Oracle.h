// What the map fuzz targets share: bounded reads, the checker's view, report positions.
#pragma once

#include "Rule.h"
#include "findings/FileText.h"
#include "platform_core/TextStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace bf::fuzz {

// The text the game's bounded load gives its reader for these file bytes.
inline QByteArray boundedText(const QByteArray& raw, qsizetype maxChars) {
    QBuffer buffer;
    buffer.setData(raw);
    buffer.open(QIODevice::ReadOnly);
    TextInput in(buffer);
    QByteArray text;
    for (int c; text.size() < maxChars && (c = in.getc()) != TextInput::Eof;)
        text.append(static_cast<char>(c));
    return text;
}

// The checker's view of the bytes, read the way it reads a file.
inline findings::FileText checkerText(const QString& name, const QByteArray& raw, qsizetype keep) {
    QBuffer buffer;
    buffer.setData(raw);
    buffer.open(QIODevice::ReadOnly);
    return findings::FileText(name, buffer, keep);
}

// Places of report lines ("NAME:LINE:COL: ") as offsets in the file's bytes: lines of the file
// are split at LF, columns count bytes from 1.
class Places {
public:
    Places(QString name, const QByteArray& raw) : name_(std::move(name)), size_(raw.size()) {
        starts_.push_back(0);
        for (qsizetype i = 0; i < raw.size(); ++i)
            if (raw[i] == '\n')
                starts_.push_back(i + 1);
    }

    // The offset the line points at: a byte of its line or, at the file's end, just past the
    // last byte; -1 when the line names no such place.
    qsizetype offset(const QString& line) const {
        static const QRegularExpression place(QStringLiteral("^:(\\d+):(\\d+): "));
        if (!line.startsWith(name_))
            return -1;
        const auto m = place.match(line.mid(name_.size()));
        if (!m.hasMatch())
            return -1;
        const qsizetype lineNumber = m.captured(1).toLongLong();
        const qsizetype column = m.captured(2).toLongLong();
        if (lineNumber < 1 || lineNumber > qsizetype(starts_.size()) || column < 1)
            return -1;
        const qsizetype start = starts_[lineNumber - 1];
        const qsizetype lineEnd =
            lineNumber < qsizetype(starts_.size()) ? starts_[lineNumber] - 1 : size_;
        const qsizetype at = start + column - 1;
        return at <= lineEnd ? at : -1;
    }

private:
    QString name_;
    qsizetype size_;
    std::vector<qsizetype> starts_;
};

} // namespace bf::fuzz
