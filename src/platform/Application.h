// The application object: failures inside handlers are shown in the error box and the loop
// goes on with the state as it stood.
#pragma once

#include "platform/Dialogs.h"
#include "platform/Exception.h"

#include <QApplication>
#include <optional>

namespace bf {

// The message the error box shows for a caught failure: the message of the game's own
// exceptions and of standard ones; an empty text for anything foreign.
QString messageOf(std::exception_ptr failure);

// Runs one handler body. Qt's libraries are built without exception support, so nothing may
// unwind through Qt's frames: every handler that Qt calls runs in this guard. The box is shown
// after the failure has been left behind.
template <class Body> void runGuarded(Dialogs& dialogs, Body&& body) {
    std::optional<QString> failure;
    try {
        body();
    } catch (...) {
        failure = messageOf(std::current_exception());
    }
    if (failure)
        dialogs.showException(*failure);
}

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    // Last resort for a failure that escaped a guard: reported once the event is left.
    bool notify(QObject* receiver, QEvent* event) override;

    QtDialogs& dialogs() { return dialogs_; }

private:
    QtDialogs dialogs_;
};

} // namespace bf
