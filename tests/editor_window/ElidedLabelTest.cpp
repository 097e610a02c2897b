// The status bar's label: a new text, drawn word by word and repainted only where it changed, shows
// on the screen exactly what a label given that text from the start shows, cut where Qt cuts the
// whole line; a changed number repaints only the pixels round it.
#include "editor_window/ElidedLabel.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>
#include <ostream>

using namespace bf::editor_window;

namespace {

const QString Cell33 = QString::fromUtf8(
    "x: 3, y: 3 — Стена, персонаж: нет — территория: строка 4, символ 4; герои: строка 304");
const QString Cell34 = QString::fromUtf8(
    "x: 3, y: 4 — Стена, персонаж: нет — территория: строка 4, символ 5; герои: строка 305");
const QString Ground34 = QString::fromUtf8(
    "x: 3, y: 4 — Земля, персонаж: Гоп — территория: строка 4, символ 5; герои: строка 305");

// A label in a window of its own, as the status bar holds it: its parent paints under it.
struct Shown {
    explicit Shown(int width, const QString& text, bool italic = false)
        : label(new ElidedLabel(&host)) {
        if (italic) {
            QFont slanted = label->font();
            slanted.setItalic(true);
            label->setFont(slanted);
        }
        host.resize(width + 20, 40);
        label->setGeometry(10, 10, width, 20);
        label->setText(text);
        host.show();
        while (!host.windowHandle()->isExposed())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QApplication::processEvents();
    }
    // What the window last put on the screen, partial repaints and all.
    QImage screen() {
        QApplication::processEvents();
        return host.screen()->grabWindow(host.winId()).toImage();
    }
    QWidget host;
    ElidedLabel* label;
};

// Records the region of every paint the label gets.
struct PaintSpy : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

struct Change {
    const char* what;
    QString before, after;
    int width;
    bool italic = false;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.what;
}

class NewText : public ::testing::TestWithParam<Change> {};

TEST_P(NewText, ShowsWhatALabelGivenItFromTheStartShows) {
    const Change& change = GetParam();
    Shown changed(change.width, change.before, change.italic);
    changed.label->setText(change.after);
    Shown fresh(change.width, change.after, change.italic);
    EXPECT_EQ(changed.screen(), fresh.screen()) << change.what;
}

INSTANTIATE_TEST_SUITE_P(
    ElidedLabel, NewText,
    ::testing::Values(
        Change{"a number of the same width", Cell34, Cell33, 700},
        Change{"names of other widths move the words after them", Cell34, Ground34, 700},
        Change{"a shorter text", Cell34, QStringLiteral("x: 99, y: 99"), 700},
        Change{"a longer text", QStringLiteral("x: 99"), Cell34, 700},
        Change{"no text", Cell34, QString(), 700},
        Change{"cut, a number before the cut", Cell34, Cell33, 160},
        Change{"cut, the cut moving", Cell34, Ground34, 200},
        Change{"cut inside the first word", QStringLiteral("Изменится"),
               QStringLiteral("Изменится клеток: 10000"), 40},
        Change{"a tab: the line is shaped whole", Cell34, QStringLiteral("x: 3\ty: 4"), 700},
        Change{"and back to words", QStringLiteral("x: 3\ty: 4"), Cell34, 700},
        Change{"spaces in a row", QStringLiteral("a  b"), QStringLiteral("a b  c"), 700},
        Change{"ink beyond the advance", QStringLiteral("fff j jf"), QStringLiteral("fff jj jf"),
               700, true},
        Change{"ink before the advance", QStringLiteral("Wf jjj f"), QStringLiteral("Wf j f"), 700,
               true}),
    [](const ::testing::TestParamInfo<Change>& info) {
        return "case" + std::to_string(info.index);
    });

// Where the label cuts its words is where Qt cuts the whole line: the cut text, drawn whole in a
// wide label, looks the same.
TEST(ElidedLabel, CutsTheLineWhereQtCutsIt) {
    for (const int width : {30, 90, 150, 200, 333, 500}) {
        Shown cut(width, Ground34);
        const QString byQt = cut.label->fontMetrics().elidedText(Ground34, Qt::ElideRight, width);
        Shown whole(width, byQt);
        EXPECT_EQ(cut.screen(), whole.screen()) << width << ": " << byQt.toStdString();
    }
}

TEST(ElidedLabel, AChangedNumberRepaintsOnlyTheWordsRoundIt) {
    Shown shown(700, Cell34);
    PaintSpy spy;
    shown.label->installEventFilter(&spy);
    shown.label->setText(Cell33);
    shown.screen();
    const QRect painted = spy.painted.boundingRect();
    ASSERT_FALSE(painted.isEmpty());
    const QFontMetrics metrics = shown.label->fontMetrics();
    // From "4," after "y:" on: the numbers that changed, and nothing of "x: 3," before them.
    EXPECT_GT(painted.left(), metrics.horizontalAdvance(QStringLiteral("x: 3,")));
    EXPECT_LE(painted.left(), metrics.horizontalAdvance(QStringLiteral("x: 3, y: ")));
    spy.painted = QRegion();
    shown.label->setText(Cell33);
    shown.screen();
    EXPECT_TRUE(spy.painted.isEmpty()) << "the same text paints nothing";
}

} // namespace
