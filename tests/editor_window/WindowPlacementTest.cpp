// A restored window is fitted onto the screen it is mostly on, frame and status bar included.
#include "editor_window/WindowPlacement.h"

#include <gtest/gtest.h>

using namespace bf::editor_window;

// Rectangles are x, y, width, height. Position gives way before size: {500, 500, 800, 600} would
// end at 1100 on a screen 860 high, so it moves up 240 to 260 and keeps its height. A size shrinks
// when the screen cannot hold it, as 1380 to 1366.
TEST(WindowPlacement, ARestoredWindowIsFittedWhollyOntoTheAvailableScreen) {
    const QRect laptop(0, 0, 1366, 860); // the available part, under a panel
    const QRect right(1366, 0, 1920, 1080);
    // Left, top, right, bottom. The stored rectangle is the window without its frame, so the frame
    // takes its share of the screen: 1366 - 2 - 2 = 1362 wide and 860 - 28 - 2 = 830 high, placed
    // at (2, 28).
    const QMargins frame(2, 28, 2, 2);
    const struct {
        QRect stored;
        QMargins frame;
        QList<QRect> screens;
        QRect fitted;
        const char* what;
    } cases[] = {
        {{100, 100, 800, 600}, {}, {laptop}, {100, 100, 800, 600}, "on the screen: unchanged"},
        {{0, 20, 1380, 860},
         {},
         {laptop},
         {0, 0, 1366, 860},
         "stored on a larger screen: shrunk, the status bar back on it"},
        {{500, 500, 800, 600}, {}, {laptop}, {500, 260, 800, 600}, "hanging off the bottom"},
        {{-300, -50, 800, 600}, {}, {laptop}, {0, 0, 800, 600}, "off the top-left corner"},
        {{3400, 1200, 800, 600},
         {},
         {laptop},
         {566, 260, 800, 600},
         "on a screen that is gone: onto the one there is"},
        {{1300, 100, 800, 600},
         {},
         {laptop, right},
         {1366, 100, 800, 600},
         "mostly on the second screen: wholly on it"},
        {{900, 100, 800, 600},
         {},
         {laptop, right},
         {566, 100, 800, 600},
         "mostly on the first screen: wholly on it"},
        {{0, 0, 800, 600}, frame, {laptop}, {2, 28, 800, 600}, "the title bar kept on the screen"},
        {{0, 0, 1366, 860}, frame, {laptop}, {2, 28, 1362, 830}, "frame and window both fit"},
        {{10, 10, 800, 600}, {}, {}, {10, 10, 800, 600}, "no screens known: unchanged"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitOnScreens(c.stored, c.frame, c.screens), c.fitted) << c.what;
}
