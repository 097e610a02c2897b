// "Опции": the options read from good, missing, damaged and out-of-range settings; the dialog's
// controls; the answer kept and applied at once (the sound's volume and mute through the sound
// seam, edge scrolling), a cancel changing nothing, and the options back at the next start.
#include "app/OptionsDialog.h"
#include "support/FormFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace bf;
using bf::test::FormTest;

namespace {

// Options read back from a settings file of these bytes.
GameOptions readFrom(const QByteArray& bytes) {
    // The folder goes when the function returns, so the options are handed back by value, already
    // read. Empty bytes still create a file, one without any keys.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brakkenfold.conf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    return readOptions(settings);
}

} // namespace

// A bad value costs only its own option: volume=101 beside muted=true gives volume 100 with the
// mute kept. Bad numbers are not moved to the nearest allowed one either: volume -1 reads as 100,
// not 0, and scale 175 as 100, not 150 or 200. A file that does not parse loses everything, its
// good lines included.
TEST(GameOptionsFile, GoodValuesAreReadAndAnythingElseReadsAsTheDefault) {
    // In the order volume, muted, edge scrolling, window scale; the language is left out here and
    // keeps its default.
    const GameOptions defaults{100, false, true, 100};
    const struct {
        const char* what;
        QByteArray bytes;
        GameOptions expected;
    } cases[] = {
        {"no file", {}, defaults},
        {"every option set",
         "[sound]\nvolume=35\nmuted=true\n[view]\nedgeScrolling=false\n[window]\nscale=150\n",
         {35, true, false, 150}},
        {"the ends of the ranges",
         "[sound]\nvolume=0\n[window]\nscale=200\n",
         {0, false, true, 200}},
        {"a volume above 100", "[sound]\nvolume=101\nmuted=true\n", {100, true, true, 100}},
        {"a negative volume", "[sound]\nvolume=-1\n", defaults},
        {"a scale not offered", "[window]\nscale=175\n", defaults},
        {"words where numbers belong", "[sound]\nvolume=loud\n[window]\nscale=2x\n", defaults},
        {"yes and no are not how the game writes", "[sound]\nmuted=1\n[view]\nedgeScrolling=no\n",
         defaults},
        {"a damaged file, good values in it notwithstanding",
         "[sound\nvolume=20\n\x01\x02\xff=[[[\nmuted=true\n", defaults},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readFrom(c.bytes), c.expected) << c.what;
}

