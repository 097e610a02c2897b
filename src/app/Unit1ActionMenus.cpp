// The action menus offered on arrival, filled from the menu files of the data folder.
#include "app/Unit1.h"

#include "platform_core/Exception.h"
#include "platform_core/System.h"
#include "platform_core/WholeFile.h"
#include "play/MenuEntries.h"
#include "play/MenuFile.h"
#include "play/Messages.h"

#include <QFile>

namespace bf {

void TForm1::ShowHeroMenu(int N) {
    loadMenu(ListBox1, dataFile(heroMenuFile(N)));
}

void TForm1::ShowTerrainMenu(int N) {
    loadMenu(ListBox2, dataFile(terrainMenuFile(N)));
}

void TForm1::loadMenu(ListBox* list, const QString& fileName) {
    if (FileExists(fileName)) {
        // Only a regular file: a FIFO or a device named like a menu would hang or never end.
        QFile file;
        QString reason;
        if (!openForReading(file, fileName, reason))
            throw EFOpenError::forFile(fileName);
        const auto bytes = readAllOf(file, reason);
        if (!bytes)
            throw EReadError();
        const QStringList entries = readMenuFile(*bytes);
        list->setLines(entries, shownMenuEntry);
    } else {
        dialogs_.showMessage(Messages::MenuMissing());
    }
    list->show();
}

} // namespace bf
