// File-exists test and pause.
#include "platform_core/System.h"

#include <QFileInfo>
#include <chrono>
#include <thread>

namespace bf {

// Links are followed: one to a file counts, a broken one or one to a folder does not. A device
// counts too.
bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

void Sleep(int milliseconds) {
    if (milliseconds <= 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace bf
