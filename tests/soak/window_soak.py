#!/usr/bin/env python3
"""The window soak: a seeded random user plays the real game (the sanitizer build) under an Xvfb
of its own with real X events for a set time, answering every box and saving and reloading the
world now and then through the game's file dialogs. Now and then the game is killed (SIGKILL)
while it saves, started again on the pair it was saving, and the folder looked at: the pair and
its side file all there and reloading, or none of them, and nothing of the save left beside them
or in the recovery folder. A cancelled save dialog must write nothing. A crash, a sanitizer
report, a window that stops answering for 5 s, a save that does not reload or a folder that
breaks those rules is a finding: it prints the seed and the events that led there, and the run
fails."""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

from xsoak import (HANG_SECONDS, Failure, Finding, Pinger, Program, Selections, XSession,
                   close_dialog, enter_file_name, poll, sanitizer_env, tell_boxes, tell_finding,
                   tell_replay, xdo)

# The window's controls, from its top-left corner: (left, top, width, height). The side panel
# keeps to the window's right edge: its controls' left is counted from there (negative).
MAP = (0, 0, 600, 600)
SIDE = (-185, 0, 185, 553)
MINIMAP = (-177, 344, 100, 100)
LISTS = (-177, 456, 169, 97)
MENU_BUTTON = (-177, 8, 169, 17)  # "Меню"
GAME_MENU = (270, 150, 241, 225)
LOAD_BUTTON = (278, 158, 225, 25)
SAVE_BUTTON = (278, 190, 225, 25)
EXIT_BUTTON = (278, 286, 225, 25)  # "Выход" ends the game: the random user leaves it alone
BUY_PANEL = (216, 152, 313, 177)
PRICES = (224, 160, 297, 57)
GOODS = (224, 224, 297, 65)
SHOP = (0, 120, 561, 241)
TERRAIN_PANEL = (256, 200, 393, 337)
INFO_PANEL = (80, 304, 409, 217)
INFO_TEXT = (88, 312, 393, 170)
INFO_CLOSE = (240, 488, 79, 22)
HERO_PANEL = (168, 72, 393, 305)
TEAL, MONEY_GREEN, SKY_BLUE = (0, 128, 128), (192, 220, 192), (166, 202, 240)
# The panels that can lie over the game menu: a few pixels of their bare background (from the
# panel's corner), and their close buttons, topmost first.
PANELS = [("Info_Panel", INFO_PANEL, [(5, 200), (400, 5)], MONEY_GREEN, (240, 488, 79, 22)),
          ("Panel4", HERO_PANEL, [(300, 240), (385, 295)], TEAL, (304, 336, 121, 22)),
          ("Panel5", TERRAIN_PANEL, [(5, 330), (385, 5)], TEAL, (384, 504, 121, 22)),
          ("Magazin", SHOP, [(5, 5), (555, 235)], SKY_BLUE, (224, 328, 105, 22)),
          ("Buy_Panel", BUY_PANEL, [(150, 68), (290, 155)], None, (376, 296, 81, 22))]

TARGETS = [(MAP, 30), (SIDE, 6), (MINIMAP, 8), (LISTS, 12), (MENU_BUTTON, 2), (GAME_MENU, 6),
           (BUY_PANEL, 4), (PRICES, 4), (GOODS, 4), (SHOP, 3), (TERRAIN_PANEL, 3),
           (INFO_PANEL, 4), (INFO_TEXT, 6), (INFO_CLOSE, 3), (HERO_PANEL, 4)]
OPEN_TITLES = ("Открыть карту территории", "Открыть карту героев")
EDITOR_TITLE = "Редактор карт"  # the end of the map editor's window title
SAVE_TITLES = ("Сохранить карту территории", "Сохранить карту героев")
KEYS = ["Return", "Tab", "shift+Tab", "Up", "Down", "Left", "Right", "Home", "End", "Delete",
        "BackSpace", "space", "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z", "shift+Insert",
        "Page_Down", "Page_Up", "Escape"]
