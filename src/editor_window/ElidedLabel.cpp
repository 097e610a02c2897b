// Painting the label's text, cut to its width.
#include "editor_window/ElidedLabel.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace bf::editor_window {

namespace {

// Widths in average characters: enough for "x 99, y 99", and what a squeezed dock keeps.
constexpr int PreferredChars = 12;
constexpr int LeastChars = 4;

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Its own background: the status bar and the window under a changed word are not painted
    // again.
    setAutoFillBackground(true);
}

void ElidedLabel::setText(const QString& text) {
    // A text equal to the shown one ends here, so callers may set it at every pointer move without
    // a new layout or repaint.
    if (text == text_)
        return;
    text_ = text;
    setToolTip(text);
    layOut(false);
}

void ElidedLabel::layOut(bool all) {
    const QRect room = contentsRect();
    const bool wasByWords = byWords_;
    // Words are placed one by one only in a left-to-right layout and when WordLine accepts the
    // text; otherwise the line is shaped as a whole and cut with an ellipsis.
    byWords_ = layoutDirection() == Qt::LeftToRight && WordLine::placeable(text_);
    if (!byWords_) {
        elided_ = fontMetrics().elidedText(text_, Qt::ElideRight, room.width());
        update();
        return;
    }
    elided_.clear();
    const QRegion changed = words_.place(text_, font(), room.size());
    // The changed region covers only words, so it does not suffice when the text before was drawn
    // as one line: its pixels would stay between the words. The region counts from the corner of
    // the room, hence the shift before it is clipped to the room.
    if (all || !wasByWords)
        update();
    else
        update(changed.translated(room.topLeft()) & room);
}

void ElidedLabel::setWidestText(const QString& text) {
    // The size hint depends on this text, so the layout must ask for it again; setText leaves the
    // geometry alone, which keeps the width steady.
    widest_ = text;
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    const int width = widest_.isEmpty() ? fontMetrics().averageCharWidth() * PreferredChars
                                        : fontMetrics().horizontalAdvance(widest_);
    return {width + m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    return {fontMetrics().averageCharWidth() * LeastChars + m.left() + m.right(),
            fontMetrics().height() + m.top() + m.bottom()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut(true);
}

void ElidedLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new font changes the widths and a new direction can switch the way of drawing, and neither
    // passes through setText.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
        layOut(true);
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect room = contentsRect();
    if (byWords_)
        words_.draw(painter, room, event->region());
    else
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, elided_);
}

} // namespace bf::editor_window
