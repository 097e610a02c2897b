// The application object: failures inside handlers are shown in the error box and the loop
// goes on with the state as it stood.
#pragma once

#include "platform/Dialogs.h"
#include "platform_core/Exception.h"

#include <QApplication>
#include <optional>

namespace bf {

// The message the error box shows for a caught failure: the message of the game's own
// exceptions and of standard ones; an empty text for anything foreign.
QString messageOf(std::exception_ptr failure);

// Runs body and catches whatever it throws: the error box's message, or nothing when it ran to
// its end. Qt's libraries are built without exception support, so nothing may unwind through
// Qt's frames: every handler that Qt calls runs inside this.
template <class Body> std::optional<QString> failureOf(Body&& body) {
    try {
        body();
        return std::nullopt;
    } catch (...) {
        return messageOf(std::current_exception());
    }
}

// Runs one handler body; a failure is shown after it has been left behind.
template <class Body> void runGuarded(Dialogs& dialogs, Body&& body) {
    if (auto failure = failureOf(body))
        dialogs.showException(*failure);
}

// Shows the error box once control is back in the event loop: for failures caught where no
// modal box may open (inside a paint, or in notify).
void showExceptionLater(QObject* context, Dialogs& dialogs, const QString& message);

class TApplication : public QApplication {
public:
    // The game has no command line: Qt sees only the program name, so options such as
    // -reverse or -style change nothing (Qt's environment variables still apply). The game's
    // texts and Qt's own (dialogs, buttons, questions) are in language, Russian unless chosen.
    TApplication(int argc, char** argv, const QString& language = QStringLiteral("ru"));
    // Last resort for a failure that escaped a guard: reported once the event is left.
    bool notify(QObject* receiver, QEvent* event) override;

    QtDialogs& dialogs() { return dialogs_; }

private:
    QtDialogs dialogs_;
};

} // namespace bf
