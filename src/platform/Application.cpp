// Error reporting of the application object.
#include "platform/Application.h"

#include "platform_core/DataDir.h"
#include "platform_core/Language.h"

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

namespace {

// QApplication keeps a reference to its argument count for its whole life.
int qtArgc = 1;
char* qtArgv[] = {nullptr, nullptr};

int& programNameOnly(int argc, char** argv) {
    qtArgc = argc > 0 ? 1 : 0;
    qtArgv[0] = argc > 0 ? argv[0] : nullptr;
    return qtArgc;
}

} // namespace

TApplication::TApplication(int argc, char** argv, const QString& language)
    : QApplication(programNameOnly(argc, argv), qtArgv) {
    // No display name: Qt would append it to every window title, where the window is "Form1".
    setApplicationName(QStringLiteral("brakkenfold"));
    installLanguage(*this, language, defaultDataDir());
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
