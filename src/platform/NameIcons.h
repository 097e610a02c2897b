// File dialogs' icons and types judged by a file's name alone: the icons Qt gives by default come
// from reading the first bytes of each file listed or typed, which blocks the dialog on a file that
// blocks on read (a device, a FIFO in another's hands, some of /proc).
#pragma once

#include <QFileIconProvider>

namespace bf {

class NameIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

// The one every file dialog of the game and the editor shows.
NameIconProvider& nameIconProvider();

} // namespace bf
