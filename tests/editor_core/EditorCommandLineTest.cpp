// brakkenfold-editor's command line as a program: help and version print and leave without a
// window, a wrong command line says what is wrong.
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

namespace {

// Starts the editor binary named by BF_EDITOR without a display and checks three results together:
// exit code, standard output and standard error. A request for information answers on standard
// output with code 0, a wrong command line on standard error with code 2, and in both cases the
// other stream must stay empty.
bf::test::ProgramRun run(const QStringList& arguments) {
    return bf::test::runWithoutDisplay(QStringLiteral(BF_EDITOR), arguments, 30000);
}

TEST(EditorCommandLine, HelpAndVersionPrintAndExitZero) {
    for (const char* help : {"--help", "-h"}) {
        const bf::test::ProgramRun r = run({QString::fromLatin1(help)});
        EXPECT_EQ(r.exitCode, 0) << help << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(
            QStringLiteral("Usage: brakkenfold-editor [TERRITORY HEROES | MAPFILE]\n")))
            << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("--version")));
        EXPECT_EQ(r.err, QString());
    }
    const bf::test::ProgramRun r = run({QStringLiteral("--version")});
    EXPECT_EQ(r.exitCode, 0);
    // Compared whole, so an extra line before or after the version fails. BF_VERSION has to be a
    // string literal, because it is joined to its neighbours at compile time.
    EXPECT_EQ(r.out, QStringLiteral("brakkenfold-editor " BF_VERSION "\n"));
    EXPECT_EQ(r.err, QString());
}

TEST(EditorCommandLine, AWrongCommandLineSaysWhatIsWrongAndExitsTwo) {
    const struct {
        QStringList arguments;
        const char* said;
    } cases[] = {
        {{QStringLiteral("--bogus")}, "brakkenfold-editor: Unknown option 'bogus'.\n"},
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         "brakkenfold-editor: a world is two files, TERRITORY and HEROES; 3 given\n"},
    };
    for (const auto& c : cases) {
        const bf::test::ProgramRun r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.said;
        // The table holds only the first line of the message; the hint to --help is the same for
        // each case and is added here.
        EXPECT_EQ(r.err,
                  QString::fromUtf8(c.said) + QStringLiteral("Try 'brakkenfold-editor --help'.\n"));
        EXPECT_EQ(r.out, QString());
    }
}

} // namespace
