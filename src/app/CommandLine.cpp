// Qt's options are those its application objects take on every platform and on X11, in Qt's
// own spellings: a second leading dash is allowed, and some take "=value".
#include "app/CommandLine.h"

#include <QSet>

namespace bf {

namespace {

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

bool isQtFlag(const QString& option) {
    static const QSet<QString> flags = {
        QStringLiteral("-reverse"), QStringLiteral("-widgetcount"), QStringLiteral("-nograb"),
        QStringLiteral("-dograb"),  QStringLiteral("-sync"),        QStringLiteral("-testability"),
    };
    if (flags.contains(option))
        return true;
    for (const auto& prefix : {u"-style=", u"-stylesheet=", u"-qmljsdebugger=", u"-session="})
        if (option.startsWith(prefix))
            return true;
    return false;
}

} // namespace

GameCommand parseGameCommand(const QStringList& arguments) {
    QStringList files;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--help" || argument == u"-h")
            return {GameCommand::Action::Help, {}};
        if (!argument.startsWith(u'-') || argument == u"-") {
            files << argument;
            continue;
        }
        const QString option = argument.startsWith(u"--") ? argument.mid(1) : argument;
        if (takesValue(option))
            ++i;
        else if (!isQtFlag(option))
            return {GameCommand::Action::Usage, {}};
    }
    if (files.isEmpty())
        return {};
    if (files.size() != 2)
        return {GameCommand::Action::Usage, {}};
    return {GameCommand::Action::Play, {files[0], files[1]}};
}

QString gameUsage(const QString& program) {
    return QStringLiteral("usage: %1 [TERRITORY HEROES]\n").arg(program);
}

QString gameHelp(const QString& program) {
    return gameUsage(program) +
           QStringLiteral("\n"
                          "Starts the game at its menu. Given a territory file and a "
                          "heroes file, loads them at\n"
                          "start as \"Загрузить карту\" does with those two files "
                          "picked, then the game runs.\n"
                          "\n"
                          "  -h, --help  print this help and exit\n");
}

} // namespace bf
