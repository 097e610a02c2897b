// The language of a run: the command line's wins, then the kept choice, then the first of the
// desktop's UI languages there are texts for; Russian, the source, when there is none. A kept
// value the programs do not offer reads as the desktop's language.
#include "platform_core/Language.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bf;

// Checks how the interface language is picked, which command-line values count, and how the user's
// choice is stored. Picking is tested as a table of inputs and results, with no settings involved.
// Storing goes through an ini file in a temporary folder, written by one QSettings object and read
// by another.
TEST(Language, TheCommandLineThenTheChoiceThenTheDesktopDecide) {
    const std::optional<QString> none;
    const struct {
        std::optional<QString> commandLine;
        LanguageChoice choice;
        // Order decides, and entries without texts are passed over: with uk-UA, ru-RU, en-US the
        // result is "ru", not "en". A region after a hyphen or an underscore does not matter, as
        // en_GB gives "en".
        QStringList uiLanguages;
        const char* expected;
    } cases[] = {
        {none, LanguageChoice::System, {"C"}, "ru"}, // LANG=C
        {none, LanguageChoice::System, {}, "ru"},
        {none, LanguageChoice::System, {"ru-RU", "ru-Cyrl-RU", "ru"}, "ru"},
        {none, LanguageChoice::System, {"en-US", "en-Latn-US", "en"}, "en"},
        {none, LanguageChoice::System, {"en_GB"}, "en"},
        {none, LanguageChoice::System, {"de", "de-DE", "en", "en-US"}, "en"}, // LANGUAGE=de:en
        {none, LanguageChoice::System, {"de-DE", "fr-FR"}, "ru"},
        {none, LanguageChoice::System, {"uk-UA", "ru-RU", "en-US"}, "ru"},
        {none, LanguageChoice::Russian, {"en-US"}, "ru"},
        {none, LanguageChoice::English, {"ru-RU"}, "en"},
        {QString("ru"), LanguageChoice::English, {"en-US"}, "ru"},
        {QString("en"), LanguageChoice::Russian, {"C"}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseLanguage(c.commandLine, c.choice, c.uiLanguages), c.expected)
            << c.uiLanguages.join(',').toStdString() << " choice " << int(c.choice);
}

TEST(Language, OnlyTheOfferedLanguagesAreTakenFromTheCommandLine) {
    EXPECT_EQ(languageArgument("ru"), QString("ru"));
    EXPECT_EQ(languageArgument("en"), QString("en"));
    // The match is exact and case-sensitive: "en-US" is refused here, although the same name in
    // the desktop's list selects English.
    for (const char* wrong : {"", "de", "EN", "en-US", "english"})
        EXPECT_EQ(languageArgument(wrong), std::nullopt) << wrong;
}

TEST(Language, TheChoiceIsKeptAndAnUnknownValueIsTheDesktops) {
    QTemporaryDir dir;
    const QString file = dir.filePath("brakkenfold.conf");
    // System comes last so that it has to replace a stored Russian. Tried first, on an empty file,
    // it could pass without anything being written.
    for (const LanguageChoice choice :
         {LanguageChoice::English, LanguageChoice::Russian, LanguageChoice::System}) {
        QSettings settings(file, QSettings::IniFormat);
        writeLanguageChoice(settings, choice);
        EXPECT_EQ(readLanguageChoice(QSettings(file, QSettings::IniFormat)), choice);
    }
    for (const char* kept : {"de", "EN", "1", ""}) {
        QSettings settings(file, QSettings::IniFormat);
        // This has to be the key that readLanguageChoice looks up. Under another key the values
        // would go unnoticed, and System would come back without the unknown value being tested.
        settings.setValue("ui/language", kept);
        settings.sync();
        EXPECT_EQ(readLanguageChoice(QSettings(file, QSettings::IniFormat)), LanguageChoice::System)
            << kept;
    }
}
