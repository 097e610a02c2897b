// Program entry: the application object, the one window, the message loop; exit code 0.
#include "app/Unit1.h"
#include "platform/DataDir.h"

#include <QScreen>

namespace {

// The world lives for the whole run, as the game's unit-level storage.
bf::World TheWorld;

} // namespace

bf::TForm1* Form1 = nullptr;

int main(int argc, char** argv) {
    bf::TApplication application(argc, argv);
    // Sound is shared by every handler; created once the application exists.
    bf::QtSound sound;
    std::optional<QString> failure;
    try {
        bf::TForm1 form(TheWorld, {application.dialogs(), sound, bf::defaultDataDir()});
        Form1 = &form;
        application.dialogs().setParent(&form);
        form.guarded([&] { form.FormCreate(); });
        // Without a window manager nothing maximises a window: give it the screen as well.
        if (const QScreen* screen = form.screen())
            form.setGeometry(screen->availableGeometry());
        form.showMaximized();
        QApplication::exec();
        application.dialogs().setParent(nullptr);
        Form1 = nullptr;
    } catch (const bf::Exception& e) {
        failure = e.message();
    } catch (...) {
        failure = QString(); // a failure of a foreign kind is shown without text
    }
    if (failure)
        application.dialogs().showException(*failure);
    return 0;
}
