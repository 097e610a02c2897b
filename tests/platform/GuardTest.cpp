// A failure inside a handler is shown in the error box and the event loop goes on.
#include "platform/Application.h"
#include "platform_core/IntText.h"
#include "support/Seams.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace bf;

TEST(Guard, ShowsTheMessageOfTheGamesFailures) {
    test::ScriptedDialogs dialogs;
    runGuarded(dialogs, [] { StrToInt("x1"); });
    EXPECT_EQ(dialogs.exceptions, QStringList{"'x1' is not a valid integer value"});
}

TEST(Guard, ForeignFailureShowsNoText) {
    test::ScriptedDialogs dialogs;
    runGuarded(dialogs, [] { throw 42; });
    // An int carries no message, so the box is given an empty text, while a standard exception is
    // shown with its what() text.
    runGuarded(dialogs, [] { throw std::runtime_error("boom"); });
    EXPECT_EQ(dialogs.exceptions, (QStringList{QString(), "boom"}));
}

TEST(Guard, StateSetBeforeTheFailureStays) {
    test::ScriptedDialogs dialogs;
    int value = 0;
    runGuarded(dialogs, [&] {
        value = 1;
        // An empty text is no number, so this throws and the assignment after it is never reached.
        StrToInt("");
        value = 2;
    });
    EXPECT_EQ(value, 1);
}

TEST(Guard, EventLoopGoesOnAfterAFailingTimerHandler) {
    test::ScriptedDialogs dialogs;
    QEventLoop loop;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The guard sits inside the slot because Qt does not support exceptions thrown out of a
        // slot through its signal dispatch.
        runGuarded(dialogs, [&] {
            // quit() only marks the loop to end and returns here, so the third tick still fails
            // below: three ticks, three messages.
            if (++ticks == 3)
                loop.quit();
            StrToInt("bad");
        });
    });
    timer.start();
    QTimer::singleShot(5000, &loop, &QEventLoop::quit); // only a safety net for a hung loop
    loop.exec();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(dialogs.exceptions.size(), 3);
}