// The player's options file as the game's start opens it, a FIFO in its place: the start goes
// past it at once with the default options, and says why.
TEST(GameOptionsFile, AFifoInThePlaceOfTheOptionsStartsWithTheDefaults) {
    // The configuration folder is pointed at a temporary one, so that the start looks for its
    // options there and not in the user's own settings.
    QTemporaryDir config;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // mkfifo makes no parent folders, so this one has to exist first.
    QDir(config.path()).mkdir("brakkenfold");
    const QString fifo = config.filePath("brakkenfold/brakkenfold.conf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    ::alarm(20); // a start that blocks ends the test instead of hanging it
    QString problem;
    // Opening, reading and writing all happen before the alarm is called off, so a block in any of
    // them is caught.
    const auto settings = openGameSettings(&problem);
    EXPECT_EQ(readOptions(*settings), GameOptions{});
    writeOptions(*settings, {7, true, false, 200}); // nothing is written into the FIFO
    ::alarm(0);
    // A null array means the variable was not set at all, which differs from set but empty;
    // putting back an empty value would not restore that state.
    if (before.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", before);
    EXPECT_TRUE(problem.startsWith("Файл настроек " + fifo + " не прочитан: Это не обычный файл"))
        << problem.toStdString();
}

TEST(GameOptionsFile, WrittenOptionsReadBackAsTheyWere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brakkenfold.conf"));
    // Each of these four differs from its default (100, false, true, 100), so an option that was
    // not stored would show.
    const GameOptions options{7, true, false, 200};
    {
        // The block ends the writer's life before the reader is made: the QSettings destructor
        // flushes what is still pending to the file.
        QSettings settings(path, QSettings::IniFormat);
        writeOptions(settings, options);
    }
    const QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(readOptions(settings), options);
}

// The middle values fit -ln(1 - v) / ln(100), with v the volume over 100: at 50 it is 0.6931 /
// 4.6052 = 0.1505, at 75 it is 1.3863 / 4.6052 = 0.3010. At 100 that logarithm has no finite
// value, and the level is exactly 1. Mute wins over any volume, even 100.
TEST(GameOptionsFile, TheSoundLevelFollowsTheVolumeOnALoudnessScaleAndMuteSilencesIt) {
    EXPECT_DOUBLE_EQ(soundLevel({100, false, true, 100}), 1.0);
    EXPECT_DOUBLE_EQ(soundLevel({0, false, true, 100}), 0.0);
    EXPECT_DOUBLE_EQ(soundLevel({100, true, true, 100}), 0.0);
    EXPECT_NEAR(soundLevel({50, false, true, 100}), 0.1505, 0.0001);
    EXPECT_NEAR(soundLevel({75, false, true, 100}), 0.3010, 0.0001);
}

TEST(OptionsDialogTest, ShowsTheOptionsInRussianAndReturnsWhatWasChosen) {
    OptionsDialog dialog({40, false, true, 150});
    EXPECT_EQ(dialog.windowTitle(), "Опции");
    EXPECT_EQ(dialog.muted()->text(), "Без звука");
    EXPECT_EQ(dialog.edgeScrolling()->text(), "Прокрутка у края карты");
    EXPECT_EQ(dialog.volume()->value(), 40);
    EXPECT_EQ(dialog.volume()->suffix(), " %");
    EXPECT_EQ(dialog.volumeSlider()->maximum(), 100);
    // A scale of 150 per cent is shown as a factor, with the Russian decimal comma.
    EXPECT_EQ(dialog.scale()->currentText(), "1,5 ×");
    QStringList scales;
    for (int i = 0; i < dialog.scale()->count(); ++i)
        scales << dialog.scale()->itemText(i);
    EXPECT_EQ(scales, (QStringList{"1 ×", "1,5 ×", "2 ×"}));
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("Громкость"));
    EXPECT_TRUE(texts.contains("Масштаб окна"));
    EXPECT_TRUE(texts.contains("Масштаб окна меняется при следующем запуске игры."));
    QStringList buttons;
    for (const QAbstractButton* b : dialog.findChild<QDialogButtonBox*>()->buttons())
        buttons << b->text();
    // Sorted, so the check does not depend on the order in which the box lists its buttons.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"OK", "Отмена"}));

    dialog.volumeSlider()->setValue(75);
    EXPECT_EQ(dialog.volume()->value(), 75) << "the slider and the number go together";
    dialog.muted()->setChecked(true);
    // Disabled is not cleared: options() below still gives 75 along with the mute, so the level is
    // there again when the sound is turned back on.
    EXPECT_FALSE(dialog.volume()->isEnabled()) << "no volume while the sound is off";
    dialog.edgeScrolling()->setChecked(false);
    // Index 2 is "2 ×" in the list checked above, hence the 200 expected from options().
    dialog.scale()->setCurrentIndex(2);
    EXPECT_EQ(dialog.options(), (GameOptions{75, true, false, 200}));
}

TEST(OptionsDialogTest, OffersTheLanguagesAndSaysTheChoiceWaitsForTheNextStart) {
    GameOptions kept;
    kept.language = LanguageChoice::English;
    OptionsDialog dialog(kept);
    QStringList languages;
    for (int i = 0; i < dialog.language()->count(); ++i)
        languages << dialog.language()->itemText(i);
    EXPECT_EQ(languages, (QStringList{"Как в системе", "Русский", "English"}));
    EXPECT_EQ(dialog.language()->currentText(), "English");
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("Язык"));
    EXPECT_TRUE(texts.contains("Язык меняется при следующем запуске."));
    // The index follows the order of the list above, so 1 is "Русский".
    dialog.language()->setCurrentIndex(1);
    EXPECT_EQ(dialog.options().language, LanguageChoice::Russian);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brakkenfold.conf"));
    // Both passes use one path, so the second has to replace the stored Russian with System.
    for (const LanguageChoice choice : {LanguageChoice::Russian, LanguageChoice::System}) {
        GameOptions options;
        options.language = choice;
        QSettings settings(path, QSettings::IniFormat);
        writeOptions(settings, options);
        // The writer is still alive here; QSettings objects on the same file within one process
        // see each other's changes at once.
        EXPECT_EQ(readOptions(QSettings(path, QSettings::IniFormat)).language, choice);
    }
}

