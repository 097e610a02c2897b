// Modal boxes and file dialogs, behind a seam that tests answer and record.
#pragma once

#include "platform_core/FileRequest.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

namespace bf {

// The answer to "save the changes first?".
enum class SaveChoice { Save, Discard, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An open or save dialog with the given title (empty: the system's default), started as
    // asked; the picked file name, or nothing when cancelled.
    virtual std::optional<QString> openFile(const QString& title,
                                            const FileRequest& request = {}) = 0;
    virtual std::optional<QString> saveFile(const QString& title,
                                            const FileRequest& request = {}) = 0;
    // The modal ShowMessage box: returns when the user closes it.
    virtual void showMessage(const QString& text) = 0;
    // The application's standard error box for a failure that ended a handler.
    virtual void showException(const QString& text) = 0;
    // Asks whether unsaved changes are saved first; Escape or closing the box cancels.
    virtual SaveChoice askSaveChanges(const QString& text) = 0;
};

// The real dialogs and boxes as QtDialogs runs them, made apart so that their texts can be
// looked at without running them. A save dialog asks before it replaces a file.
std::unique_ptr<QFileDialog> makeFileDialog(QWidget* parent, const QString& title,
                                            QFileDialog::AcceptMode mode,
                                            const FileRequest& request = {});
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& text);
// Save, discard and cancel; Save is the default button and Escape cancels.
std::unique_ptr<QMessageBox> makeSaveChangesBox(QWidget* parent, const QString& text);

// The real boxes. Each runs its own event loop, so timers keep firing while it is open.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<QString> openFile(const QString& title, const FileRequest& request = {}) override;
    std::optional<QString> saveFile(const QString& title, const FileRequest& request = {}) override;
    void showMessage(const QString& text) override;
    void showException(const QString& text) override;
    SaveChoice askSaveChanges(const QString& text) override;

private:
    QPointer<QWidget> parent_; // the boxes outlive the window when a failure ends the run
};

} // namespace bf
