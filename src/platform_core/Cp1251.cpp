// Windows-1251 through Qt's ICU-backed converters.
#include "platform_core/Cp1251.h"

#include <QStringDecoder>

namespace bf {

QString fromCp1251(QByteArrayView bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder(bytes);
}

} // namespace bf
