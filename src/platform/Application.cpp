// Error reporting of the application object.
#include "platform/Application.h"

#include <QTimer>

namespace bf {

QString messageOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString();
    }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("brakkenfold"));
    setApplicationDisplayName(QStringLiteral("brakkenfold"));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const QString message = messageOf(std::current_exception());
        QTimer::singleShot(0, this, [this, message] { dialogs_.showException(message); });
        return false;
    }
}

} // namespace bf
