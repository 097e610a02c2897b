// Parsing the export's command line, loading the pair as the checker does, writing the picture.
#include "editor_window/ExportCommandLine.h"

#include "editor_window/MapExport.h"
#include "findings/MapCheck.h"
#include "findings/MapPair.h"
#include "platform_core/DataDir.h"
#include "platform_core/WholeFile.h"
#include "world/HeroesFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <memory>

namespace bf::editor_window {

namespace {

void print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stderr);
}

// Gives the exit code back, so a failed check can tell its reason and leave in one return
// statement.
int usageError(const QString& why) {
    print(QStringLiteral("brakkenfold-editor: %1\nTry 'brakkenfold-editor --help'.\n").arg(why));
    return ExportTrouble;
}

int runExport(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption exportOption("export-png", "", "OUT");
    const QCommandLineOption zoomOption("zoom", "", "N", QStringLiteral("100"));
    parser.addOptions({exportOption, zoomOption});
    // parse only reports an error, where process would print it and end the program itself; the
    // message and the exit code stay in this function's hands.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // The order matters from here on: files[0] is the territory and files[1] the heroes, and the
    // arrays below follow it.
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return usageError(QStringLiteral("--export-png needs a territory and a heroes file"));
    // toInt gives 0 for a text that is no number, so the flag tells "abc" from a typed 0; both are
    // refused.
    bool number = false;
    const int zoom = parser.value(zoomOption).toInt(&number);
    if (!number || zoom < ExportZoomMin || zoom > ExportZoomMax)
        return usageError(QStringLiteral("--zoom takes a percentage from %1 to %2, not '%3'")
                              .arg(ExportZoomMin)
                              .arg(ExportZoomMax)
                              .arg(parser.value(zoomOption)));
    const QString out = parser.value(exportOption);
    // Compared before anything is read or written, so that naming an input as the output ends the
    // run with that file untouched.
    for (const QString& in : files)
        if (sameFile(out, in))
            return usageError(QStringLiteral("output '%1' is also an input").arg(out));
    const QRect whole(0, 0, MapWidth, MapHeight);
    const QSize size = exportSize(whole, zoom);
    // Widened before multiplying, because the product of two ints can overflow: 50000 x 50000 is
    // 2,500,000,000, above the 2,147,483,647 a 32-bit int holds.
    if (qint64(size.width()) * size.height() > ExportPixelsMax)
        return usageError(QStringLiteral("a picture of %1 x %2 pixels is too large; the most is "
                                         "the whole map at 200 %")
                              .arg(size.width())
                              .arg(size.height()));

    // Read and loaded as the checker and the editor do it, with the checker's words.
    std::optional<findings::FileText> texts[2];
    const qsizetype keep[2] = {TerritoryChars, HeroesChars};
    for (int i = 0; i < 2; ++i) {
        findings::ReadFailure failure;
        texts[i] = findings::readMapFile(files[i], keep[i], failure);
        // The first file that fails ends the run, so past this loop both texts are present and may
        // be dereferenced.
        if (!texts[i]) {
            print(QStringLiteral("%1: cannot %2: %3\n")
                      .arg(files[i],
                           failure.opening ? QStringLiteral("open") : QStringLiteral("read"),
                           failure.reason));
            return ExportTrouble;
        }
    }
    const auto world = std::make_unique<World>();
    const findings::CheckResult check = findings::checkMaps(*world, &*texts[0], &*texts[1]);
    // Tested before the pictures are loaded and the output is written: a stopped heroes load has
    // its own exit code and leaves no picture behind.
    if (check.error) {
        print(QStringLiteral("%1: the heroes load stops: %2\nbrakkenfold-editor: nothing is "
                             "written\n")
                  .arg(files[1], *check.error));
        return ExportHeroesStopped;
    }
    const TileArt art = loadTileArt(defaultDataDir());
    // Each picture that failed to load gets its own line before the run ends, so one run names
    // them all.
    if (!art.failures.isEmpty()) {
        for (const QString& failure : art.failures)
            print(QStringLiteral("brakkenfold-editor: %1\n").arg(failure));
        return ExportTrouble;
    }
    // A returned value is the reason of a failure; an empty one means the picture was written.
    if (const auto failure = savePng(mapImage(*world, art, whole, zoom), out)) {
        print(QStringLiteral("%1: cannot write: %2\n").arg(out, *failure));
        return ExportTrouble;
    }
    return ExportWritten;
}

} // namespace

// Looks through the raw arguments before any application object exists. A process may hold only
// one, so when the export is not asked for, the caller stays free to create its own.
std::optional<int> exportFromCommandLine(int argc, char** argv) {
    bool asked = false;
    // Starts at 1 to pass over the program's name. Both spellings count, "--export-png out.png"
    // and "--export-png=out.png"; the 13 characters compared include the "=", so "--export-pngs"
    // matches neither.
    for (int i = 1; i < argc; ++i)
        asked = asked || std::strcmp(argv[i], "--export-png") == 0 ||
                std::strncmp(argv[i], "--export-png=", 13) == 0;
    if (!asked)
        return std::nullopt;
    // No display and no window system: the picture is drawn into an image in memory.
    QCoreApplication application(argc, argv);
    return runExport(QCoreApplication::arguments());
}

} // namespace bf::editor_window
