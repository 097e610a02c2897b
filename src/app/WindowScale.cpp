// Qt reads QT_SCALE_FACTOR once, when the application object is made; later changes do nothing.
#include "app/WindowScale.h"

#include <QByteArray>
#include <QtGlobal>

namespace bf {

bool applyWindowScale(int scale) {
    if (scale == 100 || qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return false;
    // In the C locale's notation that Qt reads: "1.5", "2".
    return qputenv("QT_SCALE_FACTOR", QByteArray::number(scale / 100.0));
}

} // namespace bf