TEXTS = ["hello", "привет", "1234567890", "Зашмонать", "a b c", "\t", "!@#$%^&*()", "x" * 60]


class GameLeft(Exception):
    """The game ended cleanly: the random user found "Выход" with the keyboard."""


class GameKilled(Exception):
    """The soak killed the game while it saved."""


KILL_SHARE = 0.3  # of the saves whose heroes dialog is answered: the game is killed meanwhile
KILL_WITHIN = 0.25  # seconds after the heroes dialog's Return
# What a save of the game's leaves beside its files while it runs: temporaries, a second name
# of an old file, its journal; none may outlive the next start on those files.
SAVE_LEFTOVER = re.compile(r"^\..+\.brakkenfold-(?:new|old)-\w{6}$|^\.brakkenfold-journal-\w{6}$")


class WindowSoak:
    def __init__(self, args, seed):
        self.args, self.rng = args, random.Random(seed)
        self.seed = seed
        self.work = os.path.join(args.out, "window-soak")
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)
        for name in ("town-territory.txt", "town-heroes.txt"):
            shutil.copy(os.path.join(args.maps, name), self.work)
        self.picture = os.path.join(self.work, "selection.png")
        subprocess.run(["convert", "-size", "40x30", "xc:red", self.picture], check=True)
        self.events, self.sessions, self.actions, self.saves, self.reloads = [], 0, 0, 0, 0
        self.boxes = {}
        self.pair = (os.path.join(self.work, "town-territory.txt"),
                     os.path.join(self.work, "town-heroes.txt"))
        self.selections = Selections(self.picture)
        self.game = None
        self.serial = 0  # of the last pair of save dialogs
        # Where a save in place keeps its copies and journal: the soak's own folder.
        self.state = os.path.join(self.work, "state")
        self.killer, self.killed, self.kills = None, False, 0

    # --- the game's process ---------------------------------------------------------------

    def start_game(self, s, pair=()):
        self.sessions += 1
        self.events = [f"session {self.sessions}: start the game {' '.join(pair)}".rstrip()]
        s.env.update(sanitizer_env(self.args.lsan_supp))
        s.env["XDG_STATE_HOME"] = self.state
        self.killed = False
        self.program = Program(s, [self.args.game, *pair], self.work,
                               os.path.join(self.work, f"game-{self.sessions}.log"), "the game")
        self.game = self.program.process
        self.window = poll(lambda: self.expect_running() or s.windows("Form1"), 60,
                           "the game window")[0]
        x, y, self.width, _ = s.geometry(self.window)
        self.origin = x, y
        self.load(s)

    def expect_running(self):
        self.program.expect_no_report()
        if self.game.poll() is not None:
            if self.killed:
                raise GameKilled()
            if self.game.returncode == 0:
                raise GameLeft()
            raise Finding(f"the game ended with exit code {self.game.returncode}")

    # --- X events ---------------------------------------------------------------------------

    def note(self, text):
        self.events.append(text)
        self.actions += 1

    def placed(self, rect):
        left, top, width, height = rect
        return (left + self.width if left < 0 else left), top, width, height

    def at(self, rect):
        left, top, width, height = self.placed(rect)
        while True:
            x = self.origin[0] + left + self.rng.randrange(width)
            y = self.origin[1] + top + self.rng.randrange(height)
            el, et, ew, eh = EXIT_BUTTON
            if not (el <= x - self.origin[0] < el + ew and et <= y - self.origin[1] < et + eh):
                return x, y

    def random_action(self, s):
        rect = self.rng.choices([t for t, _ in TARGETS], [w for _, w in TARGETS])[0]
        x, y = self.at(rect)
        kind = self.rng.choices(
            ["click", "double", "drag", "wheel", "type", "key", "select"],
            [50, 14, 12, 6, 5, 8, 3])[0]
        if kind == "click":
            button = self.rng.choices([1, 3, 2], [60, 30, 10])[0]
            self.note(f"click {button} at {x},{y}")
            xdo(s, "mousemove", x, y, "click", button)
        elif kind == "double":
            button = self.rng.choices([1, 3, 2], [80, 12, 8])[0]
            self.note(f"double click {button} at {x},{y}")
            xdo(s, "mousemove", x, y, "click", "--repeat", 2, "--delay", 60, button)
        elif kind == "drag":
            button = self.rng.choice([1, 2, 3])
            path = [self.at(self.rng.choice([MINIMAP, MAP, SIDE, rect]))
                    for _ in range(self.rng.randint(1, 4))]
            self.note(f"drag {button} from {x},{y} through {path}")
            moves = []
            for px, py in path:
                moves += ["mousemove", px, py, "sleep", 0.05]
            xdo(s, "mousemove", x, y, "mousedown", button, *moves, "mouseup", button)
        elif kind == "wheel":
            button, turns = self.rng.choice([4, 5]), self.rng.randint(1, 5)
            self.note(f"wheel {'up' if button == 4 else 'down'} x{turns} at {x},{y}")
            xdo(s, "mousemove", x, y, "click", "--repeat", turns, button)
        elif kind == "type":
            text = self.rng.choice(TEXTS)
            self.note(f"type {text!r} at {x},{y}")
            xdo(s, "mousemove", x, y, "click", 1)
            xdo(s, "type", "--delay", 10, text)
        elif kind == "key":
            key = self.rng.choice(KEYS)
            self.note(f"key {key}")
            xdo(s, "key", key)
        else:
            self.select_elsewhere(s)

    def select_elsewhere(self, s):
        """Another program selects something, or lets its selection go."""
        self.note(f"the X selection holds {self.selections.change(s, self.rng)}")

    # --- boxes and dialogs ------------------------------------------------------------------

    def other_windows(self, s):
        """The game's windows besides its main one: (id, title, is a popup), oldest first."""
        return [(w.id, w.title, w.popup) for w in self.pinger.windows() if w.id != self.window]

    def answer_boxes(self, s, quiet_for=0.15):
        """Answers every box on the screen until none comes for quiet_for seconds; the titles
        of the file dialogs answered, in order."""
        answered = []
        calm_since = time.monotonic()
        for _ in range(40):
            self.expect_running()
            windows = self.other_windows(s)
            if not windows:
                if time.monotonic() - calm_since >= quiet_for:
                    return answered
                time.sleep(0.05)
                continue
            editors = [w for w in windows if w[1].endswith(EDITOR_TITLE) and not w[2]]
            if editors:
                self.close_editor(s, editors[-1][0])
                continue
            dialogs = [w for w in windows if w[1] in OPEN_TITLES + SAVE_TITLES and not w[2]]
            boxes = [w for w in windows if not w[2] and w not in dialogs]
            if dialogs:
                # A popup over a dialog is its file name completer: the dialog's answer ends it.
                window, title, _ = dialogs[-1]
                self.answer_file_dialog(s, window, title)
                answered.append(title)
            elif boxes:
                self.answer_message(s, boxes[-1][0], boxes[-1][1])
            else:
                # A popup: the memo's context menu, say; sometimes one of its entries is taken.
                window, title, _ = windows[-1]
                try:
                    gx, gy, gw, gh = s.geometry(window)
                except Failure:
                    continue  # closed meanwhile
                if self.rng.random() < 0.4:
                    x, y = gx + self.rng.randrange(max(gw, 1)), gy + self.rng.randrange(max(gh, 1))
                    self.note(f"click 1 at {x},{y} in the popup {title!r}")
                    xdo(s, "mousemove", x, y, "click", 1)
                else:
                    self.note(f"Escape on the popup {title!r}")
                    xdo(s, "key", "Escape")
            time.sleep(0.05)
            calm_since = time.monotonic()
        raise Finding(f"boxes keep coming: {self.other_windows(s)}")

    def close_editor(self, s, window):
        """"Редактор карт" started the map editor, a program of its own that the soak does not
        play: it is ended by its process."""
        pid = s.window_pid(window)
        self.note(f"the map editor started (process {pid}): ended")
        if pid:
            os.kill(pid, signal.SIGTERM)
        poll(lambda: window not in s.windows(""), 10, "the map editor to end")

    def answer_message(self, s, window, title):
        # Qt's boxes copy their text on Ctrl+C only on Windows: on X a box is known by its title.
        self.boxes[title] = self.boxes.get(title, 0) + 1
        self.note(f"box {title!r}: Return")
        s.focus(window)
        xdo(s, "key", "Return")
        self.last_box = title

    def answer_file_dialog(self, s, window, title):
        if title in SAVE_TITLES:
            # Every save pair has names of its own, so no dialog asks to replace a file.
            if title == SAVE_TITLES[0]:
                self.serial += 1
            which = "territory" if title == SAVE_TITLES[0] else "heroes"
            name = os.path.join(self.work, f"save-{self.serial}-{which}.txt")
        else:
            name = self.pair[0] if title == OPEN_TITLES[0] else self.pair[1]
        cancel = self.rng.random() < 0.05
        if cancel:
            self.note(f"dialog {title!r}: cancelled")
        else:
            self.note(f"dialog {title!r}: {name}")
            if not enter_file_name(s, self.pinger, window, name):
                return  # closed meanwhile
            if title == SAVE_TITLES[1] and self.rng.random() < KILL_SHARE:
                delay = self.rng.uniform(0, KILL_WITHIN)
                self.note(f"the game is killed {delay:.3f} s after this dialog's Return")
                self.killer = threading.Timer(delay, self.kill_game)
                self.killer.start()
        close_dialog(s, window, "Escape" if cancel else "Return", title, self.expect_running)

    def kill_game(self):
        if self.game.poll() is None:
            self.killed = True
            self.game.kill()

    def saved_files(self, serial):
        territory, heroes = (os.path.join(self.work, f"save-{serial}-{w}.txt")
                             for w in ("territory", "heroes"))
        return territory, heroes, heroes + ".player"

    def after_kill(self, s):
        """The game started again on the pair it was killed saving: the folder then holds all
        of that save or none of it, and nothing else of it."""
        self.kills += 1
        self.game.wait()
        files = self.saved_files(self.serial)
        self.note(f"killed while saving (exit code {self.game.returncode}); start again")
        self.start_game(s, files[:2])
        there = [os.path.exists(f) for f in files]
        if any(there) and not all(there):
            raise Finding(f"a killed save left only {[f for f, t in zip(files, there) if t]}")
        left = [n for n in os.listdir(self.work) if SAVE_LEFTOVER.match(n)]
        recovery = os.path.join(self.state, "brakkenfold", "recovery")
        if os.path.isdir(recovery):
            left += [os.path.join("state", n) for n in os.listdir(recovery)]
        if left:
            raise Finding(f"a killed save left {left} behind after the next start")
        if all(there):
            self.check_pair(files[:2])
            self.note("the killed save's files are all there and reload")
        else:
            self.note("the killed save left nothing")

    def check_pair(self, pair):
        check = subprocess.run([self.args.checker, "--check-save", *pair], capture_output=True,
                               text=True, timeout=120)
        if check.returncode != 0:
            raise Finding(f"the saved pair {pair} does not reload: {check.stdout}{check.stderr}")

    # --- saving and reloading ---------------------------------------------------------------

    def click(self, s, rect, what):
        rect = self.placed(rect)
        x, y = self.origin[0] + rect[0] + rect[2] // 2, self.origin[1] + rect[1] + rect[3] // 2
        self.note(f"click 1 at {x},{y} ({what})")
        xdo(s, "mousemove", x, y, "click", 1)

    def load(self, s):
        self.click(s, LOAD_BUTTON, "Загрузить карту")
        self.last_box = None
        answered = self.answer_boxes(s, quiet_for=1.0)
        if len(answered) == 2 and self.last_box is not None:
            raise Finding(f"loading {self.pair} failed: {self.last_box!r}")
        return len(answered) == 2

    def close_panels(self, s):
        """Closes the panels that would take the game menu's clicks."""
        for _ in range(8):
            shot = s.shot()
            bare = shot.px(self.origin[0] + self.width - 35, self.origin[1] + 400)
            for name, rect, points, colour, close in PANELS:
                if all(shot.px(self.origin[0] + rect[0] + x, self.origin[1] + rect[1] + y)
                       == (colour or bare) for x, y in points):
                    self.click(s, close, f"close {name}")
                    self.answer_boxes(s)
                    break
            else:
                return

    def save_and_reload(self, s):
        """Меню, Сохранить игру into a new pair, the pair checked, then Загрузить карту of it.
        A panel over the game menu can take the clicks: then this waits for another time."""
        self.close_panels(s)
        self.click(s, MENU_BUTTON, "Меню")
        self.answer_boxes(s)
        self.click(s, SAVE_BUTTON, "Сохранить игру")
        serial = self.serial
        try:
            answered = self.answer_boxes(s, quiet_for=1.0)
            if self.killer:
                self.killer.join()
                self.killer = None
                self.expect_running()
        except GameKilled:
            self.killer = None
            self.after_kill(s)
            return
        files = self.saved_files(self.serial)
        if answered != list(SAVE_TITLES):
            # A dialog cancelled (or none shown): nothing of this save may be written.
            written = [f for f in files if os.path.exists(f)] if self.serial != serial else []
            if written:
                raise Finding(f"a save with a cancelled dialog wrote {written}")
            return
        self.saves += 1
        pair = files[:2]
        if not all(os.path.exists(p) for p in pair):
            return
        self.check_pair(pair)
        self.pair = pair
        if self.load(s):
            self.reloads += 1

    # --- the run ----------------------------------------------------------------------------

    def run(self, seconds):
        with XSession() as s:
            self.pinger = Pinger(s.display)
            try:
                self.play(s, seconds)
            except Finding:
                if self.game and self.game.poll() is None:
                    s.save_shot(os.path.join(self.args.out, "window-soak-finding.png"))
                raise
            finally:
                self.pinger.close()
                self.selections.release()

    def play(self, s, seconds):
        self.start_game(s)
        end = time.monotonic() + seconds
        self.next_save = time.monotonic() + self.rng.uniform(20, 60)
        while time.monotonic() < end:
            try:
                self.step(s)
            except GameLeft:
                self.start_game(s)
            except GameKilled:
                self.after_kill(s)
        try:
            self.answer_boxes(s)
            self.expect_running()
        except GameLeft:
            pass

    def step(self, s):
        self.answer_boxes(s, quiet_for=0)
        if not self.pinger.answers(self.window, HANG_SECONDS):
            self.expect_running()
            raise Finding(f"the window has not answered for {HANG_SECONDS} s")
        if time.monotonic() >= self.next_save:
            self.save_and_reload(s)
            self.next_save = time.monotonic() + self.rng.uniform(20, 60)
            return
        s.focus(self.window)
        self.random_action(s)
        time.sleep(self.rng.choice([0, 0.02, 0.1]))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True, help="the sanitizer build's brakkenfold")
    parser.add_argument("--checker", required=True, help="brakkenfold-soak, to check each save")
    parser.add_argument("--maps", required=True, help="the folder of the sample worlds")
    parser.add_argument("--lsan-supp", required=True, help="LeakSanitizer's suppressions")
    parser.add_argument("--out", required=True, help="where the game's logs and saves go")
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
    for name in ("game", "checker", "maps", "lsan_supp", "out"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    soak = WindowSoak(args, seed)
    started = time.monotonic()
    try:
        soak.run(args.seconds)
    except (Finding, Failure) as finding:
        tell_finding("WINDOW SOAK", seed, finding, soak)
        tell_replay(seed)
        return 1
    print(f"window soak: seed {seed}, {time.monotonic() - started:.0f} s, {soak.actions} actions, "
          f"{soak.sessions} sessions, {soak.saves} saves checked, {soak.reloads} reloaded, "
          f"{soak.kills} killed while saving, no finding")
    tell_boxes(soak.boxes)
    return 0


if __name__ == "__main__":
    sys.exit(main())
