// Placing, comparing and drawing the words of a line.
#include "editor_window/WordLine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace bf::editor_window {

namespace {

const QString Ellipsis(QChar(0x2026));

} // namespace

bool WordLine::placeable(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Latin to Cyrillic and its supplement; general punctuation (dashes, the ellipsis).
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || (u >= 0x530 && (u < 0x2010 || u > 0x2027)))
            return false;
    }
    return true;
}

QRect WordLine::pixelsOf(const Word& word, int height) const {
    const int left = int(std::floor(word.x + std::min(0.0, word.shaped.inkLeft))) - 1;
    const int right =
        int(std::ceil(word.x + std::max(word.shaped.advance, word.shaped.inkRight))) + 1;
    return {left, 0, right - left, height};
}

QRegion WordLine::place(const QString& text, const QFont& font, QSize box) {
    const bool newFont = shapes_.setFont(font);
    if (newFont) {
        cut_ = {};
        const QFontMetricsF metrics(font);
        space_ = metrics.horizontalAdvance(QLatin1Char(' '));
        ellipsis_ = metrics.horizontalAdvance(Ellipsis);
        height_ = metrics.height();
    }
    std::vector<Word> before = std::move(words_);
    words_.clear();
    qreal x = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (text[at] == QLatin1Char(' ')) {
            x += space_;
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && text[end] != QLatin1Char(' '))
            ++end;
        QString word = text.sliced(at, end - at);
        const ShapedTexts::Shaped& shaped = shapes_.shape(word);
        words_.push_back({std::move(word), shaped, x});
        x += shaped.advance;
        at = end;
    }
    if (!words_.empty() && words_.back().x + words_.back().shaped.advance > box.width())
        elide(box.width());
    QRegion changed;
    for (std::size_t i = 0; i < std::max(before.size(), words_.size()); ++i) {
        const Word* was = i < before.size() ? &before[i] : nullptr;
        const Word* now = i < words_.size() ? &words_[i] : nullptr;
        if (!newFont && was && now && was->x == now->x && was->text == now->text)
            continue;
        if (was)
            changed += pixelsOf(*was, box.height());
        if (now)
            changed += pixelsOf(*now, box.height());
    }
    return changed;
}

void WordLine::elide(int room) {
    // As QFontMetrics::elidedText cuts the whole line: the longest start that leaves room for
    // the ellipsis after it, cut inside a word or among the spaces before it.
    const qreal ends = room - ellipsis_;
    std::size_t cut = 0;
    while (cut < words_.size() && words_[cut].x + words_[cut].shaped.advance <= ends)
        ++cut;
    const qreal start = words_[cut].x;
    // The word with an ellipsis is too wide, so what Qt keeps of it is shorter than the word.
    if (start + ellipsis_ > room)
        cut_ = {};
    else if (cut_.word != words_[cut].text || cut_.room != room - start)
        cut_ = {words_[cut].text, room - start,
                QFontMetricsF(shapes_.font())
                    .elidedText(words_[cut].text + Ellipsis, Qt::ElideRight, room - start)};
    const QString last = cut_.shown;
    words_.resize(cut);
    if (last.isEmpty()) {
        // Among the spaces before the word that does not fit: as many as leave room.
        const qreal after = words_.empty() ? 0 : words_.back().x + words_.back().shaped.advance;
        const qreal spaces = space_ > 0 ? std::floor((ends - after) / space_) * space_ : 0;
        words_.push_back(
            {Ellipsis, shapes_.shape(Ellipsis), std::min(start, after + std::max(0.0, spaces))});
        return;
    }
    words_.push_back({last, shapes_.shape(last), start});
}

void WordLine::draw(QPainter& painter, const QRect& box, const QRegion& dirty) const {
    const QPointF origin(box.left(), box.top() + (box.height() - height_) / 2);
    for (const Word& word : words_)
        if (dirty.intersects(pixelsOf(word, box.height()).translated(box.topLeft())))
            painter.drawStaticText(origin + QPointF(word.x, 0), word.shaped.text);
}

} // namespace bf::editor_window
