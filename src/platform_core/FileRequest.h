// What a file dialog is asked: plain data, so that the layers which know which files to offer
// need no widgets.
#pragma once

#include <QString>
#include <QStringList>

namespace bf {

// Where a file dialog starts and what it lists: the folder shown first and the file name
// proposed (empty: the dialog's own choice), and the name filters, the first one chosen (none:
// every file).
struct FileRequest {
    QString folder;
    QString name;
    QStringList filters;
    friend bool operator==(const FileRequest&, const FileRequest&) = default;
};

} // namespace bf
