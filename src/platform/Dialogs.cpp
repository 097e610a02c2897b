// Qt's file dialogs and message boxes.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace bf {

namespace {

std::optional<QString> picked(const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace

std::optional<QString> QtDialogs::openFile(const QString& title) {
    return picked(QFileDialog::getOpenFileName(parent_, title));
}

std::optional<QString> QtDialogs::saveFile(const QString& title) {
    return picked(QFileDialog::getSaveFileName(parent_, title));
}

void QtDialogs::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent_);
    box.exec();
}

void QtDialogs::showException(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent_);
    box.exec();
}

} // namespace bf
