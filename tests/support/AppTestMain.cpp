// main() of the window's tests: the game's own application object, started with Qt options on
// its command line that it must ignore, on Qt's offscreen platform (chosen by environment
// variable, which still applies).
#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    char reverse[] = "-reverse", style[] = "-style", windows[] = "windows";
    char* withOptions[] = {argv[0], reverse, style, windows, nullptr};
    bf::TApplication application(4, withOptions);
    return RUN_ALL_TESTS();
}
