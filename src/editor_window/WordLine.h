// A line of text drawn word by word, each word shaped once and kept: when a status text changes
// a number, only that number's pixels are laid out and painted again, not the whole line.
#pragma once

#include "editor_window/ShapedTexts.h"

#include <QFont>
#include <QRegion>
#include <QStaticText>
#include <QString>
#include <vector>

class QPainter;

namespace bf::editor_window {

class WordLine {
public:
    // Whether a line of this text can be drawn word by word as its whole shaping would draw it:
    // left-to-right scripts (Latin, Greek, Cyrillic) and punctuation, where nothing joins or
    // reorders across a space.
    static bool placeable(const QString& text);

    // Places the words of text in font from the left of a box of this size at (0, 0), cut with
    // an ellipsis where it is too wide for it. Returns the part of the box where what it draws
    // now differs from what it drew before: all of both lines after a change of font.
    QRegion place(const QString& text, const QFont& font, QSize box);
    // Draws the words that meet dirty, the line at box's left, centred in its height (the height
    // it was placed for); box and dirty in the painter's coordinates.
    void draw(QPainter& painter, const QRect& box, const QRegion& dirty) const;

private:
    struct Word {
        QString text;
        ShapedTexts::Shaped shaped;
        qreal x = 0;
    };
    // Cuts the placed words, the last of which ends beyond room, to end in an ellipsis within it.
    void elide(int room);
    // The pixels a word may touch: its advance and its ink, and a pixel either side.
    QRect pixelsOf(const Word& word, int height) const;

    qreal space_ = 0;
    qreal ellipsis_ = 0;
    qreal height_ = 0;
    ShapedTexts shapes_;
    // The last word cut and what was kept of it: the same while the words before it stay.
    struct Cut {
        QString word;
        qreal room = 0;
        QString shown;
    } cut_;
    std::vector<Word> words_;
};

} // namespace bf::editor_window
