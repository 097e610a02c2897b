"""What the soaks on a real X server share: the program's process under the sanitizers with its
log, the window manager's ping that tells a hung window, the windows on the screen and their
kinds, Qt's file dialogs answered from the keyboard, other programs' selections."""

import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # run from the source tree, which stays clean
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
try:
    import Xlib  # noqa: F401
except ImportError:
    # Debian's python3-xlib, when python3 on the PATH is not Debian's own.
    sys.path.append("/usr/lib/python3/dist-packages")
from Xlib import X, Xatom, display as xdisplay, error as xerror, protocol  # noqa: E402

from xgame import Failure, XSession, poll  # noqa: E402,F401

HANG_SECONDS = 5
REPORT = re.compile(rb"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")


class Finding(Exception):
    pass


def tell_finding(name, seed, finding, soak):
    """Prints a finding with the events of the session that led there."""
    print(f"{name} FINDING (seed {seed}): {finding}")
    print(f"after {soak.actions} actions in {soak.sessions} sessions; the events of this "
          f"session, in order:")
    for event in soak.events:
        print(f"  {event}")


def tell_replay(seed):
    print(f"replay: the same seed: --seed {seed} (timing may differ)")


def tell_boxes(boxes):
    """Prints each box text the run met, with how often."""
    for text, count in sorted(boxes.items()):
        print(f"  box {count}x: {text!r}")


def sanitizer_env(lsan_supp):
    """The sanitizers' options for a program under a soak: reports into its log, leaks too."""
    return {"ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0",
            "UBSAN_OPTIONS": "print_stacktrace=1",
            "LSAN_OPTIONS": f"suppressions={lsan_supp}:print_suppressions=0"}


class Program:
    """A program of the soak on the session's screen, its output in a log of its own."""

    def __init__(self, session, argv, cwd, log_path, what):
        self.log_path, self.what = log_path, what
        self.process = session.start(argv, cwd=cwd, log_path=log_path)

    def ended(self):
        return self.process.poll() is not None

    def expect_no_report(self):
        """A sanitizer report in the log is a finding, whole once the program has ended."""
        with open(self.log_path, "rb") as log:
            text = log.read()
        found = REPORT.search(text)
        if not found:
            return
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            pass
        with open(self.log_path, "rb") as log:
            text = log.read()
        report = text[found.start():].decode(errors="replace")
        raise Finding(f"a sanitizer report (whole in {self.log_path}):\n{report[:8000]}")

    def log_tail(self, size=4000):
        with open(self.log_path, "rb") as log:
            return log.read()[-size:].decode(errors="replace")


class Pinger:
    """Asks a window the window manager's ping: Qt answers it from its event loop, so no answer
    means the program's thread no longer handles events. It also lists the windows on the
    screen, straight from the X server."""

    def __init__(self, display_name):
        self.d = xdisplay.Display(display_name)
        self.d.set_error_handler(lambda *error: None)  # a window may go before it is asked
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.protocols = self.d.intern_atom("WM_PROTOCOLS")
        self.ping = self.d.intern_atom("_NET_WM_PING")
        self.delete = self.d.intern_atom("WM_DELETE_WINDOW")
        self.net_name = self.d.intern_atom("_NET_WM_NAME")
        self.utf8 = self.d.intern_atom("UTF8_STRING")
        self.window_type = self.d.intern_atom("_NET_WM_WINDOW_TYPE")
        self.pid = self.d.intern_atom("_NET_WM_PID")
        self.kinds = {self.d.intern_atom(f"_NET_WM_WINDOW_TYPE_{k.upper()}"): k
                      for k in ("normal", "dialog", "utility", "toolbar", "tooltip")}
        self.stamp = 1

    def close(self):
        self.d.close()

    def answers(self, window, timeout):
        self.stamp += 1
        target = self.d.create_resource_object("window", window)
        event = protocol.event.ClientMessage(
            window=target, client_type=self.protocols,
            data=(32, [self.ping, self.stamp, window, 0, 0]))
        target.send_event(event, event_mask=0)
        self.d.flush()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.d.pending_events():
                reply = self.d.next_event()
                if (reply.type == X.ClientMessage and reply.client_type == self.protocols
                        and reply.data[1][1] == self.stamp):
                    return True
            time.sleep(0.02)
        return False

    def ask_to_close(self, window):
        """What a window manager's close button sends."""
        target = self.d.create_resource_object("window", window)
        target.send_event(protocol.event.ClientMessage(
            window=target, client_type=self.protocols,
            data=(32, [self.delete, X.CurrentTime, 0, 0, 0])), event_mask=0)
        self.d.flush()

    def windows(self):
        """The mapped top-level windows, bottom first, each as a Window."""
        found = []
        try:
            children = self.root.query_tree().children
        except xerror.XError:
            return found
        for w in children:
            try:
                attributes = w.get_attributes()
                if attributes.map_state != X.IsViewable:
                    continue
                geometry = w.get_geometry()
                name = w.get_full_property(self.net_name, self.utf8)
                title = (name.value.decode(errors="replace") if name
                         else (w.get_wm_name() or ""))
                kind = w.get_full_property(self.window_type, Xatom.ATOM)
                pid = w.get_full_property(self.pid, Xatom.CARDINAL)
            except (xerror.XError, AttributeError):
                continue  # gone meanwhile
            kinds = [self.kinds.get(atom) for atom in (kind.value if kind else [])]
            found.append(Window(w.id, title, bool(attributes.override_redirect),
                                next((k for k in kinds if k), None),
                                pid.value[0] if pid else None,
                                (geometry.x, geometry.y, geometry.width, geometry.height)))
        return found


