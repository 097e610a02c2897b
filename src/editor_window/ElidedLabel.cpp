// Painting the label's text, cut to its width.
#include "editor_window/ElidedLabel.h"

#include <QPainter>

namespace bf::editor_window {

namespace {

// Widths in average characters: enough for "x 99, y 99", and what a squeezed dock keeps.
constexpr int PreferredChars = 12;
constexpr int LeastChars = 4;

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QFrame(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    setToolTip(text);
    update();
}

void ElidedLabel::setWidestText(const QString& text) {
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

void ElidedLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect room = contentsRect();
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text_, Qt::ElideRight, room.width()));
}

} // namespace bf::editor_window
