// Which language the programs speak, and loading its translations: the programs' own texts are
// Russian in the sources; another language comes from translations/brakkenfold_<lang>.qm in the
// data folder, and Qt's own dialogs from Qt's qt_<lang>.qm.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QCoreApplication;

namespace bf {

// The choice kept with the options: the desktop's language, or one named.
enum class LanguageChoice { System, Russian, English };

// The languages there are texts for, the source first.
QStringList shownLanguages();

// "ru" or "en" of a choice that names one; nothing for System.
std::optional<QString> languageOf(LanguageChoice choice);

// The choice kept in settings; System when it is missing or not one of ours.
LanguageChoice readLanguageChoice(const QSettings& settings);
void writeLanguageChoice(QSettings& settings, LanguageChoice choice);

// The settings file that keeps the choice: the game's, which the editor shares for this key.
std::unique_ptr<QSettings> openLanguageSettings();

// The language of this run: the command line's ("ru" or "en") wins, then a choice that names
// one, then the first of the user's UI languages ("de-DE", "en-US", "ru" ...) there are texts
// for; Russian, the source, when none is.
QString chooseLanguage(const std::optional<QString>& commandLine, LanguageChoice choice,
                       const QStringList& uiLanguages);

// The value of "--lang" when it names a language there are texts for.
std::optional<QString> languageArgument(const QString& value);

// Installs the translations of language on the application (the programs' own from
// dataDir's translations/, Qt's from Qt's folder) and makes it the default locale, as the
// Russian locale was before. Any language but Russian without its file shows the source texts.
void installLanguage(QCoreApplication& application, const QString& language,
                     const QString& dataDir);

} // namespace bf
