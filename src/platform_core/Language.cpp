// The language of a run and its translators.
#include "platform_core/Language.h"

#include "platform_core/SettingsFile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace bf {

namespace {

const QString LanguageKey = QStringLiteral("ui/language");

// The part of a UI language before its script or country: "en" of "en-Latn-US".
QString baseLanguage(const QString& uiLanguage) {
    return uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

// Loads name_<language>.qm from folder into a translator owned by the application.
void install(QCoreApplication& application, const QString& name, const QString& language,
             const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (translator->load(name + u'_' + language, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QStringList shownLanguages() {
    return {QStringLiteral("ru"), QStringLiteral("en")};
}

std::optional<QString> languageOf(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::Russian:
        return QStringLiteral("ru");
    case LanguageChoice::English:
        return QStringLiteral("en");
    case LanguageChoice::System:
        break;
    }
    return std::nullopt;
}

LanguageChoice readLanguageChoice(const QSettings& settings) {
    if (settings.status() != QSettings::NoError)
        return LanguageChoice::System;
    const QString value = settings.value(LanguageKey).toString();
    if (value == u"ru")
        return LanguageChoice::Russian;
    if (value == u"en")
        return LanguageChoice::English;
    return LanguageChoice::System;
}

void writeLanguageChoice(QSettings& settings, LanguageChoice choice) {
    if (const auto language = languageOf(choice))
        settings.setValue(LanguageKey, *language);
    else
        settings.remove(LanguageKey);
    settings.sync();
}

std::unique_ptr<QSettings> openLanguageSettings() {
    // Read only when it is an ordinary file, as the game reads it; what else stands there is
    // the game's to say.
    QString problem;
    return openSettingsFile(
        userSettingsPath(QStringLiteral("brakkenfold"), QStringLiteral("brakkenfold")), problem);
}

QString chooseLanguage(const std::optional<QString>& commandLine, LanguageChoice choice,
                       const QStringList& uiLanguages) {
    if (commandLine)
        return *commandLine;
    if (const auto chosen = languageOf(choice))
        return *chosen;
    const QStringList shown = shownLanguages();
    for (const QString& uiLanguage : uiLanguages)
        if (shown.contains(baseLanguage(uiLanguage)))
            return baseLanguage(uiLanguage);
    return shown.first();
}

std::optional<QString> languageArgument(const QString& value) {
    if (shownLanguages().contains(value))
        return value;
    return std::nullopt;
}

void installLanguage(QCoreApplication& application, const QString& language,
                     const QString& dataDir) {
    // Russian needs its file too: it holds the source's three plural forms.
    install(application, QStringLiteral("brakkenfold"), language,
            dataDir + QStringLiteral("translations"));
    install(application, QStringLiteral("qt"), language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QLocale::setDefault(language == u"ru" ? QLocale(QLocale::Russian, QLocale::Russia)
                                          : QLocale(language));
}

} // namespace bf
