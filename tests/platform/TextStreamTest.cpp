// Windows text-mode streams: CR bytes dropped, 0x1A ends the file, LF written as CR LF.
#include "platform/TextStream.h"

#include <gtest/gtest.h>

using namespace bf;

namespace {

// Checks the reader that turns raw bytes into text-mode characters and the writer that does the
// reverse, both on byte arrays in memory. Reader tests either drain it through a helper that stops
// at Eof or step it call by call. Writer tests hold the whole-string and per-character calls to
// one expected result.
QByteArray readAll(QByteArrayView raw) {
    TextReader reader(raw);
    QByteArray out;
    for (int c = reader.getc(); c != TextReader::Eof; c = reader.getc())
        out.append(static_cast<char>(c));
    return out;
}

} // namespace

TEST(TextReader, DropsEveryCarriageReturn) {
    EXPECT_EQ(readAll("ab\r\ncd\r\r\ne\rf"), "ab\ncd\nef");
}

TEST(TextReader, EndMarkEndsTheFile) {
    // The literal is split because c and d are hex digits and would otherwise be read as part of
    // the \x1a escape.
    TextReader reader("ab\x1a"
                      "cd");
    EXPECT_EQ(reader.getc(), 'a');
    EXPECT_EQ(reader.getc(), 'b');
    EXPECT_EQ(reader.getc(), TextReader::Eof);
    // Asking again shows that the end stays the end: the bytes after the mark must not come back.
    EXPECT_EQ(reader.getc(), TextReader::Eof);
    EXPECT_TRUE(reader.sawEndMark());
}

TEST(TextReader, BytesAboveSevenBitsComeBackUnsigned) {
    TextReader reader("\xff\x80");
    EXPECT_EQ(reader.getc(), 0xFF);
    EXPECT_EQ(reader.getc(), 0x80);
    EXPECT_EQ(reader.getc(), TextReader::Eof);
}

TEST(TextWriter, LineFeedBecomesCrLf) {
    struct Case {
        QByteArray text, written;
    } cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"\n", "\r\n"},
        {"\n\n\n", "\r\n\r\n\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"\r\n", "\r\r\n"}, // a CR of its own is written as it is
        {QByteArray("a\0b\n", 4), QByteArray("a\0b\r\n", 5)},
    };
    for (const Case& c : cases) {
        TextWriter puts;
        puts.puts(c.text);
        EXPECT_EQ(puts.take(), c.written) << c.text.toStdString();
        TextWriter putc;
        for (char ch : c.text)
            putc.putc(ch);
        EXPECT_EQ(putc.take(), c.written) << c.text.toStdString();
    }
}

TEST(TextWriter, GrowsPastWhatWasReservedAndKeepsEveryByte) {
    TextWriter writer;
    // Too little even for the first round, where "0\n" and 'a' become four bytes: 0, CR, LF, a.
    writer.reserve(3);
    QByteArray expected;
    for (int i = 0; i < 1000; ++i) {
        const QByteArray line = QByteArray::number(i * 7919) + '\n';
        writer.puts(line);
        writer.putc(char('a' + i % 26));
        expected += line.chopped(1) + "\r\n" + char('a' + i % 26);
    }
    EXPECT_EQ(writer.take(), expected);
    EXPECT_EQ(writer.take(), QByteArray()); // taking leaves the writer empty
}
