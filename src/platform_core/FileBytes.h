// Reading a small file whole into a buffer that is kept and reused, for files read every frame.
#pragma once

#include <QByteArray>

namespace bf {

// Replaces `bytes` with the file's contents; false when it cannot be opened or read (a folder
// included). The buffer's room is kept, so a file of the same size costs no allocation.
bool readFileBytes(const QByteArray& nativePath, QByteArray& bytes);

} // namespace bf
