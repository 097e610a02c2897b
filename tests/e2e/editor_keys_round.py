#!/usr/bin/env python3
"""The real map editor under Xvfb with the keyboard alone on a copy of the yard: a wall line and
a rectangle of walls drawn with the cursor keys and Return, a gopnik placed with Space, his
money typed into Свойства after F2, Ctrl+S, Ctrl+Q. brakkenfold-mapcheck then loads the saved pair
without a word against it, and the game, loaded from its menu by keys, shows the walls."""

import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from editor import Editor
from keyboard_round import KeyboardGame
from xgame import Failure, poll, round_on_yard_copy
from yard import CANNABIS, GROUND, WALL

LINE = [(4, 17), (10, 17)]            # along row 17: (5, 17) and (6, 17) are walls already
RECTANGLE = [(12, 10), (14, 13)]
WALLS = [(x, 17) for x in range(4, 11)] + [(x, y) for x in range(12, 15) for y in range(10, 14)]
GOPNIK = (5, 16)
MONEY = "77"


def heroes_line(path, cell):
    with open(path, "rb") as f:
        return f.read().split(b"\r\n")[cell[0] * 101 + cell[1]].decode()


def territory_code(path, cell):
    with open(path, "rb") as f:
        return chr(f.read().split(b"\r\n")[cell[0]][cell[1]])


class KeyboardEditor(Editor):
    cursor = (0, 0)  # no cell is marked when the world opens: the first cell in sight

    def keys(self, *keys):
        self.s.focus(self.window)
        self.s._run("xdotool", "key", "--delay", "30", *keys)

    def cursor_to(self, cell):
        dx, dy = cell[0] - self.cursor[0], cell[1] - self.cursor[1]
        moves = (["Right"] * dx if dx > 0 else ["Left"] * -dx) + (
            ["Down"] * dy if dy > 0 else ["Up"] * -dy)
        if moves:
            self.keys(*moves)
        self.cursor = cell

    def two_corners(self, corners):
        self.cursor_to(corners[0])
        self.keys("Return")
        self.cursor_to(corners[1])
        self.keys("Return")


def run_editor(session, args, territory, heroes, bitmaps):
    editor = KeyboardEditor(session, args.editor, territory, heroes, bitmaps.texture(GROUND),
                            bitmaps.texture(GROUND), ((2, 1), bitmaps.texture(CANNABIS)),
                            os.path.join(args.out, "editor_keys_round.editor.log"))
    editor.keys("l", "1")  # the line, walls
    editor.two_corners(LINE)
    editor.keys("p")  # the rectangle, walls
    editor.two_corners(RECTANGLE)
    editor.keys("ctrl+Page_Up", "b", "1")  # Персонажи, the brush, the gopnik
    editor.cursor_to(GOPNIK)
    editor.keys("space")
    editor.keys("F2")  # into Свойства, at Деньги, all of it selected
    session.type_text(MONEY)
    editor.keys("Return")
    before = {path: open(path, "rb").read() for path in (territory, heroes)}
    editor.keys("ctrl+s")
    poll(lambda: all(open(path, "rb").read() != old for path, old in before.items()), 10,
         "both saved files")
    editor.quit()


def check_files(args, territory, heroes):
    for cell in WALLS:
        if territory_code(territory, cell) != WALL:
            raise Failure(f"the saved territory has no wall at {cell}")
    line = heroes_line(heroes, GOPNIK)
    if not line.startswith(f"49,{MONEY},"):
        raise Failure(f"the gopnik's heroes line is {line!r}, not a gopnik with {MONEY} money")
    checked = subprocess.run([args.mapcheck, "--territory", territory, "--heroes", heroes],
                             capture_output=True, text=True, timeout=60)
    if checked.returncode != 0:
        raise Failure(f"brakkenfold-mapcheck exits {checked.returncode}: {checked.stdout}"
                      f"{checked.stderr}")


def check_game(session, args, work):
    game = KeyboardGame(session, args.game, args.data, work,
                        os.path.join(args.out, "editor_keys_round.game.log"))
    game.start_screen()
    game.load()
    shot = session.shot()
    for cell in WALLS:
        if not game.screen.cell_shows(shot, *cell, [game.bmp.texture(WALL)]):
            raise Failure(f"the game does not show the wall at {cell}")
    game.keys("Escape")  # "Меню", where "Выход" is
    game.wait("the game menu", game.screen.menu_shown)
    game.quit_by_key()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("editor", "game", "mapcheck", "data", "maps", "out"):
        parser.add_argument(f"--{name}", required=True)
    args = parser.parse_args()
    for name in ("editor", "game", "mapcheck", "data", "maps", "out"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    os.makedirs(args.out, exist_ok=True)
    from yard import Bitmaps
    bitmaps = Bitmaps(args.data)

    def play(session, work, territory, heroes):
        run_editor(session, args, territory, heroes, bitmaps)
        check_files(args, territory, heroes)
        check_game(session, args, work)

    return round_on_yard_copy("editor_keys_round", args.maps, args.out, play)


if __name__ == "__main__":
    sys.exit(main())
