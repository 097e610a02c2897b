// Windows-1251, the 8-bit encoding of every text the game reads, writes and shows.
#pragma once

#include <QByteArray>
#include <QString>

namespace bf {

QString fromCp1251(QByteArrayView bytes);

} // namespace bf
