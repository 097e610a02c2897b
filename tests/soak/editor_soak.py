#!/usr/bin/env python3
"""The editor soak: a seeded random world maker in the real map editor (the sanitizer build)
under an Xvfb of its own with real X events for a set time: every tool and key, strokes that
leave the map, the docks and their title bars, the menus, the file dialogs and boxes answered,
the editor quit and started again. Every save is checked: the checker loads the saved pair as
the game does and its write-back must be the saved bytes; now and then a saved pair is opened
again and saved under new names, which must give the same bytes. Now and then the editor is
killed (SIGKILL) while it saves under new names, started again on that pair, and the folder
looked at: both files there and checked, or neither, and nothing of the save left; it is also
killed between two actions, and the next start's offer of its unsaved changes answered. Now and
then another program changes the open world's territory (the editor reloads it or asks). A
crash, a sanitizer report, a window that stops answering for 5 s or a save that fails a check is
a finding: it prints the seed and the events that led there, and the run fails. Everything it
writes stays in a temporary folder of its own, kept only for a finding."""

import argparse
import os
import random
import re
import shutil
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # run from the source tree, which stays clean
from editor_layout import Rect, find_layout  # noqa: E402
from editor_saves import Worlds, title_pair  # noqa: E402
from editor_user import EditorUser  # noqa: E402
from xsoak import (HANG_SECONDS, Failure, Finding, Pinger, Program, Selections, XSession,
                   close_dialog, enter_file_name, poll, sanitizer_env, tell_boxes, tell_finding,
                   tell_replay, xdo)  # noqa: E402
from xgame import SCREEN_HEIGHT, SCREEN_WIDTH  # noqa: E402 (xsoak finds it)

OPEN_TITLES = ("Открыть карту территории", "Открыть карту героев")
SAVE_TITLES = ("Сохранить карту территории", "Сохранить карту героев")
GO_TO_TITLE = "Перейти к клетке"
EXPORT_TITLE, ZOOM_TITLE = "Экспорт изображения", "Масштаб изображения"
ZOOM_TEXTS = ["25", "33", "50", "100"]  # a picture of the whole map that a moment makes
ANSWERS = {"save": ["Return"], "discard": ["Tab", "space"], "cancel": ["Escape"]}
CELL_TEXTS = ["0", "5", "50", "99", "100", "-1", "abc", "", "12"]
LAYOUT_EVERY = 8  # actions between two looks at where the window's parts are
REOPEN_EVERY = (40, 120)  # actions between two pairs opened again and compared


class EditorLeft(Exception):
    """The editor ended cleanly: the random user quit it."""


class EditorKilled(Exception):
    """The soak killed the editor while it saved."""


KILL_SHARE = 0.2  # of the saves whose heroes dialog is answered: the editor is killed meanwhile
KILL_WITHIN = 0.25  # seconds after the heroes dialog's Return


