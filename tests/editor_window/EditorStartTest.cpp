// How the editor starts and what it asks in its own boxes: its window icon, a stored geometry
// fitted onto the screen frame and all, one map file handed over by the desktop opening its pair
// by the dialogs' naming rule or telling what is missing, the first save of a new world away from
// the sample worlds, and the question box's keys.
#include "editor_window/EditorCommandLine.h"
#include "editor_window/EditorQuestions.h"
#include "editor_window/EditorWindow.h"

#include "EditorWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace bf;
using namespace bf::editor;
using namespace bf::editor_window;
using namespace bf::test;

using EditorStart = EditorWindowFixture;

TEST_F(EditorStart, TheWindowHasTheIconOfItsDesktopEntry) {
    const QIcon icon = window->windowIcon();
    for (int size : {48, 64, 128}) {
        const QImage expected(
            QStringLiteral(BF_SOURCE_DIR "/dist/icons/%1x%1/brakkenfold-editor.png").arg(size));
        // An unreadable file gives a null image, so this stops the test before the comparison and
        // names the size.
        ASSERT_FALSE(expected.isNull()) << size;
        EXPECT_EQ(
            icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
            expected.convertToFormat(QImage::Format_ARGB32))
            << size;
    }
}

// The files are created empty: the partner is found by name and existence, not by content.
TEST(OneMapFile, FindsItsPartnerByTheNamingRuleOrSaysWhatIsMissing) {
    QTemporaryDir dir;
    for (const char* name : {"yard-territory.txt", "yard-heroes.txt", "lone-territory.txt",
                             "lone2-heroes.txt", "notes.txt"}) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto at = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    // Each row gives the file handed over, the pair expected and the name reported. For
    // "lone-territory.txt" the rule leads to "lone-heroes.txt", which does not exist, so both
    // paths stay empty and that name is reported. "notes.txt" has neither ending, so the box shows
    // the pattern instead, and "gone-territory.txt" is itself absent.
    const struct {
        const char* given;
        const char* territory;
        const char* heroes;
        const char* missingNames; // the file the box names as missing, or empty
    } cases[] = {
        {"yard-territory.txt", "yard-territory.txt", "yard-heroes.txt", ""},
        {"yard-heroes.txt", "yard-territory.txt", "yard-heroes.txt", ""},
        {"lone-territory.txt", "", "", "lone-heroes.txt"},
        {"lone2-heroes.txt", "", "", "lone2-territory.txt"},
        {"notes.txt", "", "", "«…-territory.txt»"},
        {"gone-territory.txt", "", "", "gone-territory.txt"},
    };
    for (const auto& c : cases) {
        const EditorCommand command = oneFileWorld(at(c.given));
        EXPECT_EQ(command.action, EditorCommand::Action::Edit) << c.given;
        EXPECT_EQ(command.world.territory, *c.territory ? at(c.territory) : QString()) << c.given;
        EXPECT_EQ(command.world.heroes, *c.heroes ? at(c.heroes) : QString()) << c.given;
        EXPECT_EQ(command.missing.isEmpty(), !*c.missingNames) << c.given;
        // Every string contains the empty one, so for the two complete pairs this line proves
        // nothing; the check above it is what shows that nothing is reported missing.
        EXPECT_TRUE(command.missing.contains(QString::fromUtf8(c.missingNames)))
            << command.missing.toStdString();
    }
    // The first argument is the program's name, as in argv, and is not taken for a file.
    const EditorCommand read =
        readCommandLine({QStringLiteral("brakkenfold-editor"), at("yard-heroes.txt")});
    EXPECT_EQ(read.world.territory, at("yard-territory.txt")) << "the command line's one file";
}

TEST_F(EditorStart, TheFirstSaveOfANewWorldStartsInTheWorkingFolderNotTheSamples) {
    QTemporaryDir working;
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    window->files().saveAs(); // cancelled
    // The current folder belongs to the whole process, so it is put back before any assertion can
    // leave the test early, and before the temporary folder is removed.
    QDir::setCurrent(old);
    ASSERT_FALSE(dialogs.requests.isEmpty());
    EXPECT_EQ(dialogs.requests[0].folder, working.path());
    EXPECT_TRUE(dialogs.requests[0].name.isEmpty());
}

TEST(QuestionBox, ReturnGivesTheFirstAnswerAndEscapeItsOwn) {
    // The last field is the index of the answer Escape gives. Return gives the first answer, index
    // 0.
    const Question question{
        QStringLiteral("Загрузить заново?"),
        {QStringLiteral("Загрузить заново"), QStringLiteral("Продолжить правку")},
        1};
    for (const auto& [key, expected] :
         {std::pair{Qt::Key_Return, 0}, std::pair{Qt::Key_Escape, 1}}) {
        auto box = makeQuestionBox(nullptr, question);
        // Shown and not executed, so no nested event loop blocks the test and the key is handled
        // inside keyClick.
        box->show();
        QTest::keyClick(box.get(), key);
        EXPECT_EQ(box->buttons().indexOf(box->clickedButton()), expected) << key;
        // The text is checked beside the index, so the right button is proved by what the user
        // reads too.
        EXPECT_EQ(box->clickedButton()->text(), question.answers[expected]);
    }
}

TEST_F(EditorStart, AGeometryStoredPartlyOffTheScreenComesBackWhollyOnIt) {
    const QRect screen = window->screen()->availableGeometry();
    // A maximised window would not take the geometry set next as its own, so the state is made
    // normal first.
    window->setWindowState(Qt::WindowNoState);
    // Too large for the screen on purpose: the right edge lies 13 pixels beyond it and the bottom
    // 20 + 19 = 39.
    window->setGeometry(screen.left(), screen.top() + 20, screen.width() + 13,
                        screen.height() + 19);
    ASSERT_TRUE(window->close());
    // Written out before the next window reads the settings.
    settings->sync();
    startWindow();
    // The frame is compared, not the inner area: a window whose contents just fit would still have
    // its title bar or borders off the screen.
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
}
