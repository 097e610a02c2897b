// Qt's options are those its application objects take on every platform and on X11, in Qt's
// own spellings: a second leading dash is allowed, and some take "=value".
#include "app/CommandLine.h"

#include "platform_core/Language.h"

#include <QCoreApplication>
#include <QSet>

namespace bf {

namespace {

// Turns the arguments into Play, Help or Usage in one pass from left to right, then builds the
// texts for the last two. parseGameCommand collects file names, remembers the language and steps
// over Qt's options with the two tests here: this one for options whose value is the next
// argument, isQtFlag for those complete in themselves. The first unknown option or bad language
// ends the pass with Usage.
bool takesValue(const QString& option) {
    static const QSet<QString> options = {
        QStringLiteral("-platform"),
        QStringLiteral("-platformpluginpath"),
        QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"),
        QStringLiteral("-qwindowgeometry"),
        QStringLiteral("-qwindowicon"),
        QStringLiteral("-qwindowtitle"),
        QStringLiteral("-session"),
        QStringLiteral("-display"),
        QStringLiteral("-geometry"),
        QStringLiteral("-title"),
        QStringLiteral("-icon"),
        QStringLiteral("-name"),
        QStringLiteral("-visual"),
        QStringLiteral("-style"),
        QStringLiteral("-stylesheet"),
    };
    return options.contains(option);
}

// Options that take up a single argument: plain flags, and the forms with the value joined by "=".
bool isQtFlag(const QString& option) {
    static const QSet<QString> flags = {
        QStringLiteral("-reverse"), QStringLiteral("-widgetcount"), QStringLiteral("-nograb"),
        QStringLiteral("-dograb"),  QStringLiteral("-sync"),        QStringLiteral("-testability"),
    };
    if (flags.contains(option))
        return true;
    // Just these four are accepted with "=": "-style=x" passes, while "-platform=x" ends in Usage.
    for (const auto& prefix : {u"-style=", u"-stylesheet=", u"-qmljsdebugger=", u"-session="})
        if (option.startsWith(prefix))
            return true;
    return false;
}

} // namespace

GameCommand parseGameCommand(const QStringList& arguments) {
    QStringList files;
    std::optional<QString> language;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Help returns as soon as it is met, so whatever follows is not checked; an error before
        // it still wins.
        if (argument == u"--help" || argument == u"-h")
            return {GameCommand::Action::Help, {}, language};
        if (argument == u"--lang" || argument.startsWith(u"--lang=")) {
            // "--lang" takes the next argument and moves i past it, so that it is not read as a
            // file; "--lang=en" drops the 7 characters of "--lang=" and leaves "en". When
            // repeated, the last one counts.
            const QString value = argument == u"--lang"
                                      ? (i + 1 < arguments.size() ? arguments[++i] : QString())
                                      : argument.mid(7);
            language = languageArgument(value);
            if (!language)
                return {GameCommand::Action::Usage, {}, {}};
            continue;
        }
        // A lone "-" counts as a file name, not an option.
        if (!argument.startsWith(u'-') || argument == u"-") {
            files << argument;
            continue;
        }
        // Drops one of two dashes, so "--style" and "-style" meet the same table entry.
        const QString option = argument.startsWith(u"--") ? argument.mid(1) : argument;
        // Skips the value too: "-style x a b" leaves the files a and b. If the value is missing, i
        // passes the end and the loop simply stops.
        if (takesValue(option))
            ++i;
        else if (!isQtFlag(option))
            return {GameCommand::Action::Usage, {}};
    }
    if (files.isEmpty())
        return {GameCommand::Action::Play, {}, language};
    // One file, or three and more, is an error: the territory and the heroes load only as a pair,
    // in that order.
    if (files.size() != 2)
        return {GameCommand::Action::Usage, {}, language};
    return {GameCommand::Action::Play, {files[0], files[1]}, language};
}

// The command line speaks English, the language of command lines; its translation names the
// game's buttons as the game shows them.
QString gameUsage(const QString& program) {
    return QCoreApplication::translate("CommandLine", "usage: %1 [TERRITORY HEROES]\n")
        .arg(program);
}

// The usage text already ends in a line feed, so the "%1\n" at the top leaves a blank line after
// it.
QString gameHelp(const QString& program) {
    return QCoreApplication::translate(
               "CommandLine",
               "%1\n"
               "Starts the game at its menu. Given a territory file and a heroes file, loads "
               "them at\n"
               "start as \"Загрузить карту\" does with those two files picked, then the game "
               "runs.\n"
               "\n"
               "  --lang ru|en  speak this language this time, whatever the options say\n"
               "  -h, --help    print this help and exit\n")
        .arg(gameUsage(program));
}

} // namespace bf
