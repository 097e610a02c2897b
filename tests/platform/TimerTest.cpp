// The window's timer ticks no earlier than its schedule: the k-th tick after the start comes
// k intervals after it at the soonest. The one test here that waits on real time, briefly.
#include "platform/Controls.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProperty>
#include <gtest/gtest.h>
#include <vector>

using namespace bf;

TEST(Timer, NeverTicksBeforeItsTime) {
    constexpr int interval = 100;
    constexpr int ticks = 5;
    // Qt measures in whole milliseconds, so a tick may come within one of its time.
    constexpr qint64 slackNs = 1'000'000;
    Timer timer(nullptr, interval);
    QEventLoop loop;
    QElapsedTimer clock;
    std::vector<qint64> at;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        at.push_back(clock.nsecsElapsed());
        if (at.size() == ticks)
            loop.quit();
    });
    clock.start();
    timer.setEnabled(true);
    loop.exec();
    for (int k = 0; k < ticks; ++k)
        EXPECT_GE(at[k], (k + 1) * interval * 1'000'000LL - slackNs) << "tick " << k + 1;
}

TEST(Timer, SwitchingItOnWhileItRunsDoesNotRestartIt) {
    Timer timer(nullptr, 1000);
    timer.setEnabled(true);
    // A restart stops the timer and starts it again, and each of the two is seen here.
    int switched = 0;
    const QPropertyNotifier watch = timer.bindableActive().addNotifier([&] { ++switched; });
    timer.setEnabled(true);
    EXPECT_EQ(switched, 0);
    timer.setEnabled(false);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(switched, 1);
}