TEST(OptionsDialogTest, StartsWithTheFocusOnBezZvukaAndOkAsTheDefault) {
    OptionsDialog dialog({});
    dialog.show();
    // focusWidget() gives the child that last took the focus within the dialog, whether or not the
    // window is active.
    EXPECT_EQ(dialog.focusWidget(), dialog.muted());
    EXPECT_TRUE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isDefault());
}

class Options : public FormTest {};

// The fixture scripts the dialog: optionsAnswers holds what it returns, optionsAsked records what
// it was opened with, and sound.volumes gathers every level sent to the sound. One answer is
// followed through all its effects: the form's options, the level and the settings.
TEST_F(Options, TheButtonAsksWithTheCurrentOptionsAndKeepsAndAppliesTheAnswer) {
    EXPECT_TRUE(form->SpeedButton2->isEnabled());
    EXPECT_EQ(sound.volumes, QList<qreal>{1.0}) << "today's full volume from the start";
    optionsAnswers = {GameOptions{60, true, false, 200}};
    form->SpeedButton2->click();
    ASSERT_EQ(optionsAsked, QList<GameOptions>{GameOptions{}});
    EXPECT_EQ(form->options(), (GameOptions{60, true, false, 200}));
    // The mute gives 0.0 although the volume is 60.
    EXPECT_EQ(sound.volumes, (QList<qreal>{1.0, 0.0})) << "muted: the player is silenced";
    EXPECT_EQ(readOptions(settings), (GameOptions{60, true, false, 200}));

    optionsAnswers = {GameOptions{100, false, false, 200}};
    form->SpeedButton2->click();
    // The second dialog opens with the first answer, not with the defaults.
    EXPECT_EQ(optionsAsked.last(), (GameOptions{60, true, false, 200}));
    EXPECT_EQ(sound.volumes.last(), 1.0) << "heard again";
}

// An empty optional stands for the cancel. The level is not even sent again, and no volume key
// appears in the settings, so the defaults are not written out either.
TEST_F(Options, CancelChangesNothing) {
    optionsAnswers = {std::nullopt};
    form->SpeedButton2->click();
    EXPECT_EQ(optionsAsked.size(), 1);
    EXPECT_EQ(form->options(), GameOptions{});
    EXPECT_EQ(sound.volumes, QList<qreal>{1.0});
    EXPECT_FALSE(settings.contains("sound/volume"));
}

TEST_F(Options, EdgeScrollingOffLeavesTheViewWhereItIs) {
    form->Button1Click(); // the game view, where the edges scroll
    // With the option still on, x = 590 scrolls the view from 0 to 1, which proves the position
    // counts as an edge before the option is turned off.
    form->PaintBox1MouseMove(0, 590, 300);
    EXPECT_EQ(form->ViewX, 1);
    optionsAnswers = {GameOptions{100, false, false, 100}};
    form->SpeedButton2Click();
    form->SpeedButton4Click();
    // The two moves go to opposite corners, so both axes are tried.
    form->PaintBox1MouseMove(0, 590, 20);
    form->PaintBox1MouseMove(0, 20, 590);
    EXPECT_EQ(form->ViewX, 1);
    EXPECT_EQ(form->ViewY, 0);
}

class OptionsAtStart : public FormTest {
protected:
    // Runs before the form is built, so the form finds these options at its start.
    void prepareData() override { writeOptions(settings, GameOptions{25, false, false, 150}); }
};

TEST_F(OptionsAtStart, TheNextStartRunsWithTheKeptOptions) {
    EXPECT_EQ(form->options(), (GameOptions{25, false, false, 150}));
    // One entry only: the kept level is set directly, without the full volume being sent first.
    ASSERT_EQ(sound.volumes.size(), 1);
    // Volume 25 on the loudness scale: -ln(0.75) / ln(100) = 0.2877 / 4.6052 = 0.0625.
    EXPECT_NEAR(sound.volumes[0], 0.0625, 0.0001);
    form->Button1Click();
    // The same move takes ViewX to 1 when edge scrolling is on.
    form->PaintBox1MouseMove(0, 590, 300);
    EXPECT_EQ(form->ViewX, 0) << "edge scrolling stays off";
}
