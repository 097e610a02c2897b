// The menu's progress bar during loads and saves: every position from where it stood to the
// full bar, one per column read or element written, then 0; painted once a frame's time has
// passed and at the end, never at every step.
#include "support/FormFixture.h"
#include "support/PaintCounter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

using namespace bf;
using bf::test::FormTest;
using bf::test::PaintCounter;

namespace {

QByteArray territoryFile() {
    QByteArray bytes;
    for (int x = 0; x < 100; ++x)
        bytes += QByteArray(100, '0') + "\r\n";
    return bytes;
}

// A full heroes file of Dealers; with `badLine`, that line holds a value that does not convert.
QByteArray heroesFile(int badLine = -1) {
    QByteArray bytes;
    for (int n = 0; n < 10100; ++n)
        bytes += n == badLine ? "abc\r\n" : "55,1,2,3,4,5,5,6,6,0,1,2,3,4,5,6\r\n";
    return bytes;
}

QList<int> range(int from, int to) {
    QList<int> values;
    for (int v = from; v <= to; ++v)
        values << v;
    return values;
}

// The menu's three operations that move the bar, each on a file of the fixture.
bool loadTerritory(TForm1& form, const QString& file) {
    return form.LoadTerritory(file);
}
bool loadHeroes(TForm1& form, const QString& file) {
    return form.LoadHeroes(file);
}
bool saveHeroes(TForm1& form, const QString& file) {
    return form.SaveMap(std::nullopt, file);
}

using MapOperation = bool (*)(TForm1&, const QString&);
const struct Operation {
    MapOperation run;
    const char* file;
} Operations[] = {{loadTerritory, "t.txt"}, {loadHeroes, "h.txt"}, {saveHeroes, "saved.txt"}};

} // namespace

class Progress : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        data.writeFile("t.txt", territoryFile());
        data.writeFile("h.txt", heroesFile());
        // Painting needs a window the platform has exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged,
                         [this](int value) { shown << value; });
        form->ProgressBar1->installEventFilter(&counter);
    }

    // Runs one of the menu's map operations with the clock passing `msPerReading` on every
    // reading; returns the positions the bar showed.
    QList<int> run(MapOperation operation, const QString& file, std::int64_t msPerReading) {
        clock.perRead = msPerReading;
        shown.clear();
        counter.paints = 0;
        operation(*form, data.path(file));
        return shown;
    }

    QList<int> shown;
    PaintCounter counter;
};

TEST_F(Progress, WithAFramePassingAtEveryStepTheBarShowsEveryPositionThenZero) {
    for (const Operation& c : Operations) {
        EXPECT_EQ(run(c.run, c.file, PacedProgress::FrameMs), range(1, 100) << 0) << c.file;
        // The bar itself skips positions that change none of its pixels.
        EXPECT_GE(counter.paints, 10) << c.file;
        EXPECT_EQ(form->ProgressBar1->value(), 0);
    }
}

TEST_F(Progress, WithinOneFrameTheBarIsPaintedOnlyOnceTheEventLoopRuns) {
    for (const Operation& c : Operations) {
        EXPECT_EQ(run(c.run, c.file, 0), (QList<int>{100, 0})) << c.file;
        EXPECT_EQ(counter.paints, 0) << c.file;
        QCoreApplication::processEvents();
        EXPECT_GE(counter.paints, 1) << c.file;
    }
}

TEST_F(Progress, PositionIsShownEveryFrameNotEveryStep) {
    // Two readings per step (stepping, then showing): a frame passes every fourth step.
    const QList<int> shownPositions = run(loadTerritory, "t.txt", 4);
    ASSERT_GE(shownPositions.size(), 2);
    EXPECT_LT(shownPositions.size(), 40);
    EXPECT_EQ(shownPositions.mid(shownPositions.size() - 2), (QList<int>{100, 0}));
}

TEST_F(Progress, FailedLoadShowsThePositionItReachedAndTheNextLoadGoesOnFromThere) {
    data.writeFile("bad.txt", heroesFile(5 * 101 + 7));
    form->LoadTerritory(data.path("t.txt"));
    form->guarded([&] { run(loadHeroes, "bad.txt", 0); });
    EXPECT_EQ(shown, QList<int>{6}); // line 505 is in column 5
    EXPECT_EQ(form->ProgressBar1->value(), 6);
    EXPECT_EQ(dialogs.exceptions, QStringList{"'abc' is not a valid integer value"});

    EXPECT_EQ(run(loadTerritory, "t.txt", PacedProgress::FrameMs), range(7, 100) << 0);
}
