// Detached starts through QProcess, which reports a failed exec with the system's reason.
#include "platform/Programs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace bf {

// Finds a program by trying the stored folders before PATH, and launches a path detached with the
// stored environment.
SystemPrograms::SystemPrograms(QStringList folders, QProcessEnvironment environment)
    : folders_(std::move(folders)), environment_(std::move(environment)) {}

QString SystemPrograms::find(const QString& name) const {
    for (const QString& folder : folders_) {
        const QFileInfo file(QDir(folder), name);
        if (file.isFile() && file.isExecutable())
            return QDir::cleanPath(file.absoluteFilePath());
    }
    return QStandardPaths::findExecutable(name);
}

std::optional<QString> SystemPrograms::start(const QString& path, const QStringList& arguments) {
    // May be local: a detached program does not depend on this object, whereas one run by start()
    // would be killed by its destructor.
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment_);
    // The program reads end of file at once instead of sharing this process's input.
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached())
        return std::nullopt;
    return process.errorString();
}

} // namespace bf
