// The few operating-system calls the game makes: the file-exists test and a pause.
#pragma once

#include <QString>

namespace bf {

bool FileExists(const QString& path);

// Pauses the calling thread; 0 only yields the processor.
void Sleep(int milliseconds);

} // namespace bf
