// Windows text-mode streams on every OS: reading drops CR bytes and ends at a byte 0x1A,
// writing turns each line feed into CR LF.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace bf {

class TextReader {
public:
    static constexpr int Eof = -1;

    // Reads from the raw bytes of a file; the view must outlive the reader.
    explicit TextReader(QByteArrayView raw) : raw_(raw), plainEnd_(firstCrOrMark(raw)) {}
    // Reads characters that text mode has already read, as a checker holds them: with no CR and
    // no end mark among them there is nothing to look for first.
    static TextReader ofText(QByteArrayView text) {
        Q_ASSERT(firstCrOrMark(text) == text.size());
        return TextReader(text, text.size());
    }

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

    // The next line as fgets reads it with room for `room` characters: up to and including its
    // line feed, at most room characters, empty at the end. A view of the raw bytes where no CR
    // or end mark falls inside it, else a copy in buffer (room characters long).
    QByteArrayView readLine(char* buffer, qsizetype room) {
        const char* const from = raw_.data() + pos_;
        const qsizetype window = std::min(room, raw_.size() - pos_);
        if (pos_ + window <= plainEnd_) { // no CR or end mark to look for: the text-mode read
            const void* lf = window > 0 ? std::memchr(from, '\n', std::size_t(window)) : nullptr;
            const qsizetype n = lf ? static_cast<const char*>(lf) + 1 - from : window;
            pos_ += n;
            return {from, n};
        }
        // A line that ends in CR LF, as a saved file's do: its characters, then the line feed.
        const qsizetype reach = std::min(room + 1, raw_.size() - pos_);
        if (const auto* lf = static_cast<const char*>(
                reach > 0 ? std::memchr(from, '\n', std::size_t(reach)) : nullptr);
            lf && lf > from && lf[-1] == '\r' && lf - from <= room) {
            const std::size_t n = std::size_t(lf - 1 - from);
            if (!std::memchr(from, '\r', n) && !std::memchr(from, '\x1a', n)) {
                std::memcpy(buffer, from, n);
                buffer[n] = '\n';
                pos_ += qsizetype(n) + 2;
                return {buffer, qsizetype(n) + 1};
            }
        }
        const char* const last = from + window;
        const char* const stop =
            std::find_if(from, last, [](char c) { return c == '\n' || c == '\r' || c == '\x1a'; });
        if (stop == last || *stop == '\n') {
            const qsizetype n = (stop == last ? stop : stop + 1) - from;
            pos_ += n;
            return {from, n};
        }
        qsizetype n = 0;
        for (int c; n < room && (c = getc()) != Eof;) {
            buffer[n++] = static_cast<char>(c);
            if (c == '\n')
                break;
        }
        return {buffer, n};
    }

    // Takes the next line when its bytes are `line`, or `line` with CR LF for its line feed:
    // then readLine, with room for line.size() characters or more, would give `line`. `line`
    // ends in its line feed and holds no other, no CR and no end mark. False, with nothing read,
    // for any other line (readLine then reads it as it is): one comparison, no search for the
    // line's end.
    bool skipLine(QByteArrayView line) {
        const char* const at = raw_.data() + pos_;
        const qsizetype chars = line.size() - 1;
        const qsizetype left = raw_.size() - pos_;
        // The first byte alone turns away a character's line, without a call to compare.
        if (left < line.size() || at[0] != line[0] ||
            std::memcmp(at, line.data(), std::size_t(chars)) != 0)
            return false;
        if (at[chars] == '\n')
            pos_ += line.size();
        else if (at[chars] == '\r' && left > line.size() && at[chars + 1] == '\n')
            pos_ += line.size() + 1;
        else
            return false;
        return true;
    }

    // Offset in the raw bytes of the next byte to read.
    qsizetype rawPosition() const { return pos_; }
    // True once a byte 0x1A has ended the stream.
    bool sawEndMark() const { return sawEndMark_; }

private:
    TextReader(QByteArrayView raw, qsizetype plainEnd) : raw_(raw), plainEnd_(plainEnd) {}
    static qsizetype firstCrOrMark(QByteArrayView raw) {
        qsizetype end = raw.size();
        if (end == 0)
            return 0;
        if (const void* cr = std::memchr(raw.data(), '\r', std::size_t(end)))
            end = static_cast<const char*>(cr) - raw.data();
        if (const void* mark = std::memchr(raw.data(), '\x1a', std::size_t(end)))
            end = static_cast<const char*>(mark) - raw.data();
        return end;
    }

    QByteArrayView raw_;
    qsizetype plainEnd_; // the bytes before it hold no CR and no end mark
    qsizetype pos_ = 0;
    bool sawEndMark_ = false;
};

// The same reading from a device, a chunk at a time, so a file of any size takes bounded memory.
class TextInput {
public:
    static constexpr int Eof = -1;

    explicit TextInput(QIODevice& device) : device_(device) {}

