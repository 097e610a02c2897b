// Automatic scroll bars of the form.
#include "platform/AutoScroll.h"

#include <QEvent>

namespace bf {

namespace {

// The form owns the bar as its child. Without focus, the bar takes no keys from the form.
QScrollBar* makeBar(Qt::Orientation orientation, QWidget* form) {
    auto* bar = new QScrollBar(orientation, form);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setSingleStep(8);
    bar->hide();
    return bar;
}

// With a range of 600 and a page of 400 the bar runs 0..200. An unneeded bar gets 0..0, which
// forces its value to 0 and, through valueChanged, scrolls the content back to its start.
void showBar(QScrollBar* bar, bool needed, int range, int page) {
    bar->setRange(0, needed ? range - page : 0);
    bar->setPageStep(page);
    bar->setVisible(needed);
}

} // namespace

AutoScroll::AutoScroll(QWidget* form, QSize range, QWidget* alignedRight)
    : QObject(form), form_(form), range_(range), alignedRight_(alignedRight),
      horizontal_(makeBar(Qt::Horizontal, form)), vertical_(makeBar(Qt::Vertical, form)) {
    connect(horizontal_, &QScrollBar::valueChanged, this, [this](int x) {
        scrollTo({x, offset_.y()});
    });
    connect(vertical_, &QScrollBar::valueChanged, this, [this](int y) {
        scrollTo({offset_.x(), y});
    });
    form->installEventFilter(this);
    arrange();
}

// Only watches: the event is passed on, so the form still handles its own resize.
bool AutoScroll::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_ && event->type() == QEvent::Resize)
        arrange();
    return QObject::eventFilter(watched, event);
}

void AutoScroll::arrange() {
    const int barWidth = vertical_->sizeHint().width();
    const int barHeight = horizontal_->sizeHint().height();
    int width = form_->width();
    int height = form_->height();
    // One bar takes room from the other direction, which may then need its bar as well.
    bool needV = height < range_.height();
    if (needV)
        width -= barWidth;
    const bool needH = width < range_.width();
    if (needH)
        height -= barHeight;
    // With a range of 800x600, bars 16 thick and a form of 790x610, the height suffices at first;
    // the horizontal bar leaves 594, so the vertical one is needed after all.
    if (needH && !needV && height < range_.height()) {
        needV = true;
        width -= barWidth;
    }
    vertical_->setGeometry(width, 0, barWidth, height);
    horizontal_->setGeometry(0, height, width, barHeight);
    showBar(vertical_, needV, range_.height(), height);
    showBar(horizontal_, needH, range_.width(), width);
    // Keeps the bars above the children that scroll beneath them.
    vertical_->raise();
    horizontal_->raise();
    alignedRight_->setGeometry(width - alignedRight_->width(), 0, alignedRight_->width(), height);
}

void AutoScroll::scrollTo(QPoint offset) {
    // Old minus new: scrolling from 0 to 30 moves the children by -30.
    const QPoint delta = offset_ - offset;
    if (delta.isNull())
        return;
    offset_ = offset;
    const auto children = form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Only direct children move, as deeper ones go with their parents. Windows are skipped because
    // their positions are on the screen, not in the form.
    for (QWidget* child : children)
        if (!child->isWindow() && child != alignedRight_ && child != horizontal_ &&
            child != vertical_)
            child->move(child->pos() + delta);
}

} // namespace bf
