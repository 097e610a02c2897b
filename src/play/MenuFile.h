// Menu files: the entries of an action menu, one per line of a Windows-1251 text file.
#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace bf {

// The data folder's menu files: "menu<N>.txt" for a character's menu, "menu_t<N>.txt" for a
// terrain object's.
QString heroMenuFile(int n);
QString terrainMenuFile(int n);

// The entries of a menu file's bytes. A line ends at LF, CR LF or a lone CR; an empty line is
// an empty entry, and a line end at the very end of the file adds none.
QStringList readMenuFile(QByteArrayView bytes);

} // namespace bf
