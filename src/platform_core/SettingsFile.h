// A program's settings file, read only when it is an ordinary file: a FIFO, a device or a
// folder in its place would block the start or feed it without end.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace bf {

// Where QSettings keeps the user's settings of `organization` and `application` on this system.
QString userSettingsPath(const QString& organization, const QString& application);

// The settings of the file at `path`, or none there yet. Anything else in its place is never
// opened: the settings then hold the defaults for this run only and are not written, and
// `problem` says why, in Russian.
std::unique_ptr<QSettings> openSettingsFile(const QString& path, QString& problem);

} // namespace bf
