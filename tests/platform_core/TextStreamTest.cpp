// Windows text-mode streams: CR bytes dropped, 0x1A ends the file, LF written as CR LF.
#include "platform_core/TextStream.h"

#include <QBuffer>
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

// fgets through readLine gives the lines that fgets through getc gives, with or without CR bytes
// and end marks inside them, and leaves the reader at the same place.
TEST(TextReader, ReadLineGivesWhatGetcGives) {
    const QByteArray inputs[] = {
        "",
        "abc\ndef\n",
        "abc\r\ndef",
        QByteArray(58, 'x') + "\n" + QByteArray(59, 'y') + "\n" + QByteArray(60, 'z') + "\n",
        QByteArray(58, 'x') + "\r\n" + QByteArray(59, 'y') + "\r\n",
        "ab\rcd\n\r\r\n\n",
        "ab\x1a"
        "cd\n",
        "abc\n\x1a"
        "def\n",
        QByteArray("a\0b\n", 4),
        "ab\rcd\r\nef\r\n\r\n",
        "a\x1a"
        "b\r\nc\r\n",
        "abc\r\r\n",
    };
    for (const QByteArray& raw : inputs)
        for (const qsizetype room : {1, 3, 59}) {
            SCOPED_TRACE(testing::Message()
                         << testing::PrintToString(raw.toStdString()) << ", room " << room);
            TextReader one(raw), lines(raw);
            for (int line = 0; line < 200; ++line) {
                QByteArray expected;
                for (int c; expected.size() < room && (c = one.getc()) != TextReader::Eof;) {
                    expected.append(static_cast<char>(c));
                    if (c == '\n')
                        break;
                }
                QByteArray buffer(room, '?');
                ASSERT_EQ(lines.readLine(buffer.data(), room), expected);
                ASSERT_EQ(lines.rawPosition(), one.rawPosition());
                ASSERT_EQ(lines.sawEndMark(), one.sawEndMark());
                if (expected.isEmpty())
                    break;
            }
        }
}

// A line is taken by comparison where its bytes are the line, or the line with CR LF for its
// line feed, and only where readLine gives that line; any other is left to readLine. Either
// way the reader stands where readLine leaves it.
TEST(TextReader, SkipLineTakesOnlyTheLineReadLineGives) {
    const struct {
        QByteArray raw;
        int taken; // lines taken by comparison
    } cases[] = {
        {"0,0\n0,0\r\n0,0", 2},
        {"0,0\r\n0,0\n", 2},
        {"0,0\r\r\n0,0\r", 0},
        {"0,0\n\x1a"
         "0,0\n",
         1},
        {"0,0\x1a\r\n", 0},
        {"0,00\r\n0,\r0\r\n", 0},
        {"0,0", 0},
        {QByteArray("0,0\0\n", 5), 0},
        {"0,0\r", 0},
        {"", 0},
    };
    for (const auto& [raw, taken] : cases) {
        SCOPED_TRACE(testing::PrintToString(raw.toStdString()));
        TextReader skipping(raw), lines(raw);
        int skipped = 0;
        for (int line = 0; line < 10; ++line) {
            char buffer[59];
            const QByteArray expected = lines.readLine(buffer, 59).toByteArray();
            if (skipping.skipLine("0,0\n")) {
                ++skipped;
                ASSERT_EQ(expected, "0,0\n");
            } else {
                ASSERT_EQ(skipping.readLine(buffer, 59), expected);
            }
            ASSERT_EQ(skipping.rawPosition(), lines.rawPosition());
            if (expected.isEmpty())
                break;
        }
        EXPECT_EQ(skipped, taken);
    }
}

// Bulk reads of every size give what getc gives, and leave the stream where getc would: the same
// offsets, end mark and end, across the 64 KiB chunks of the device.
TEST(TextInput, ReadGivesWhatGetcGives) {
    QByteArray big;
    for (int i = 0; i < 9000; ++i)
        big += "0123456\r\n"; // a CR falls on the chunk border
    const QByteArray inputs[] = {
        "",
        "ab\r\ncd\r\r\ne\rf",
        "\r\r\r",
        "ab\x1a"
        "cd",
        "\x1a",
        "\xff\x80\r\x01",
        big,
        big + "\x1a" + big,
        QByteArray(65535, 'x') + "\r\x1a"
                                 "z",
    };
    for (const QByteArray& raw : inputs)
        for (const qsizetype size : {1, 2, 7, 100, 65536, 300000}) {
            SCOPED_TRACE(testing::Message() << raw.size() << " bytes, reads of " << size);
            QBuffer byChar, bulk;
            byChar.setData(raw);
            bulk.setData(raw);
            byChar.open(QIODevice::ReadOnly);
            bulk.open(QIODevice::ReadOnly);
            TextInput one(byChar), many(bulk);
            QByteArray expected, got(size, '?');
            for (;;) {
                qsizetype n = 0;
                for (int c; n < size && (c = one.getc()) != TextInput::Eof; ++n)
                    expected.append(static_cast<char>(c));
                const qsizetype had = got.size() - size;
                ASSERT_EQ(many.read(got.data() + had, size), n);
                got.resize(had + n);
                ASSERT_EQ(got, expected);
                ASSERT_EQ(many.lastOffset(), one.lastOffset());
                if (n < size)
                    break;
                got.resize(got.size() + size);
            }
            EXPECT_EQ(many.read(got.data(), 1), 0);
            EXPECT_EQ(many.endOffset(), one.endOffset());
            EXPECT_EQ(many.sawEndMark(), one.sawEndMark());
            EXPECT_FALSE(many.failed());
        }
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
