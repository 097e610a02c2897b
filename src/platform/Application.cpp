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

void showExceptionLater(QObject* context, Dialogs& dialogs, const QString& message) {
    QTimer::singleShot(0, context, [&dialogs, message] { dialogs.showException(message); });
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    if (auto failure = failureOf([&] { handled = QApplication::notify(receiver, event); })) {
        showExceptionLater(this, dialogs_, *failure);
        return false;
    }
    return handled;
}

} // namespace bf
