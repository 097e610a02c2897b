// Unsaved changes kept for after a crash: written a while after each edit, removed once the world
// is saved or its changes discarded, and offered at the next start.
#include "editor_window/EditorWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStatusBar>

namespace bf::editor_window {

using namespace bf::editor; // the document and its recovery this window shows

void EditorWindow::connectRecovery() {
    connect(&recoveryTimer_, &RecoveryTimer::due, this, &EditorWindow::writeRecovery);
    connect(&document_.undoStack(), &QUndoStack::indexChanged, this, [this] {
        if (!document_.isClean())
            recoveryTimer_.edited();
    });
    auto settled = [this] {
        // Saved, undone back to what is saved, or another world: nothing is left to recover.
        if (document_.isClean() && recovery_) {
            recovery_->remove();
            recoveryTimer_.written();
        }
    };
    connect(&document_, &MapDocument::cleanChanged, this, settled);
    connect(&document_, &MapDocument::worldReplaced, this, settled);
}

void EditorWindow::setRecoveryFolder(const QString& folder) {
    recoveryFolder_ = folder;
    recovery_.reset();
}

RecoveryStore& EditorWindow::recoveryStore() {
    if (!recovery_)
        recovery_ = std::make_unique<RecoveryStore>(
            recoveryFolder_.isEmpty() ? RecoveryStore::defaultFolder() : recoveryFolder_);
    return *recovery_;
}

void EditorWindow::writeRecovery() {
    if (document_.isClean())
        return;
    const RecoveryOrigin origin{
        document_.territoryFile(), document_.heroesFile(), document_.saveNeedsNames(),
        disk_.knownHash(document_.territoryFile()), disk_.knownHash(document_.heroesFile())};
    if (const auto failure = recoveryStore().write(document_.world(), origin))
        statusBar()->showMessage(
            tr("Не удалось записать копию несохранённых изменений: %1").arg(*failure), 10000);
    recoveryTimer_.written();
}

bool EditorWindow::offerRecovery() {
    RecoveryStore& store = recoveryStore();
    const QList<LeftRecovery> left = store.leftOver();
    bool opened = false;
    for (const LeftRecovery& recovery : left) {
        if (opened) {
            store.letGo(recovery.slot); // for a later start
            continue;
        }
        QString damage = recovery.damage;
        std::optional<RecoveredPair> pair;
        if (damage.isEmpty())
            pair = store.read(recovery, damage);
        if (!pair) {
            store.keepAside(recovery.slot);
            dialogs_.showMessage(tr("Копия несохранённых изменений повреждена, и редактор её не "
                                    "загружает: %1\nОна оставлена в папке %2.")
                                     .arg(damage, QDir::toNativeSeparators(store.folder())));
            continue;
        }
        const RecoveryOrigin& origin = recovery.origin;
        const bool saved = !origin.territory.isEmpty() && !origin.heroes.isEmpty();
        const QString when =
            QLocale().toString(recovery.written.toLocalTime(), QLocale::ShortFormat);
        const QString text =
            saved ? tr("Редактор карт закрылся, не сохранив изменения мира «%1» (%2, копия от "
                       "%3). Восстановить их?")
                        .arg(QFileInfo(origin.territory).fileName(),
                             QFileInfo(origin.heroes).fileName(), when)
                  : tr("Редактор карт закрылся, не сохранив новую карту (копия от %1). "
                       "Восстановить её?")
                        .arg(when);
        const int answer =
            ask_({text,
                  {tr("Восстановить"), saved ? tr("Открыть сохранённое") : tr("Не сейчас"),
                   tr("Отбросить")},
                  1});
        if (answer == 0) {
            document_.restore(pair->territory, pair->heroes, origin.territory, origin.heroes,
                              origin.needsNames);
            store.takeOver(recovery.slot);
            // A change another program made since the crashed editor read them still counts.
            disk_.watch({origin.territory, origin.heroes},
                        {origin.territoryHash, origin.heroesHash});
            statusBar()->showMessage(tr("Несохранённые изменения восстановлены"), 10000);
            opened = true;
        } else if (answer == 2) {
            store.discard(recovery.slot);
        } else {
            // Kept for a later start: nothing is lost by a box closed in haste.
            store.letGo(recovery.slot);
            opened = saved && files_.openWorld(origin.territory, origin.heroes);
        }
    }
    return opened;
}

} // namespace bf::editor_window
