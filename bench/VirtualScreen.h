// An X server of the benchmarks' own (Xvfb), for rows that start programs on a real screen;
// stopped when it goes.
#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

namespace bf::bench {

class VirtualScreen {
public:
    explicit VirtualScreen(QSize size);
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    bool running() const { return !display_.isEmpty(); }
    // ":N", for DISPLAY.
    const QString& display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

} // namespace bf::bench
