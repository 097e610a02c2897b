// One place in a map file where the game reads something other than what the file seems to say.
#pragma once

#include <QString>
#include <QTypeInfo>

namespace bf {

struct Finding {
    QString file;      // the file's name as given
    qint64 line = 0;   // from 1
    qint64 column = 0; // from 1, in bytes of the file
    QString text;
    // The cell the finding is about, where there is one; -1 otherwise.
    int x = -1;
    int y = -1;

    bool hasCell() const { return x >= 0 && y >= 0; }
    // "FILE:LINE:COL: text", or "FILE: text" for the whole file, as the checker prints it.
    QString formatted() const {
        if (line == 0)
            return QStringLiteral("%1: %2").arg(file, text);
        return QStringLiteral("%1:%2:%3: %4").arg(file).arg(line).arg(column).arg(text);
    }
};

} // namespace bf

// Moved as bytes when a list of them grows.
Q_DECLARE_TYPEINFO(bf::Finding, Q_RELOCATABLE_TYPE);
