// The open world's files changed by other programs: reloaded when nothing is lost, asked about
// when there are unsaved changes, and asked about again before a save would write over them.
#include "editor_window/EditorWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

namespace bf::editor_window {

using namespace bf::editor; // the document and its recovery this window shows

namespace {

// «a», «b»: the files' own names, as the status bar has room for.
QString shortNames(const QStringList& files) {
    QStringList names;
    for (const QString& file : files)
        names << QStringLiteral("«%1»").arg(QFileInfo(file).fileName());
    return names.join(QStringLiteral(", "));
}

// The whole names, one a line, for the boxes.
QString wholeNames(const QStringList& files) {
    QStringList names;
    for (const QString& file : files)
        names << QDir::toNativeSeparators(file);
    return names.join(QLatin1Char('\n'));
}

} // namespace

void EditorWindow::connectDisk() {
    connect(&document_, &MapDocument::fileNamesChanged, this, [this] {
        // Open, new, restored or saved by this editor: what the files hold now is known.
        disk_.watch({document_.territoryFile(), document_.heroesFile()});
        reloadAction_->setEnabled(!document_.territoryFile().isEmpty());
    });
    connect(&disk_, &DiskWatcher::changedOutside, this, &EditorWindow::changedOutside);
    reloadAction_->setEnabled(false);
}

void EditorWindow::changedOutside(const QStringList& files) {
    if (askingAboutDisk_)
        return; // the box already open asks about the world as it is on disk
    if (document_.isClean()) {
        reloadWorld(tr("Другая программа изменила %1: мир загружен заново").arg(shortNames(files)));
        return;
    }
    askingAboutDisk_ = true;
    const int answer =
        ask_({tr("Другая программа изменила файлы мира:\n%1\nЗагрузить мир заново, отбросив "
                 "несохранённые изменения, или продолжить правку?")
                  .arg(wholeNames(files)),
              {tr("Загрузить заново"), tr("Продолжить правку")},
              1});
    askingAboutDisk_ = false;
    if (answer == 0)
        reloadWorld(tr("Мир загружен заново из %1").arg(shortNames(files)));
}

void EditorWindow::reloadAsked() {
    if (document_.territoryFile().isEmpty()) {
        statusBar()->showMessage(tr("Новая карта ещё не сохранена: загружать нечего"), 5000);
        return;
    }
    if (!document_.isClean() &&
        ask_({tr("Загрузить мир заново с диска? Несохранённые изменения будут потеряны."),
              {tr("Загрузить заново"), tr("Продолжить правку")},
              1}) != 0)
        return;
    reloadWorld(tr("Мир загружен заново с диска"));
}

void EditorWindow::reloadWorld(const QString& done) {
    // A change can come in the middle of a drag: the gesture ends with the world it began on.
    tools_.cancel();
    if (files_.openWorld(document_.territoryFile(), document_.heroesFile()))
        statusBar()->showMessage(done, 10000);
}

bool EditorWindow::overwriteAllowed(const QString& territory, const QString& heroes) {
    QStringList changed;
    for (const QString& file : disk_.changedFiles())
        if (file == QFileInfo(territory).absoluteFilePath() ||
            file == QFileInfo(heroes).absoluteFilePath())
            changed << file;
    if (changed.isEmpty())
        return true;
    return ask_({tr("Другая программа изменила после открытия или сохранения:\n%1\nСохранить "
                    "мир поверх этих изменений?")
                     .arg(wholeNames(changed)),
                 {tr("Сохранить поверх"), tr("Отмена")},
                 1}) == 0;
}

} // namespace bf::editor_window
