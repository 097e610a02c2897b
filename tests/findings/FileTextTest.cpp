// A map file's text as the game's reader sees it: CR bytes dropped and a byte 0x1A ending it,
// while every place a finding names is the line and byte column of the file itself.
#include "findings/FileText.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace bf::findings {
namespace {

FileText textOf(QByteArray bytes, qsizetype keep = 1000) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return FileText(QStringLiteral("map.txt"), buffer, keep);
}

// Each index of the text, with the file's line and column of its character.
TEST(FileText, APlaceCountsTheDroppedCrBytesOfTheFile) {
    const FileText text = textOf("ab\r\ncd\r\n\r\ne\rf\n");
    EXPECT_EQ(text.text(), QByteArrayView("ab\ncd\n\nef\n"));
    const struct {
        qsizetype index;
        qint64 line;
        qint64 column;
    } Places[] = {{0, 1, 1}, {1, 1, 2}, {2, 1, 4}, {3, 2, 1}, {4, 2, 2},
                  {6, 3, 2}, {7, 4, 1}, {8, 4, 3}, {9, 4, 4}};
    for (const auto& place : Places) {
        const Finding finding = text.at(place.index, QStringLiteral("here"), 3, 4);
        EXPECT_EQ(finding.formatted(),
                  QStringLiteral("map.txt:%1:%2: here").arg(place.line).arg(place.column))
            << place.index;
        EXPECT_EQ(finding.x, 3);
        EXPECT_EQ(finding.y, 4);
    }
}

// A reader that tells the line it is in gets the place a search of the line starts gives, in
// whichever order the two are asked; past the held text the line is counted on from the last.
TEST(FileText, APlaceInTheLineAReaderTellsIsTheOneASearchFinds) {
    const QByteArray bytes = "ab\r\ncd\r\n\r\ne\rf\ngh";
    const struct {
        qsizetype index;
        FileText::Line line;
    } Places[] = {{0, {1, 0}}, {2, {1, 0}},   {4, {2, 3}},  {6, {3, 6}},
                  {9, {4, 7}}, {11, {5, 10}}, {12, {5, 10}}};
    const FileText told = textOf(bytes, 12);
    const FileText searched = textOf(bytes, 12);
    for (const auto& place : Places) {
        EXPECT_EQ(told.at(place.index, place.line, QStringLiteral("here"), 1, 2).formatted(),
                  searched.at(place.index, QStringLiteral("here"), 1, 2).formatted())
            << place.index;
    }
    EXPECT_EQ(told.at(12, QStringLiteral("end")).formatted(), QStringLiteral("map.txt:5:3: end"));
}

// CR bytes inside a line, one or a run of them, count in the column of every place after them
// in that line, whether the reader tells the line or it is searched.
TEST(FileText, CrBytesInsideALineCountInTheColumnsAfterThem) {
    const QByteArray bytes = "a\r\r\r\rb\r\nc\rd\r\r\ne\n";
    const struct {
        qsizetype index;
        FileText::Line line;
        qint64 column;
    } Places[] = {{0, {1, 0}, 1}, {1, {1, 0}, 6}, {2, {1, 0}, 8}, {3, {2, 3}, 1},
                  {4, {2, 3}, 3}, {5, {2, 3}, 6}, {6, {3, 6}, 1}};
    const FileText told = textOf(bytes);
    const FileText searched = textOf(bytes);
    for (const auto& place : Places) {
        const QString expected =
            QStringLiteral("map.txt:%1:%2: here").arg(place.line.number).arg(place.column);
        EXPECT_EQ(told.at(place.index, place.line, QStringLiteral("here"), 1, 2).formatted(),
                  expected)
            << place.index;
        EXPECT_EQ(searched.at(place.index, QStringLiteral("here"), 1, 2).formatted(), expected)
            << place.index;
    }
}

// The text ends at the first byte 0x1A, as in text mode; what follows is never read as map.
TEST(FileText, AnEndMarkEndsTheText) {
    const FileText text = textOf("ab\n\x1a"
                                 "cd\n");
    EXPECT_EQ(text.text(), QByteArrayView("ab\n"));
    EXPECT_TRUE(text.endsAtEndMark());
    EXPECT_EQ(text.streamEnd(), 3);
    EXPECT_EQ(text.nextContent(3), -1);
}

// Past the characters the reader can take only lengths are kept: the last held line's length
// and where content comes next are still told, with the file's own line and column.
TEST(FileText, PastWhatIsHeldTheLineAndTheNextContentAreStillKnown) {
    const FileText longLine = textOf("abcdef\r\n", 3);
    EXPECT_EQ(longLine.text(), QByteArrayView("abc"));
    bool whole = false;
    EXPECT_EQ(longLine.lineLength(0, whole), 6);
    EXPECT_TRUE(whole);

    const FileText laterContent = textOf("abc\r\n\r\n\nxy\n", 3);
    EXPECT_EQ(laterContent.nextContent(3), 6);
    EXPECT_EQ(laterContent.at(6, QStringLiteral("x")).formatted(),
              QStringLiteral("map.txt:4:1: x"));
}

// The first byte the game's writers never write is named with its place; a CR before a line
// end is the writers' own line end and passes.
TEST(FileText, TheFirstForeignByteIsNamedWhereItStands) {
    const QByteArrayView allowed("0123456789\n");
    const struct {
        QByteArray bytes;
        QString expected; // empty: none
    } Cases[] = {
        {"12\r\n34\r\n", QString()},
        {"12\n3 4\n", QStringLiteral("map.txt:2:2: byte 0x20")},
        {"12\r3\n", QStringLiteral("map.txt:1:3: byte 0xd")},
        {"12\n+3\n", QStringLiteral("map.txt:2:1: byte 0x2b")},
    };
    for (const auto& c : Cases) {
        const auto found = textOf(c.bytes).firstForeign(allowed, QStringLiteral("byte %1"));
        EXPECT_EQ(found ? found->formatted().section(QLatin1Char(' '), 0, 1) : QString(),
                  c.expected.section(QLatin1Char(' '), 0, 1))
            << c.bytes.toStdString();
    }
}

} // namespace
} // namespace bf::findings
