// A list box answers the mouse as a Windows list box does: the left button selects and a left
// double click runs the list's action; the right and middle buttons do neither.
#include "platform/Controls.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace bf;

namespace {

enum class Gesture { Click, DoubleClick };

struct ButtonCase {
    const char* name;
    Qt::MouseButton button;
    Gesture gesture;
    bool belowTheEntries;
    int row;    // the selected row afterwards; row 0 was selected before
    int clicks; // Click signals
    int doubleClicks;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class ListBoxButtons : public testing::TestWithParam<ButtonCase> {};

TEST_P(ListBoxButtons, OnlyTheLeftButtonSelectsAndRunsTheAction) {
    const ButtonCase& c = GetParam();
    ListBox list(nullptr);
    list.setGeometry(0, 0, 169, 97);
    list.addItems({"Зашмонать", "Купить", "Испиздить до смерти"});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.setCurrentRow(0);
    QSignalSpy clicks(&list, &ListBox::Click);
    QSignalSpy doubleClicks(&list, &ListBox::DblClick);

    const QRect entry = list.visualItemRect(list.item(2));
    const QPoint at =
        c.belowTheEntries ? QPoint(entry.center().x(), entry.bottom() + 20) : entry.center();
    // Through the window, as the window system delivers them: a double click is two presses
    // and releases, of which Qt makes the second press a double click.
    QWindow* window = list.windowHandle();
    const QPoint inWindow = list.viewport()->mapTo(&list, at);
    if (c.gesture == Gesture::Click)
        QTest::mouseClick(window, c.button, {}, inWindow);
    else
        QTest::mouseDClick(window, c.button, {}, inWindow);

    EXPECT_EQ(list.currentRow(), c.row);
    EXPECT_EQ(clicks.count(), c.clicks);
    EXPECT_EQ(doubleClicks.count(), c.doubleClicks);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ListBoxButtons,
    testing::Values(
        ButtonCase{"LeftClick", Qt::LeftButton, Gesture::Click, false, 2, 1, 0},
        ButtonCase{"RightClick", Qt::RightButton, Gesture::Click, false, 0, 0, 0},
        ButtonCase{"MiddleClick", Qt::MiddleButton, Gesture::Click, false, 0, 0, 0},
        ButtonCase{"LeftDoubleClick", Qt::LeftButton, Gesture::DoubleClick, false, 2, 1, 1},
        ButtonCase{"RightDoubleClick", Qt::RightButton, Gesture::DoubleClick, false, 0, 0, 0},
        ButtonCase{"MiddleDoubleClick", Qt::MiddleButton, Gesture::DoubleClick, false, 0, 0, 0},
        ButtonCase{"LeftClickBelowTheEntries", Qt::LeftButton, Gesture::Click, true, 0, 0, 0},
        ButtonCase{"LeftDoubleClickBelowTheEntries", Qt::LeftButton, Gesture::DoubleClick, true, 0,
                   0, 1},
        ButtonCase{"RightClickBelowTheEntries", Qt::RightButton, Gesture::Click, true, 0, 0, 0},
        ButtonCase{"RightDoubleClickBelowTheEntries", Qt::RightButton, Gesture::DoubleClick, true,
                   0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
