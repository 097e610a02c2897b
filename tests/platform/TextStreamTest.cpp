// Windows text-mode streams: CR bytes dropped, 0x1A ends the file, LF written as CR LF.
#include "platform/TextStream.h"

#include <gtest/gtest.h>

using namespace bf;

namespace {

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
    TextReader reader("ab\x1a"
                      "cd");
    EXPECT_EQ(reader.getc(), 'a');
    EXPECT_EQ(reader.getc(), 'b');
    EXPECT_EQ(reader.getc(), TextReader::Eof);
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
    TextWriter writer;
    writer.puts("a\nb");
    writer.putc('\n');
    EXPECT_EQ(writer.take(), "a\r\nb\r\n");
}
