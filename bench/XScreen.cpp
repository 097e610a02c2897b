// XTest input and pixels read back from the X server.
#include "XScreen.h"

#include <QCoreApplication>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <atomic>
#include <chrono>
#include <thread>

namespace bf::bench {

namespace {

// Sends fake input and times the screen's answer to it, over two separate X connections. XInput
// queues XTest requests and flushes them at once; XPixels takes a snapshot, lets a thread poll for
// a difference and subtracts two readings of this steady clock, in seconds. Either connection may
// fail to open, so connected() has to be checked before the other calls, which use display_
// unguarded.
double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

XInput::XInput() : display_(XOpenDisplay(nullptr)) {}

XInput::~XInput() {
    if (display_)
        XCloseDisplay(display_);
}

void XInput::moveTo(QPoint global) {
    XTestFakeMotionEvent(display_, -1, global.x(), global.y(), CurrentTime);
    // Without the flush the request could sit in Xlib's output buffer, and the time to its effect
    // would include that delay.
    XFlush(display_);
}

void XInput::button(int number, bool down) {
    XTestFakeButtonEvent(display_, unsigned(number), down, CurrentTime);
    XFlush(display_);
}

// Motion, press and release go out in one flush, in this order, so the press lands at the new
// position.
void XInput::click(QPoint global, int number) {
    XTestFakeMotionEvent(display_, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(display_, unsigned(number), True, CurrentTime);
    XTestFakeButtonEvent(display_, unsigned(number), False, CurrentTime);
    XFlush(display_);
}

void XInput::controlKey(unsigned long key) {
    // XTest takes keycodes, so both keysyms are first looked up in the server's current keyboard
    // mapping.
    const KeyCode control = XKeysymToKeycode(display_, XK_Control_L);
    const KeyCode code = XKeysymToKeycode(display_, key);
    XTestFakeKeyEvent(display_, control, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    // Control is released last, so that the key goes down and up while it is held; left pressed,
    // it would alter later input.
    XTestFakeKeyEvent(display_, control, False, CurrentTime);
    XFlush(display_);
}

void XInput::sync() {
    // False keeps events already queued on this connection instead of discarding them.
    XSync(display_, False);
}

XPixels::XPixels() : display_(XOpenDisplay(nullptr)) {}

XPixels::~XPixels() {
    if (display_)
        XCloseDisplay(display_);
}

// Returns the pixels row by row: in a rectangle 10 wide, (3, 2) is at index 23. A failed XGetImage
// gives an empty vector.
std::vector<unsigned long> XPixels::read(QRect rect) {
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), rect.x(), rect.y(),
                              unsigned(rect.width()), unsigned(rect.height()), AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.reserve(std::size_t(rect.width()) * std::size_t(rect.height()));
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x)
            pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

ScreenChange XPixels::watch(QRect rect, const std::function<void()>& send) {
    ScreenChange change;
    // Taken before the thread starts, so that the thread can compare against it without a lock.
    change.before = read(rect);
    std::atomic<bool> done{false}, quit{false};
    double sent = 0;
    std::atomic<double> changedAt{0};
    std::thread watcher([&] {
        while (!quit) {
            std::vector<unsigned long> pixels = read(rect);
            if (pixels != change.before) {
                changedAt = now();
                // Written by the watcher and read here only after join(), which makes the plain
                // vector safe to hand over.
                change.after = std::move(pixels);
                break;
            }
        }
        done = true;
    });
    sent = now();
    send();
    // The limit is tested between event passes, so a long handler can overrun two seconds; the
    // watcher keeps polling meanwhile and still records the change.
    while (!done && now() - sent < 2.0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    quit = true;
    // The thread refers to locals of this call, so it must end before the return.
    watcher.join();
    // A failed read also differs from `before` but leaves `after` empty, so it does not count as a
    // change.
    change.seen = !change.after.empty();
    change.seconds = change.seen ? changedAt - sent : 0;
    return change;
}

} // namespace bf::bench