class Window:
    """A top-level window: popup for menus, tooltips and completers (override-redirect); kind
    the window type its program gave it (normal, dialog, utility ...)."""

    def __init__(self, id, title, popup, kind, pid, rect):
        self.id, self.title, self.popup, self.kind, self.pid = id, title, popup, kind, pid
        self.rect = rect

    def __repr__(self):
        return f"{self.title!r}{' (popup)' if self.popup else ''}"


def xdo(s, *argv):
    """xdotool, whose failures (a window gone meanwhile) are the random user's own business."""
    s._run("xdotool", *map(str, argv), check=False)


def enter_file_name(s, pinger, window, name):
    """Types a name into the file name field at the foot of Qt's dialog, whatever has the focus
    now; False when the dialog went meanwhile."""
    s.focus(window)
    # A popup of the dialog (a combo box's list, the completer) holds the keyboard.
    for _ in range(3):
        if not any(w.popup for w in pinger.windows()):
            break
        xdo(s, "key", "Escape")
        time.sleep(0.1)
    try:
        gx, gy, gw, gh = s.geometry(window)
    except Failure:
        return False
    xdo(s, "mousemove", gx + gw // 2, gy + gh - 54, "click", 1)
    xdo(s, "key", "ctrl+a")
    xdo(s, "type", "--delay", 5, name)
    return True


def close_dialog(s, window, key, what, still_running):
    """Presses key until the dialog closes: Return takes the completer's proposal while its
    popup is up, then accepts. A dialog that stays is a finding."""
    try:
        s.focus(window)
    except Failure:
        return  # closed meanwhile
    for _ in range(4):
        xdo(s, "key", key)
        try:
            poll(lambda: window not in s.windows(""), 2, f"the dialog {what!r} to close")
            return
        except Failure:
            still_running()
    raise Finding(f"the dialog {what!r} does not close")


class Selections:
    """Another program that owns the X selection now and then, as the random user's other
    programs do."""

    def __init__(self, picture):
        self.picture, self.owner = picture, None

    def change(self, s, rng):
        """Lets the last selection go and maybe takes a new one; what it holds, in words."""
        self.release()
        what = rng.choice(["nothing", "text", "huge text", "picture"])
        if what == "nothing":
            return what
        argv = ["xclip", "-quiet", "-selection", rng.choice(["primary", "clipboard"])]
        if what == "picture":
            argv += ["-t", "image/png", "-i", self.picture]
        self.owner = subprocess.Popen(argv, env=s.env, stdin=subprocess.PIPE,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if what != "picture":
            text = "выделение " * (200000 if what == "huge text" else 3)
            self.owner.stdin.write(text.encode())
        self.owner.stdin.close()
        return what

    def release(self):
        if self.owner:
            self.owner.terminate()
            self.owner.wait()
            self.owner = None
