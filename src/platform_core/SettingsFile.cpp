// Settings files looked at before QSettings opens them.
#include "platform_core/SettingsFile.h"

#include "platform_core/SystemReasons.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

namespace bf {

QString userSettingsPath(const QString& organization, const QString& application) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           organization + '/' + application + QStringLiteral(".conf");
}

std::unique_ptr<QSettings> openSettingsFile(const QString& path, QString& problem) {
    struct stat st {};
    // Followed through links: a link to /dev/zero is a device.
    const bool exists = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    if (!exists || S_ISREG(st.st_mode))
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    problem = QCoreApplication::translate(
                  "SettingsFile", "Файл настроек %1 не прочитан: %2. Настройки — по умолчанию, "
                                  "и до конца работы они не сохраняются.")
                  .arg(path, russianReason(S_ISDIR(st.st_mode) ? systemReason(EISDIR)
                                                               : notRegularFileReason()));
    // No file: values live in memory for this run, and nothing is written anywhere.
    return std::make_unique<QSettings>(QString(), QSettings::IniFormat);
}

} // namespace bf
