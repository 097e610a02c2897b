// Whole-file reads and atomic whole-file writes, with the reason when they fail.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace bf {

// The file's bytes, or nothing with the reason in `error`.
std::optional<QByteArray> readWholeFile(const QString& fileName, QString& error);

// Writes to a temporary file beside the target and renames it over the target, so a failed or
// interrupted write never destroys the file that was there. False with the reason in `error`.
bool writeWholeFile(const QString& fileName, const QByteArray& bytes, QString& error);

} // namespace bf
