// The data folder of an installed or built game.
#include "platform_core/DataDir.h"

#include <QCoreApplication>
#include <QDir>

namespace bf {

QString defaultDataDir() {
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\brakkenfold\\");
#else
    const QDir bin(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/brakkenfold"))) + u'/';
#endif
}

QString dataPath(const QString& dataDir, QStringView relative) {
    QString path = dataDir + relative.toString();
#ifndef Q_OS_WIN
    path.replace(u'\\', u'/');
#endif
    return path;
}

} // namespace bf
