// Qt's file dialogs and message boxes.
#include "platform/Dialogs.h"

#include "platform/NameIcons.h"

#include <QApplication>

namespace bf {

namespace {

// Asks the user through modal dialogs and turns the answers into plain values. The make functions
// only build and configure a box; the QtDialogs methods run it with exec(), which blocks until it
// is closed, and then destroy it. File dialogs share run(), where a cancelled dialog or an empty
// name gives nullopt.
std::optional<QString> run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString name = dialog.selectedFiles().constFirst();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace

std::unique_ptr<QFileDialog> makeFileDialog(QWidget* parent, const QString& title,
                                            QFileDialog::AcceptMode mode,
                                            const FileRequest& request) {
    auto dialog = std::make_unique<QFileDialog>(parent, title);
    // Qt's own dialog, not the desktop's: it speaks the game's Russian wherever it runs.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The dialog does not take ownership, so the provider has to outlive it.
    dialog->setIconProvider(&nameIconProvider());
    dialog->setAcceptMode(mode);
    // Opening demands a file that exists, while saving also accepts a new name.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    if (!request.filters.isEmpty())
        dialog->setNameFilters(request.filters);
    if (!request.folder.isEmpty())
        dialog->setDirectory(request.folder);
    // Selected after the folder is set, so a bare name is sought there.
    if (!request.name.isEmpty())
        dialog->selectFile(request.name);
    return dialog;
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& text) {
    // Titled with the application's name, as the game's boxes have always been; a program that
    // gives itself a display name ("Редактор карт") is titled with that.
    return std::make_unique<QMessageBox>(icon, QApplication::applicationDisplayName(), text,
                                         QMessageBox::Ok, parent);
}

std::unique_ptr<QMessageBox> makeSaveChangesBox(QWidget* parent, const QString& text) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Warning, QApplication::applicationDisplayName(), text,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box->setDefaultButton(QMessageBox::Save);
    // Esc or closing the window therefore answers Cancel, while Enter saves by default.
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

std::optional<QString> QtDialogs::openFile(const QString& title, const FileRequest& request) {
    // The temporary unique_ptr lives until the whole expression ends, so the dialog outlasts
    // run().
    return run(*makeFileDialog(parent_, title, QFileDialog::AcceptOpen, request));
}

std::optional<QString> QtDialogs::saveFile(const QString& title, const FileRequest& request) {
    return run(*makeFileDialog(parent_, title, QFileDialog::AcceptSave, request));
}

void QtDialogs::showMessage(const QString& text) {
    // With Ok as the only button, the result of exec() carries nothing to return.
    makeMessageBox(parent_, QMessageBox::NoIcon, text)->exec();
}

void QtDialogs::showException(const QString& text) {
    makeMessageBox(parent_, QMessageBox::Critical, text)->exec();
}

SaveChoice QtDialogs::askSaveChanges(const QString& text) {
    switch (makeSaveChangesBox(parent_, text)->exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    // Whatever is not an explicit Save or Discard counts as Cancel.
    default:
        return SaveChoice::Cancel;
    }
}

} // namespace bf
