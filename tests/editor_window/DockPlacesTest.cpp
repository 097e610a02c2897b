// A floating dock restored from the last run stays where it was only where it can be found.
#include "editor_window/DockPlaces.h"

#include <gtest/gtest.h>

using namespace bf::editor_window;

// Runs floatingDockLost over a table of dock rectangles against two screens side by side and one
// window. A dock counts as lost when its title cannot be reached on a screen or the window covers
// it wholly.
TEST(DockPlacesTest, ADockOffEveryScreenOrUnderTheWindowIsLost) {
    const QList<QRect> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const QRect window(100, 100, 1200, 800);
    // The strip at the top decides: at x -250 a dock 300 wide shows 50 pixels and is kept, at -270
    // it shows 30 and is lost. At y -390 its bottom 10 rows are on the screen, which does not save
    // it.
    const struct {
        const char* where;
        QRect dock;
        bool lost;
    } cases[] = {
        {"beside the window", {1400, 200, 300, 400}, false},
        {"on the second screen", {2000, 50, 300, 400}, false},
        {"across both screens", {1800, 500, 300, 400}, false},
        {"over an edge of the window", {1200, 300, 300, 400}, false},
        {"its title just on the screen", {-250, 1064, 300, 400}, false},
        {"beyond every screen", {5000, 5000, 300, 400}, true},
        {"below the second screen", {2000, 1030, 300, 400}, true},
        {"its title above the screens", {600, -390, 300, 400}, true},
        {"a title strip too narrow to take", {-270, 300, 300, 400}, true},
        {"wholly under the window", {300, 200, 300, 400}, true},
        {"at the window's corner", {100, 100, 1200, 800}, true},
        {"never placed", {}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(floatingDockLost(c.dock, window, screens), c.lost) << c.where;
}