class EditorSoak:
    def __init__(self, args, seed, work):
        self.args, self.seed, self.rng = args, seed, random.Random(seed)
        self.work = work
        self.logs = os.path.join(work, "logs")
        os.makedirs(self.logs)
        self.env = sanitizer_env(args.lsan_supp)
        # Where a save in place keeps its copies and journal: the soak's own folder.
        self.state = os.path.join(work, "state")
        self.env["XDG_STATE_HOME"] = self.state
        self.killer, self.killed, self.kills = None, False, 0
        self.killing = None  # the pair the editor was saving when it was killed
        self.worlds = Worlds(work, args.maps, args.checker, dict(os.environ, **self.env))
        self.selections = Selections(self.worlds.picture)
        self.events, self.sessions, self.actions = [], 0, 0
        self.all_events = []  # of every session: the settings carry recent worlds and docks
        self.boxes = {}
        self.program = None
        self.started = time.monotonic()
        self.plan = {}  # how the macro under way wants the next dialogs answered
        self.typed_pairs = []  # the pairs typed into save dialogs during the step
        self.typed = None  # the pair whose territory name a save dialog took last
        self.opening = None  # the pair whose territory an open dialog took last
        self.before = None  # the document's pair when the step began

    # --- the editor's process -------------------------------------------------------------

    def note(self, text):
        self.events.append(text)
        self.all_events.append(text)
        self.actions += 1
        if self.args.verbose:
            print(f"{time.monotonic() - self.started:7.2f} {text}", flush=True)

    def start_editor(self, s, pair=None):
        self.sessions += 1
        self.killed = False
        argv = [self.args.editor]
        opened = ""
        if pair:
            argv += [self.worlds.path(pair[0]), self.worlds.path(pair[1])]
            opened = f" with {pair[0]} {pair[1]}"
        elif self.rng.random() < 0.6:
            pair = self.rng.choice(self.worlds.pairs)
            argv += [self.worlds.path(pair[0]), self.worlds.path(pair[1])]
            opened = f" with {pair[0]} {pair[1]}"
        self.events = []
        self.note(f"session {self.sessions}: start the editor{opened}")
        s.env.update(self.env)
        self.program = Program(s, argv, self.work,
                               os.path.join(self.logs, f"editor-{self.sessions}.log"),
                               "the editor")
        main = poll(lambda: self.expect_running() or self.main_window(), 60,
                    "the editor's window")
        self.window = main.id
        self.layout = None
        self.answer_windows(s, quiet_for=1.0)

    def main_window(self):
        pid = self.program.process.pid
        return next((w for w in self.pinger.windows() if w.pid == pid and w.kind == "normal"
                     and not w.popup and "Редактор карт" in w.title), None)

    def expect_running(self):
        self.program.expect_no_report()
        if self.program.ended():
            code = self.program.process.returncode
            if self.killed:
                raise EditorKilled()
            if code == 0:
                raise EditorLeft()
            raise Finding(f"the editor ended with exit code {code}; its log ends:\n"
                          f"{self.program.log_tail()}")

    def title(self):
        w = next((w for w in self.pinger.windows() if w.id == self.window), None)
        return w.title if w else ""

    def document_pair(self):
        """(territory, heroes, changed) as the title names them, or None."""
        return title_pair(self.title())

    # --- windows besides the main one -----------------------------------------------------

    def other_windows(self):
        return [w for w in self.pinger.windows() if w.id != self.window]

    def answer_windows(self, s, quiet_for=0.15):
        """Answers every box and dialog until none comes for quiet_for seconds. Floating docks
        and toolbars are the editor's own, tooltips go by themselves; a window of another
        program is asked to close."""
        calm_since, answered = time.monotonic(), 0
        while True:
            self.expect_running()
            pid = self.program.process.pid
            waiting = [w for w in self.other_windows() if w.kind != "tooltip" and (
                w.popup or w.pid != pid or w.kind not in ("utility", "toolbar"))]
            if not waiting:
                if time.monotonic() - calm_since >= quiet_for:
                    return
                time.sleep(0.05)
                continue
            answered += 1
            if answered > 40:
                raise Finding(f"windows keep coming: {waiting}")
            dialogs = [w for w in waiting if not w.popup and w.pid == pid]
            strangers = [w for w in waiting if not w.popup and w.pid != pid]
            if strangers:
                self.note(f"another program's window {strangers[-1]!r}: asked to close")
                self.pinger.ask_to_close(strangers[-1].id)
            elif dialogs:
                self.answer_dialog(s, dialogs[-1])
            else:
                self.answer_popup(s, waiting[-1])
            time.sleep(0.05)
            calm_since = time.monotonic()

    def answer_popup(self, s, window):
        """A menu or a completer: sometimes one of its entries is taken."""
        gx, gy, gw, gh = window.rect
        if self.rng.random() < 0.4 and gw > 1 and gh > 1:
            x, y = gx + self.rng.randrange(gw), gy + self.rng.randrange(gh)
            self.note(f"click 1 at {x},{y} in the popup {window!r}")
            xdo(s, "mousemove", x, y, "click", 1)
        else:
            self.note(f"Escape on the popup {window!r}")
            xdo(s, "key", "Escape")

    def answer_dialog(self, s, window):
        title = window.title
        if title.startswith(SAVE_TITLES + OPEN_TITLES + (EXPORT_TITLE,)):
            return self.answer_file_dialog(s, window)
        if title.startswith(GO_TO_TITLE):
            return self.answer_form(s, window, [self.rng.choice(CELL_TEXTS) for _ in "xy"])
        if title.startswith(ZOOM_TITLE):
            return self.answer_form(s, window, [self.rng.choice(ZOOM_TEXTS)])
        # A message box, the question before changes are lost, or a dialog this soak does not
        # know yet. Qt's boxes on X copy no text, so the answer is one of the keys that pick
        # each button of the question (Save is the default, Escape is Cancel); a box with one
        # button takes any of them.
        # Its size tells one box from another.
        box = f"{title} {window.rect[2]}x{window.rect[3]}"
        self.boxes[box] = self.boxes.get(box, 0) + 1
        choice = self.plan.get("question") or self.rng.choices(
            ["save", "discard", "cancel"], [40, 40, 20])[0]
        self.note(f"box {box}: {choice} ({' '.join(ANSWERS[choice])})")
        if self.focus(s, window.id):
            xdo(s, "key", "--delay", 40, *ANSWERS[choice])

    def answer_file_dialog(self, s, window):
        title = window.title
        if self.rng.random() < 0.05 and not self.plan:
            self.note(f"dialog {title!r}: cancelled")
            return close_dialog(s, window.id, "Escape", title, self.expect_running)
        if title.startswith(EXPORT_TITLE):
            name = self.worlds.new_picture()
        elif title.startswith(SAVE_TITLES[0]):
            self.typed = self.plan.get("save as") or self.worlds.new_pair()
            name = self.typed[0]
        elif title.startswith(SAVE_TITLES[1]):
            pair = self.typed or self.worlds.new_pair()
            self.typed_pairs.append(pair)
            name = pair[1]
        else:
            which = 0 if title.startswith(OPEN_TITLES[0]) else 1
            name = self.open_choice(which)
        self.note(f"dialog {title!r}: {name}")
        if enter_file_name(s, self.pinger, window.id, self.worlds.path(name)):
            if (title.startswith(SAVE_TITLES[1]) and not self.plan
                    and self.rng.random() < KILL_SHARE):
                delay = self.rng.uniform(0, KILL_WITHIN)
                self.note(f"the editor is killed {delay:.3f} s after this dialog's Return")
                self.killing = pair
                self.killer = threading.Timer(delay, self.kill_editor)
                self.killer.start()
            close_dialog(s, window.id, "Return", title, self.expect_running)

    def kill_editor(self):
        if not self.program.ended():
            self.killed = True
            self.program.process.kill()

    def after_kill(self, s):
        """The editor started again on the pair it was killed saving: both files there and
        checked, or neither, and nothing of the save left beside them."""
        if self.killer:
            self.killer.join()
            self.killer = None
        self.kills += 1
        self.program.process.wait()
        pair = self.killing
        self.note(f"killed while saving {pair[0]} {pair[1]}; start again on them")
        self.typed_pairs = []
        self.start_editor(s, pair)
        there = [os.path.exists(self.worlds.path(name)) for name in pair]
        if any(there) and not all(there):
            raise Finding(f"a killed save left only one file of {pair}")
        self.worlds.check_no_temps()
        recovery = os.path.join(self.state, "brakkenfold", "recovery")
        if os.path.isdir(recovery) and os.listdir(recovery):
            raise Finding(f"a killed save left {os.listdir(recovery)} in the recovery folder")
        self.worlds.changed()
        if all(there):
            self.worlds.check_pair(pair)
            self.note("the killed save's files are both there and checked")
        else:
            self.note("the killed save left nothing")

    def open_choice(self, which):
        """Mostly a checked pair's file; now and then one that is no map of that kind."""
        if "open" in self.plan:
            return self.plan["open"][which]
        if which == 1 and self.opening:
            pair, self.opening = self.opening, None
            return pair[1]
        r = self.rng
        pair = r.choice(self.worlds.pairs)
        odd = [os.path.basename(p) for p in self.worlds.no_maps] + [pair[1 - which]]
        name = r.choice(odd) if r.random() < 0.25 else pair[which]
        self.opening = pair if which == 0 and name == pair[0] else None  # its heroes next
        return name

    def answer_form(self, s, window, texts):
        """Types each text into a field of the dialog, Tab between, then accepts or cancels;
        a dialog that will not accept (its OK greyed) is cancelled."""
        key = self.rng.choices(["Return", "Escape"], [80, 20])[0]
        self.note(f"dialog {window.title!r}: {texts}, {key}")
        if not self.focus(s, window.id):
            return
        for i, text in enumerate(texts):
            if i:
                xdo(s, "key", "Tab")
            xdo(s, "key", "ctrl+a")
            if text:
                xdo(s, "type", "--delay", 10, text)
        xdo(s, "key", key)
        try:
            poll(lambda: window.id not in s.windows(""), 2, f"the dialog {window.title!r}")
        except Failure:
            self.note(f"dialog {window.title!r} stays: Escape")
            close_dialog(s, window.id, "Escape", window.title, self.expect_running)

    # --- saves ----------------------------------------------------------------------------

    def settle(self):
        """Waits for the editor to handle events again: a save or an export runs on once its
        dialog has closed, and its files are whole only after that."""
        if not self.pinger.answers(self.window, HANG_SECONDS):
            self.expect_running()
            raise Finding(f"the window has not answered for {HANG_SECONDS} s")

    def check_saves(self):
        """Checks whatever the step wrote, with the names the document had or was given."""
        if not self.program.ended():
            self.settle()
        changed = self.worlds.changed()
        after = self.document_pair()
        candidates = [p[:2] for p in (self.before, after) if p] + self.typed_pairs
        self.typed_pairs = []
        if changed:
            for pair in self.worlds.check_written(changed, candidates):
                self.note(f"saved pair {pair[0]} {pair[1]}: the checker gives its bytes back")

    def reopen_and_compare(self, s):
        """Opens a checked pair and saves it under new names at once: the same bytes."""
        source = self.rng.choice(self.worlds.pairs)
        self.note(f"open {source[0]} {source[1]} again and save it as a new pair")
        self.plan = {"question": "discard", "open": source}
        self.focus_main(s)
        xdo(s, "key", "ctrl+o")
        self.answer_windows(s, quiet_for=1.0)
        self.check_saves()
        opened = self.document_pair()
        if opened != (source[0], source[1], False):
            self.plan = {}
            self.note(f"the open did not take (the title names {opened})")
            return
        copy = self.worlds.new_pair()
        self.plan = {"save as": copy}
        self.focus_main(s)
        xdo(s, "key", "ctrl+shift+s")
        self.answer_windows(s, quiet_for=1.0)
        self.plan = {}
        self.settle()
        changed = self.worlds.changed()
        if set(copy) <= changed:
            self.worlds.check_written(changed, [copy])
            self.worlds.expect_reloaded(source, copy)
            self.note(f"{copy[0]} {copy[1]} hold the same bytes")
        else:
            self.note(f"the copy was not saved; the title names {self.document_pair()}")

    # --- another program and a crash --------------------------------------------------------

    def change_outside(self):
        """Another program saves the open world's territory with one cell of cannabis, blood,
        poop, wall or shop turned into another of them: no character stands there, so the pair
        stays one the game loads whole."""
        pair = self.document_pair()
        if not pair:
            return
        self.check_saves()  # what the editor wrote so far is its own
        path = self.worlds.path(pair[0])
        with open(path, "rb") as f:
            data = bytearray(f.read())
        places = [m.start() for m in re.finditer(rb"[12345]", bytes(data))]
        if not places:
            return
        at = self.rng.choice(places)
        data[at] = self.rng.choice([c for c in b"12345" if c != data[at]])
        self.note(f"another program changes byte {at} of {pair[0]}")
        with open(path, "wb") as f:
            f.write(data)
        self.worlds.changed()  # not the editor's save

    def kill_and_restart(self, s):
        """A crash between two actions (each step waits for a save to end): the next start
        offers what the editor had not saved."""
        self.note("the editor is killed between two actions")
        self.program.process.kill()
        self.program.process.wait(timeout=20)
        self.worlds.check_no_temps()
        self.start_editor(s)

    # --- the run --------------------------------------------------------------------------

    def focus(self, s, window):
        """Gives the window the keyboard; False when it has gone meanwhile."""
        try:
            s.focus(window)
            return True
        except Failure:
            self.expect_running()
            return False

    def focus_main(self, s):
        self.focus(s, self.window)

    def look(self, s):
        """Where the window's parts are now."""
        main = next((w for w in self.pinger.windows() if w.id == self.window), None)
        if main is None:
            return
        pid = self.program.process.pid
        floating = [(w.title, Rect(*w.rect)) for w in self.other_windows()
                    if w.pid == pid and w.kind == "utility"]
        self.layout = find_layout(s.shot(), Rect(*main.rect), floating)
        self.user.layout = self.layout

    def step(self, s):
        self.answer_windows(s, quiet_for=0)
        self.settle()
        if self.layout is None or self.rng.randrange(LAYOUT_EVERY) == 0:
            self.look(s)
        self.before = self.document_pair()
        self.to_reopen -= 1
        if self.to_reopen <= 0:
            self.reopen_and_compare(s)
            self.to_reopen = self.rng.randint(*REOPEN_EVERY)
            return
        self.focus_main(s)
        r = self.rng.random()
        if r < 0.004:
            self.note("key ctrl+q (quit)")
            xdo(s, "key", "ctrl+q")
        elif r < 0.01:
            self.kill_and_restart(s)
            return
        elif r < 0.015:
            self.change_outside()
            self.answer_windows(s, quiet_for=1.0)
            return
        elif r < 0.023 and len(self.worlds.pairs) > 1:
            self.user.recent(self.rng.randrange(min(len(self.worlds.pairs), 4)))
        elif r < 0.026:
            self.note(f"the X selection holds {self.selections.change(s, self.rng)}")
        else:
            self.user.act()
        time.sleep(self.rng.choice([0, 0.02, 0.1]))
        self.answer_windows(s)
        self.check_saves()

    def play(self, s, seconds):
        end = time.monotonic() + seconds
        self.to_reopen = self.rng.randint(*REOPEN_EVERY) // 2
        self.start_editor(s)
        while time.monotonic() < end:
            try:
                self.step(s)
            except EditorLeft:
                self.check_saves()  # what its question before quitting saved
                self.worlds.check_no_temps()
                self.start_editor(s)
            except EditorKilled:
                self.after_kill(s)
        self.quit(s)

    def quit(self, s):
        """Quits as a world maker does, so that the sanitizers look for leaks at the exit."""
        self.note("key ctrl+q (the end of the run)")
        self.plan = {"question": "discard"}
        self.focus_main(s)
        xdo(s, "key", "ctrl+q")
        try:
            poll(lambda: self.answer_windows(s, quiet_for=0) or self.program.ended(), 120,
                 "the editor to quit")
            self.expect_running()
        except EditorLeft:
            pass
        self.worlds.check_no_temps()

    def run(self, seconds):
        with XSession() as s:
            self.pinger = Pinger(s.display)
            self.user = EditorUser(s, self.rng, self.note)
            self.user.screen = Rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)
            try:
                self.play(s, seconds)
            except Finding:
                if self.program and not self.program.ended():
                    self.note(f"the finding came with the title {self.title()!r}")
                    s.save_shot(os.path.join(self.work, "finding.png"))
                raise
            finally:
                self.pinger.close()
                self.selections.release()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--editor", required=True, help="the sanitizer build's brakkenfold-editor")
    parser.add_argument("--checker", required=True, help="brakkenfold-mapcheck, to check saves")
    parser.add_argument("--maps", required=True, help="the folder of the sample worlds")
    parser.add_argument("--lsan-supp", required=True, help="LeakSanitizer's suppressions")
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--verbose", action="store_true", help="print each event as it goes")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
    for name in ("editor", "checker", "maps", "lsan_supp"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    work = tempfile.mkdtemp(prefix="bf-editor-soak-")
    soak = EditorSoak(args, seed, work)
    started = time.monotonic()
    try:
        soak.run(args.seconds)
    except (Finding, Failure) as finding:
        tell_finding("EDITOR SOAK", seed, finding, soak)
        with open(os.path.join(work, "events.txt"), "w") as f:
            f.write(f"finding (seed {seed}): {finding}\n")
            f.writelines(f"{event}\n" for event in soak.all_events)
        print(f"the editor's logs, the saves, a screenshot and the events of every session "
              f"(events.txt) are kept in {work}")
        tell_replay(seed)
        return 1
    w = soak.worlds
    print(f"editor soak: seed {seed}, {time.monotonic() - started:.0f} s, {soak.actions} "
          f"actions, {soak.sessions} sessions, {w.saves_checked} saves checked, "
          f"{w.reloads_equal} reopened and saved equal, {soak.kills} killed while saving, "
          f"no finding")
    tell_boxes(soak.boxes)
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
