// Icons from the kind of entry and the mime type its name suggests; the file is never opened.
#include "platform/NameIcons.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace bf {

namespace {

QMimeType typeByName(const QFileInfo& info) {
    return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

} // namespace

QIcon NameIconProvider::icon(const QFileInfo& info) const {
    if (info.isDir())
        return icon(Folder);
    if (!info.isFile())
        return icon(File);
    return QIcon::fromTheme(typeByName(info).iconName(), icon(File));
}

QString NameIconProvider::type(const QFileInfo& info) const {
    if (info.isDir())
        return QFileIconProvider::type(info); // its words for a folder or a drive; nothing is read
    const QMimeType mime = typeByName(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

NameIconProvider& nameIconProvider() {
    static NameIconProvider provider;
    return provider;
}

} // namespace bf
