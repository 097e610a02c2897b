// Windows text-mode streams on every OS: reading drops CR bytes and ends at a byte 0x1A,
// writing turns each line feed into CR LF.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace bf {

class TextReader {
public:
    static constexpr int Eof = -1;

    // Reads from the raw bytes of a file; the view must outlive the reader.
    explicit TextReader(QByteArrayView raw) : raw_(raw) {}

    // The next character as 0..255, or Eof.
    int getc() {
        while (pos_ < raw_.size()) {
            const char c = raw_[pos_++];
            if (c == '\r')
                continue;
            if (c == '\x1a') {
                pos_ = raw_.size();
                sawEndMark_ = true;
                break;
            }
            return static_cast<unsigned char>(c);
        }
        return Eof;
    }

    // Offset in the raw bytes of the next byte to read.
    qsizetype rawPosition() const { return pos_; }
    // True once a byte 0x1A has ended the stream.
    bool sawEndMark() const { return sawEndMark_; }

private:
    QByteArrayView raw_;
    qsizetype pos_ = 0;
    bool sawEndMark_ = false;
};

class TextWriter {
public:
    void putc(char c) {
        if (c == '\n')
            out_.append('\r');
        out_.append(c);
    }
    void puts(QByteArrayView text) {
        for (char c : text)
            putc(c);
    }
    void reserve(qsizetype bytes) { out_.reserve(bytes); }
    const QByteArray& bytes() const { return out_; }

private:
    QByteArray out_;
};

} // namespace bf
