// Counts the paints a widget gets, once installed as its event filter.
#pragma once

#include <QEvent>
#include <QObject>

namespace bf::test {

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace bf::test
