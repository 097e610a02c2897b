// The system's reasons for a file that cannot be read or saved: in its own words, and in Russian
// for a program that speaks Russian throughout.
#pragma once

#include <QString>

namespace bf {

// The system's words for an error number.
QString systemReason(int error);

// The reason a file that exists but is no regular file (a device, a FIFO, a socket) is refused.
QString notRegularFileReason();

// The reason in the run's language (Russian, the source, unless another is chosen) where it is
// one of the system's own words; any other text as it is.
QString russianReason(const QString& reason);

} // namespace bf
