// The form's automatic scroll bars: shown only while the client area is smaller than the
// controls need; scrolling moves the controls, as the form's own scrolling always has.
#pragma once

#include <QObject>
#include <QPoint>
#include <QScrollBar>
#include <QSize>
#include <QWidget>

namespace bf {

class AutoScroll : public QObject {
public:
    // range: the size the controls need from the form's top-left corner. alignedRight keeps
    // to the right edge of the client area at its full height and does not scroll.
    AutoScroll(QWidget* form, QSize range, QWidget* alignedRight);

    QScrollBar* horizontal() const { return horizontal_; }
    QScrollBar* vertical() const { return vertical_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    void scrollTo(QPoint offset);

    QWidget* form_;
    QSize range_;
    QWidget* alignedRight_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QPoint offset_; // how far the controls are moved up and left
};

} // namespace bf
