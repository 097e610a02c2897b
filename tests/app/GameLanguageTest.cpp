// The game speaks English when asked, by the command line, "Опции" or the desktop, and Russian
// otherwise: the run's language as a child game's help shows it (the help names "Загрузить
// карту" as the menu does), and English texts in place in the window: a message with arguments,
// a count, the menu files' entries shown in English while the chosen one is matched as the
// file spells it, and a line no translation knows shown as written.
#include "app/PlayFixture.h"
#include "play/SidePanel.h"
#include "world/MapFileTexts.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

using namespace bf;
using bf::test::PlayTest;

namespace {

// The game's --help in an environment of its own: no language but the one given, and the kept
// options in a fresh folder.
QByteArray helpOf(const QStringList& environment, const QByteArray& keptOptions,
                  const QStringList& arguments) {
    QTemporaryDir home;
    if (!keptOptions.isEmpty()) {
        QDir(home.path()).mkpath("brakkenfold");
        QFile conf(home.filePath("brakkenfold/brakkenfold.conf"));
        conf.open(QIODevice::WriteOnly);
        conf.write(keptOptions);
    }
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("XDG_CONFIG_HOME", home.path());
    for (const QString& pair : environment)
        env.insert(pair.section('=', 0, 0), pair.section('=', 1));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(BF_BINARY_DIR "/bin/brakkenfold"), arguments + QStringList{"--help"});
    if (!game.waitForFinished(30'000)) {
        game.kill();
        game.waitForFinished();
    }
    return game.readAllStandardOutput();
}

} // namespace

TEST(GameLanguage, IsTheCommandLinesThenTheOptionsThenTheDesktops) {
    const QByteArray english = "[ui]\nlanguage=en\n", russian = "[ui]\nlanguage=ru\n";
    const struct {
        QStringList environment;
        QByteArray kept;
        QStringList arguments;
        bool inEnglish;
    } cases[] = {
        {{"LANG=C"}, {}, {}, false},
        {{}, {}, {}, false},
        {{"LANG=ru_RU.UTF-8"}, {}, {}, false},
        {{"LANG=en_US.UTF-8"}, {}, {}, true},
        {{"LANGUAGE=de:en", "LANG=de_DE.UTF-8"}, {}, {}, true},
        {{"LANGUAGE=de", "LANG=de_DE.UTF-8"}, {}, {}, false},
        {{"LANG=C"}, english, {}, true},
        {{"LANG=en_US.UTF-8"}, russian, {}, false},
        {{"LANG=en_US.UTF-8"}, "[ui]\nlanguage=klingon\n", {}, true},
        {{"LANG=en_US.UTF-8"}, english, {"--lang", "ru"}, false},
        {{"LANG=C"}, russian, {"--lang=en"}, true},
    };
    for (const auto& c : cases) {
        const QByteArray help = helpOf(c.environment, c.kept, c.arguments);
        const char* const expected = c.inEnglish ? "\"Load map\"" : "\"Загрузить карту\"";
        EXPECT_TRUE(help.contains(expected))
            << c.environment.join(' ').toStdString() << " | " << c.kept.toStdString() << " | "
            << c.arguments.join(' ').toStdString() << "\n"
            << help.toStdString();
    }
}

TEST(GameLanguage, AnUnknownLanguageOnTheCommandLineIsAUsageError) {
    QProcess game;
    game.start(QStringLiteral(BF_BINARY_DIR "/bin/brakkenfold"), {"--lang", "de"});
    ASSERT_TRUE(game.waitForFinished(30'000));
    EXPECT_EQ(game.exitCode(), 2);
    EXPECT_EQ(game.readAllStandardError(), "usage: brakkenfold [TERRITORY HEROES]\n");
}

namespace {

// The window's tests with the English translation installed, as a run in English has it.
class InEnglish : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_TRUE(english.load(
            QStringLiteral(BF_BINARY_DIR "/share/brakkenfold/translations/brakkenfold_en.qm")));
        QCoreApplication::installTranslator(&english);
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&english);
        PlayTest::TearDown();
    }
    QTranslator english;
};

} // namespace

TEST_F(InEnglish, TheMenuShowsItsEntriesInEnglishAndMatchesTheFilesLine) {
    placePlayer(10, 10);
    placeHero(10, 10, Gopnik).Power = 5;
    world->Player.Power = 1;
    writeMenu("menu1.txt", "Поговорить\r\nЗашмонать\r\nСпеть песню\r\n");
    form->guarded([&] { form->ShowHeroMenu(1); });
    EXPECT_EQ(entries(form->ListBox1), (QStringList{"Talk", "Shake down", "Спеть песню"}));
    form->ListBox1->setCurrentRow(1);
    form->guarded([&] { form->ListBox1DblClick(); });
    EXPECT_EQ(form->Game_Info->toPlainText(),
              "You got your ass kicked - the dude was stronger. He took all your money. And your "
              "health -10");
}

TEST_F(InEnglish, MessagesFillTheirArgumentsAndCountsTakeTheirForm) {
    Hero player{};
    player.Money = -25;
    EXPECT_EQ(sidePanelCaptions(player)[0], "Cash: -25");
    EXPECT_EQ(MapFileTexts::cannotOpen("yard.txt", "No such file or folder"),
              "Could not open file yard.txt: No such file or folder");
    for (const auto& [count, text] : {std::pair{1, "1 cell will change"},
                                      {2, "2 cells will change"},
                                      {21, "21 cells will change"}})
        EXPECT_EQ(QCoreApplication::translate("Editor", "Изменится клеток: %n", nullptr, count),
                  text);
}

TEST(RussianCounts, ReadAsTheyAlwaysHaveWhateverTheNumber) {
    QTranslator russian;
    ASSERT_TRUE(russian.load(
        QStringLiteral(BF_BINARY_DIR "/share/brakkenfold/translations/brakkenfold_ru.qm")));
    QCoreApplication::installTranslator(&russian);
    for (int count : {0, 1, 2, 5, 11, 21, 22, 101})
        EXPECT_EQ(QCoreApplication::translate("Editor", "Изменится клеток: %n", nullptr, count),
                  QStringLiteral("Изменится клеток: %1").arg(count));
    QCoreApplication::removeTranslator(&russian);
}
