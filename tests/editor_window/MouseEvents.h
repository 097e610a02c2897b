// Mouse events sent straight to a widget, with the buttons held and modifiers a real drag has.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace bf::test {

inline void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons,
                      modifiers);
    QApplication::sendEvent(target, &event);
}

} // namespace bf::test
