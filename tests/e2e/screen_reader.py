#!/usr/bin/env python3
"""Both programs under Xvfb on a real AT-SPI bus, as a screen reader reads them: every control
that is shown or takes the focus has a name; after the arrow keys the map's focused cell is the
cursor's, named by what is on it; after an action the game's message is what the reader gets
from the focused information text. Run inside dbus-run-session, which gives the test a session
bus of its own; the AT-SPI bus is started on it and ends with it."""

import argparse
import os
import sys
import time

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from xgame import Failure, XSession, poll, skip

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    skip("python3-pyatspi is not installed (scripts/setup-deps installs it)")

SMOKED = ("Куря ганджу, иммунитет вашего организма растет - Здоровье +5.И учителя уважают ваш "
          "выбор Авторитет +1")
ACCOSTED = "Пацан есть рубль ? А два ? А телефон позвонить ? За пиздеж в рот берешь ?"
CANNABIS_AT = (2, 1)  # on the yard, reached from the start (0, 0) along row 0, then down
# Roles that only space or frame others and say nothing themselves.
SILENT_ROLES = {"filler", "separator", "redundant object"}


class Heard:
    """What the reader is told: each focus change and text change, with its source's name."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:focused",
                                               "object:text-changed:insert")

    def on_event(self, event):
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return
        try:
            name = event.source.name
            text = event.source.queryText().getText(0, -1) if event.type.startswith(
                "object:text-changed") else None
        except Exception:
            return
        self.events.append((event.type, name, text))

    def pump(self, seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def wait(self, what, check, timeout=10):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.pump(0.1)
            for event in self.events:
                if check(*event):
                    return event
        raise Failure(f"the reader was not told {what}; it heard {self.events[-12:]!r}")


def application(name_part, timeout=20):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and name_part in (app.name or ""):
                return app
        return None
    return poll(find, timeout, f"the application {name_part!r} on the AT-SPI bus")


def nameless(app):
    """Each control shown or focusable without a name, by role and path."""
    found = []

    def walk(node, path, depth):
        if node is None or depth > 40:
            return
        states = node.getState()
        role = node.getRoleName()
        shown = states.contains(pyatspi.STATE_SHOWING)
        focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        if (shown or focusable) and not (node.name or "").strip() and role not in SILENT_ROLES:
            found.append(f"{role} at {path}")
        if role == "table" and node.childCount > 50:
            children = range(3)  # the map's cells are alike: a few tell
        else:
            children = range(node.childCount)
        for i in children:
            walk(node.getChildAtIndex(i), f"{path}/{role}[{i}] {node.name!r}", depth + 1)

    walk(app, "", 0)
    return found


def find(node, name, depth=0):
    """The first accessible of that name under node, the map's cells left out."""
    if node is None or depth > 40:
        return None
    if node.name == name:
        return node
    if node.getRoleName() == "table" and node.childCount > 50:
        return None
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), name, depth + 1)
        if found:
            return found
    return None


def check_map_table(app, rows, columns):
    view = find(app, "Карта")
    if view is None or view.getRoleName() != "table":
        raise Failure("the map is no table")
    table = view.queryTable()
    if (table.nRows, table.nColumns) != (rows, columns):
        raise Failure(f"the map's table is {table.nRows} x {table.nColumns}")
    first = table.getAccessibleAt(0, 0)
    if not first.name.startswith("x 0, y 0") and not first.name.startswith("Ты на x 0, y 0"):
        raise Failure(f"the map's first cell reads {first.name!r}")


def check_game(session, args, heard):
    game = session.start([args.game, os.path.join(args.maps, "yard-territory.txt"),
                          os.path.join(args.maps, "yard-heroes.txt")],
                         log_path=os.path.join(args.out, "screen-reader-game.log"))
    app = application("brakkenfold")
    window = poll(lambda: session.windows("Form1"), 20, "the game window")[0]
    session.focus(window)
    poll(lambda: any(c.name == "Brakkenfold" for c in app), 10, "the game's window by its name")
    heard.pump(1)
    missing = nameless(app)
    if missing:
        raise Failure(f"the game has controls without a name: {missing}")
    check_map_table(app, 20, 20)
    session.key("Right")
    heard.wait("the cursor's cell after Right",
               lambda kind, name, text: "focused" in kind and name.startswith("x 1, y 0: "))
    session.key("Left")
    heard.wait("the player's cell", lambda kind, name, text: "focused" in kind
               and name == "Ты на x 0, y 0: Земля")
    # Onto the cannabis with Return; its menu takes the focus; Return smokes.
    session.key(*["Right"] * CANNABIS_AT[0], *["Down"] * CANNABIS_AT[1], "Return")
    heard.wait("the cannabis menu", lambda kind, name, text: "focused" in kind
               and name == "Действия с предметом")
    session.key("Home", "Return")
    heard.wait("the information panel's message",
               lambda kind, name, text: name == "Сообщение игры" and text in (SMOKED, ACCOSTED))
    heard.wait("the focus on the message",
               lambda kind, name, text: "focused" in kind and name == "Сообщение игры")
    # Escape closes the message, Escape opens "Меню", Ctrl+Q is its "Выход".
    session.key("Escape", "Escape", "ctrl+q")
    poll(lambda: game.poll() is not None, 20, "the game to quit")
    if game.returncode != 0:
        raise Failure(f"the game quit with exit code {game.returncode}")


def check_editor(session, args, heard):
    editor = session.start([args.editor, os.path.join(args.maps, "yard-territory.txt"),
                            os.path.join(args.maps, "yard-heroes.txt")],
                           log_path=os.path.join(args.out, "screen-reader-editor.log"))
    app = application("editor")
    window = poll(lambda: session.windows("Редактор карт"), 20, "the editor's window")[0]
    session.focus(window)
    heard.pump(2)
    missing = nameless(app)
    if missing:
        raise Failure(f"the editor has controls without a name: {missing}")
    heard.events.clear()
    session.key("Right", "Down")
    heard.wait("the editor's cursor cell",
               lambda kind, name, text: "focused" in kind and name.startswith("x 1, y 1: "))
    session.key("ctrl+q")
    poll(lambda: editor.poll() is not None, 20, "the editor to quit")
    if editor.returncode != 0:
        raise Failure(f"the editor quit with exit code {editor.returncode}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("game", "editor", "maps", "out"):
        parser.add_argument(f"--{name}", required=True)
    args = parser.parse_args()
    for name in ("game", "editor", "maps", "out"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    os.makedirs(args.out, exist_ok=True)
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        skip("no session bus: run inside dbus-run-session")
    if not any(os.path.exists(os.path.join(d, "at-spi-bus-launcher"))
               for d in ("/usr/libexec", "/usr/lib/at-spi2-core")):
        skip("at-spi2-core is not installed (scripts/setup-deps installs it)")
    with XSession() as session:
        session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        session.env["QT_ACCESSIBILITY"] = "1"
        heard = Heard()
        try:
            check_game(session, args, heard)
            check_editor(session, args, heard)
        except Failure as failure:
            session.save_shot(os.path.join(args.out, "screen-reader-failure.png"))
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    print("screen reader: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
