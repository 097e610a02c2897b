#!/usr/bin/env python3
"""The real game under Xvfb keeps the player across a restart: play on the yard (eat poop for
power), "Сохранить игру", "Выход", start the game again, load the saved pair, and the player
stands where he stood, with his values in the side panel."""

import json
import os
import shutil
import sys
import time

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from xgame import Failure, XSession, poll
from yard import Game, answer_file_dialog, game_arguments

SIDE_ROWS = (0, 1, 2)  # money, health, power
SAVE_TITLES = ("Сохранить карту территории", "Сохранить карту героев")
OPEN_TITLES = ("Открыть карту территории", "Открыть карту героев")


def side_values(game, shot):
    return [game.screen.region(shot, game.screen.side_value(row)) for row in SIDE_ROWS]


def answer_dialogs(game, titles, paths):
    for title, path in zip(titles, paths):
        answer_file_dialog(game.s, title, path)


class Round:
    """The two runs of the game and what the first one leaves for the second."""

    def __init__(self, session, args):
        self.session, self.args = session, args
        self.saves = os.path.join(args.out, "player-save")
        shutil.rmtree(self.saves, ignore_errors=True)
        os.makedirs(self.saves)
        self.pair = [os.path.join(self.saves, n) for n in ("territory.txt", "heroes.txt")]
        self.game = None

    def start(self):
        self.game = Game(self.session, self.args.game, self.args.data, self.args.maps,
                         os.path.join(self.args.out, "player-save-game.log"))
        self.game.start_screen()

    def play(self):
        self.game.load()
        self.start_values = side_values(self.game, self.game.s.shot())
        self.game.eat()
        if self.game.player == (0, 0):
            raise Failure("the player is still where every game starts")

    def save(self):
        g, sc = self.game, self.game.screen
        g.s.click(*sc.side.inner(8, 8, 169, 17).centre())  # "Меню"
        g.close_info_if_shown()  # the clock stops now, but it may just have ticked
        shot = g.wait("the game menu", sc.menu_shown)
        self.saved_values = side_values(g, shot)
        if self.saved_values[2] == self.start_values[2]:
            raise Failure("the side panel shows the power of the start after eating")
        g.s.click(*sc.menu.inner(8, 40, 225, 25).centre())  # "Сохранить игру"
        answer_dialogs(g, SAVE_TITLES, self.pair)
        side = self.pair[1] + ".player"
        poll(lambda: all(os.path.isfile(p) for p in self.pair + [side]), 10, "the saved files")
        with open(side, encoding="utf-8") as f:
            saved = json.load(f)
        if (saved["X"], saved["Y"]) != g.player:
            raise Failure(f"the side file has the player at {(saved['X'], saved['Y'])}, "
                          f"he stands at {g.player}")
        self.player = g.player

    def quit(self):
        self.game.quit()

    def restart(self):
        self.start()

    def load_saved(self):
        g, sc = self.game, self.game.screen
        g.s.click(*sc.menu.inner(8, 8, 225, 25).centre())  # "Загрузить карту"
        answer_dialogs(g, OPEN_TITLES, self.pair)
        g.player = self.player
        g.wait(f"the player back on cell {self.player}",
               lambda s: sc.player_frame(s, *self.player) and not sc.player_frame(s, 0, 0))
        g.wait("the player's values in the side panel",
               lambda s: side_values(g, s) == self.saved_values)
        g.wait("the clock's first tick", sc.clock_has_ticked, timeout=3)
        if side_values(g, g.s.shot()) != self.saved_values:
            raise Failure("the clock's tick changed the restored values")


def main():
    args = game_arguments(__doc__, "where the saved game, the game's log and, "
                          "on failure, the last screen are written")

    with XSession() as session:
        r = Round(session, args)
        steps = [("start", r.start), ("play", r.play), ("save", r.save), ("quit", r.quit),
                 ("start again", r.restart), ("load the saved pair", r.load_saved),
                 ("quit again", r.quit)]
        started = time.monotonic()
        for name, step in steps:
            try:
                step()
            except Failure as failure:
                shot = os.path.join(args.out, "player-save-failure.png")
                print(f"FAILED at {name}: {failure}", file=sys.stderr)
                if r.game and r.game.process.poll() is None:
                    session.save_shot(shot)
                    print(f"windows: {session.window_titles()}; screen: {shot}", file=sys.stderr)
                return 1
            print(f"{time.monotonic() - started:6.1f} s  {name}: ok", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
