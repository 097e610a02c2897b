// brakkenfold-editor --export-png as a world maker runs it with no display: the picture it
// writes, its exit codes and its messages, as the map checker gives them.
#include "editor_core/MapDocument.h"
#include "editor_window/MapExport.h"
#include "support/FixtureFile.h"
#include "support/ProgramRun.h"
#include "support/SystemWords.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace bf::editor_window {
namespace {

// Runs the real editor program with --export-png in a process of its own that has no display, then
// judges its exit code, its standard error and the PNG it leaves. The fixture writes a fresh
// territory file and heroes file for each test and names an output path without creating it. One
// test draws the same two files in the test process and compares the pictures; the other walks a
// table of failing calls and checks that none leaves a picture.
class ExportPng : public testing::Test {
protected:
    void SetUp() override {
        QByteArray territory;
        // Columns 3, 10, 17 and so on are '1' and the rest '0', so both kinds show in the picture.
        // The character on heroes element 5 is at (0, 5), in a '0' column.
        for (int x = 0; x < MapWidth; ++x)
            territory += QByteArray(MapHeight, x % 7 == 3 ? '1' : '0') + "\r\n";
        QByteArray heroes;
        for (int n = 0; n < MapWidth * GridHeight; ++n)
            heroes += (n == 5 ? QByteArray("49,5,100,2,10,20,20,30,30,0,7,7,7,7,7,7")
                              : QByteArray("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")) +
                      "\r\n";
        t = bf::test::writeFixtureFile(dir.filePath("t.txt"), territory);
        h = bf::test::writeFixtureFile(dir.filePath("h.txt"), heroes);
        out = dir.filePath("world.png");
    }

    // With no display at all: the export needs none.
    static test::ProgramRun run(const QStringList& arguments) {
        return test::runWithoutDisplay(QStringLiteral(BF_EDITOR), arguments, 60000);
    }

    QTemporaryDir dir;
    QString t, h, out;
};

TEST_F(ExportPng, WritesTheWholeMapAsTheEditorDrawsItAtTheZoom) {
    for (const int zoom : {100, 50}) {
        // At 100 the option is left out, so this pass also tests the default zoom.
        const QStringList zoomArgs =
            zoom == 100 ? QStringList() : QStringList{"--zoom", QString::number(zoom)};
        const test::ProgramRun r = run(QStringList{"--export-png", out, t, h} + zoomArgs);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.err, QString());
        editor::MapDocument document;
        ASSERT_FALSE(document.open(t, h));
        const TileArt art = loadTileArt(QStringLiteral(BF_BINARY_DIR "/share/brakkenfold/"));
        const QImage expected =
            mapImage(document.world(), art, QRegion(0, 0, MapWidth, MapHeight), zoom);
        const QImage written(out);
        // A cell is 30 pixels wide at 100 %, so 100 cells make 3000 pixels, and 1500 at 50 %.
        ASSERT_EQ(written.size(), QSize(30 * zoom, 30 * zoom));
        // The PNG reader picks a pixel format of its own, so the formats are matched before the
        // images are compared.
        EXPECT_EQ(written.convertToFormat(expected.format()), expected) << zoom;
    }
}

TEST_F(ExportPng, ExitCodesAndMessagesAreTheCheckers) {
    struct Case {
        QStringList args;
        int exitCode;
        QString message;
    };
    const QString missing = dir.filePath("missing.txt");
    const QString bad = bf::test::writeFixtureFile(dir.filePath("bad.txt"), "49,x\r\n");
    const QString nowhere = dir.filePath("no/such/folder/world.png");
    const QString tryHelp = QStringLiteral("Try 'brakkenfold-editor --help'.\n");
    // Code 2 covers wrong arguments and files that cannot be opened or written; code 1 is a heroes
    // file whose load stops. A zoom of 300 lies within 25 to 400 and still fails, as 9000 x 9000
    // pixels is more than the 6000 x 6000 of 200 %.
    const Case cases[] = {
        {{"--export-png", out, t},
         2,
         "brakkenfold-editor: --export-png needs a territory and a heroes file\n" + tryHelp},
        {{"--export-png", out, t, h, "--zoom", "2000"},
         2,
         "brakkenfold-editor: --zoom takes a percentage from 25 to 400, not '2000'\n" + tryHelp},
        {{"--export-png", out, t, h, "--zoom", "300"},
         2,
         "brakkenfold-editor: a picture of 9000 x 9000 pixels is too large; the most is the "
         "whole map at 200 %\n" +
             tryHelp},
        {{"--export-png", out, t, h, "--frobnicate"},
         2,
         "brakkenfold-editor: Unknown option 'frobnicate'.\n" + tryHelp},
        {{"--export-png", h, t, h},
         2,
         "brakkenfold-editor: output '" + h + "' is also an input\n" + tryHelp},
        {{"--export-png", out, missing, h},
         2,
         missing + ": cannot open: " + bf::test::systemWords(ENOENT) + "\n"},
        {{"--export-png", out, t, bad},
         1,
         bad + ": the heroes load stops: 'x' is not a valid integer value\n"
               "brakkenfold-editor: nothing is written\n"},
        {{"--export-png", nowhere, t, h},
         2,
         nowhere + ": cannot write: " + bf::test::systemWords(ENOENT) + "\n"},
    };
    for (const Case& c : cases) {
        const test::ProgramRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.err, c.message) << c.args.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.args.join(' ').toStdString();
    }
}

} // namespace
} // namespace bf::editor_window
