// Program entry: the application object, the one window, the message loop; exit code 0.
#include "app/Unit1.h"
#include "platform/DataDir.h"

#include <QScreen>

namespace {

// The world lives for the whole run, as the game's unit-level storage.
bf::World TheWorld;

} // namespace

int main(int argc, char** argv) {
    bf::TApplication application(argc, argv);
    // Sound is shared by every handler; created once the application exists.
    bf::QtSound sound;
    std::optional<QString> failure;
    try {
        bf::TForm1 Form1(TheWorld, {application.dialogs(), sound, bf::defaultDataDir()});
        application.dialogs().setParent(&Form1);
        Form1.guarded([&] { Form1.FormCreate(); });
        // Without a window manager nothing maximises a window: give it the screen as well.
        if (const QScreen* screen = Form1.screen())
            Form1.setGeometry(screen->availableGeometry());
        Form1.showMaximized();
        QApplication::exec();
    } catch (const bf::Exception& e) {
        failure = e.message();
    } catch (...) {
        failure = QString(); // a failure of a foreign kind is shown without text
    }
    if (failure)
        application.dialogs().showException(*failure);
    return 0;
}