    // The next character as 0..255, or Eof; a read error ends the stream as well (see failed).
    int getc() {
        while (pos_ < chunk_.size() || refill()) {
            const char c = chunk_[pos_++];
            if (c == '\r')
                continue;
            if (c == '\x1a') {
                end(true);
                break;
            }
            return static_cast<unsigned char>(c);
        }
        return Eof;
    }

    // Up to max characters into out, exactly as that many getc calls give them; fewer only
    // where the stream ends. Runs between CR bytes are copied whole.
    qsizetype read(char* out, qsizetype max) {
        return read(out, max, [](qsizetype) {});
    }

    // The same, telling droppedCr(n) of each CR byte dropped after the first n characters of
    // this read, for readers that map characters back to file offsets.
    template <class DroppedCr> qsizetype read(char* out, qsizetype max, DroppedCr&& droppedCr) {
        char* const first = out;
        qsizetype n = 0;
        while (n < max && (pos_ < chunk_.size() || refill())) {
            const char* const from = chunk_.constData() + pos_;
            const qsizetype window = std::min(chunk_.size() - pos_, max - n);
            const auto* const mark =
                static_cast<const char*>(std::memchr(from, '\x1a', std::size_t(window)));
            const char* const last = mark ? mark : from + window;
            const char* p = from;
            char* const written = out;
            while (const void* cr = std::memchr(p, '\r', std::size_t(last - p))) {
                out = std::copy(p, static_cast<const char*>(cr), out);
                droppedCr(out - first);
                p = static_cast<const char*>(cr) + 1;
            }
            out = std::copy(p, last, out);
            n += out - written;
            pos_ += last - from;
            if (mark) {
                ++pos_;
                end(true);
                break;
            }
        }
        return n;
    }

    // Offset in the file of the byte the last character came from; before the first, -1.
    qint64 lastOffset() const { return base_ + pos_ - 1; }
    // Once getc has given Eof: offset of the byte 0x1A or of the physical end.
    qint64 endOffset() const { return endOffset_; }
    bool sawEndMark() const { return sawEndMark_; }
    // True when the byte 0x1A that ended the stream has more bytes after it.
    bool bytesAfterMark() const { return bytesAfterMark_; }
    bool failed() const { return failed_; }

private:
    static constexpr qint64 ChunkSize = 64 * 1024;

    bool refill() {
        if (ended_)
            return false;
        base_ += chunk_.size();
        chunk_.resize(ChunkSize);
        pos_ = 0;
        const qint64 n = device_.read(chunk_.data(), ChunkSize);
        if (n <= 0) {
            failed_ = n < 0;
            chunk_.clear();
            end(false);
            return false;
        }
        chunk_.resize(n);
        return true;
    }
    void end(bool mark) {
        // Asked before the chunk goes: the bytes after the mark are never read.
        bytesAfterMark_ = mark && (pos_ < chunk_.size() || !device_.atEnd());
        endOffset_ = mark ? lastOffset() : base_ + chunk_.size();
        sawEndMark_ = mark;
        ended_ = true;
        chunk_.clear();
        pos_ = 0;
    }

    QIODevice& device_;
    QByteArray chunk_;
    qint64 base_ = 0; // file offset of chunk_[0]
    qsizetype pos_ = 0;
    qint64 endOffset_ = -1;
    bool ended_ = false;
    bool sawEndMark_ = false;
    bool bytesAfterMark_ = false;
    bool failed_ = false;
};

// Writes into one buffer that grows seldom; a text goes in as runs between its line feeds.
class TextWriter {
public:
    void putc(char c) {
        char* p = room(2);
        if (c == '\n')
            *p++ = '\r';
        *p++ = c;
        used_ = p - data_;
    }
    void puts(QByteArrayView text) {
        const char* from = text.data();
        const char* const end = from + text.size();
        char* p = room(2 * text.size()); // as if every byte were a line feed
        while (const void* found = std::memchr(from, '\n', std::size_t(end - from))) {
            const char* lf = static_cast<const char*>(found);
            p = std::copy(from, lf, p);
            *p++ = '\r';
            *p++ = '\n';
            from = lf + 1;
        }
        p = std::copy(from, end, p);
        used_ = p - data_;
    }
    void reserve(qsizetype bytes) {
        if (bytes > out_.size())
            resize(bytes);
    }
    // The bytes written; the writer is left empty.
    QByteArray take() {
        out_.truncate(used_);
        QByteArray bytes = std::move(out_);
        out_ = QByteArray();
        data_ = nullptr;
        used_ = 0;
        return bytes;
    }

private:
    // Room for n more bytes at the end of what is written.
    char* room(qsizetype n) {
        if (out_.size() - used_ < n)
            resize(std::max(2 * out_.size(), used_ + n));
        return data_ + used_;
    }
    void resize(qsizetype bytes) {
        out_.resize(bytes);
        data_ = out_.data();
    }

    QByteArray out_; // its size is the room; the first used_ bytes are written
    char* data_ = nullptr;
    qsizetype used_ = 0;
};

} // namespace bf
