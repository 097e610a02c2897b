#!/usr/bin/env python3
"""The real map editor under Xvfb paints a random meadow of cannabis and blood on a copy of the
yard: cannabis clicked in Палитра, blood added with Ctrl+click, D for random mode, the walled
court closed with a wall and filled, a brush stroke along a row; Ctrl+S. The saved cells hold
only the two codes, both of them; the real game loads the pair and shows each cell as saved,
and brakkenfold-mapcheck finds nothing to report."""

import argparse
import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from editor import CELL, Editor
from xgame import Failure, poll, round_on_yard_copy
from yard import BLOOD, CANNABIS, GROUND, WALL, Bitmaps, Game

COURT_GAP = (14, 4)
COURT = [(x, y) for x in range(12, 17) for y in range(1, 4)]
STROKE = [(5, 6), (12, 6)]
MEADOW = COURT + [(x, 6) for x in range(5, 13)]
IN_VIEW = 15


def find_tile(shot, tile):
    """Every screen place where the tile shows whole, as its top-left pixel."""
    first = bytes(v for x in range(CELL) for v in tile.px(x, 0))
    rows = [bytes(v for x in range(CELL) for v in tile.px(x, y)) for y in range(CELL)]
    found = []
    for y in range(shot.height - CELL):
        line = bytes(v for x in range(shot.width) for v in shot.px(x, y))
        start = 0
        while (i := line.find(first, start)) >= 0:
            start = i + 1
            if i % 3:
                continue
            x = i // 3
            if all(bytes(v for dx in range(CELL) for v in shot.px(x + dx, y + r)) == rows[r]
                   for r in range(1, CELL)):
                found.append((x, y))
    return found


def palette_entry(shot, tile):
    """The middle of the palette's icon of a tile: the right-most place it shows, since the
    palette lies right of the map."""
    places = find_tile(shot, tile)
    if not places:
        raise Failure("the palette's icon is not on the screen")
    x, y = max(places)
    return x + CELL // 2, y + CELL // 2


def shows_inside(editor, shot, cell, tile):
    """The cell shows the tile within the frame that marks the last cell pressed."""
    return all(editor.cell_pixel(shot, cell, x, y) == tile.px(x, y)
               for y in range(3, CELL - 3) for x in range(3, CELL - 3))


def territory_codes(path, cells):
    with open(path, "rb") as f:
        columns = f.read().split(b"\r\n")
    return {cell: chr(columns[cell[0]][cell[1]]) for cell in cells}


def paint_meadow(session, args, bitmaps, territory, heroes):
    b = bitmaps
    editor = Editor(session, args.editor, territory, heroes, b.texture(GROUND),
                    b.texture(GROUND), ((2, 1), b.texture(CANNABIS)),
                    os.path.join(args.out, "editor_meadow.editor.log"))
    editor.keys("b", "1")
    editor.click(COURT_GAP)
    shot = session.shot()
    cannabis = palette_entry(shot, b.texture(CANNABIS))
    blood = palette_entry(shot, b.texture(BLOOD))
    session.click(*cannabis)
    session._run("xdotool", "mousemove", str(blood[0]), str(blood[1]), "keydown", "ctrl",
                 "click", "1", "keyup", "ctrl")
    editor.keys("d", "f")
    editor.click(COURT[0])
    editor.keys("b")
    editor.drag(STROKE)
    # The pointer off the map, where no preview covers a cell; the 16th column lies partly under
    # the scroll bar.
    session._run("xdotool", "mousemove", "0", "0")
    poll(lambda: all(shows_inside(editor, s, cell, b.texture(CANNABIS)) or
                     shows_inside(editor, s, cell, b.texture(BLOOD)) for s in [session.shot()]
                     for cell in MEADOW if cell[0] < IN_VIEW), 10, "the meadow in the editor")
    before = open(territory, "rb").read()
    editor.keys("ctrl+s")
    poll(lambda: open(territory, "rb").read() != before, 10, "the saved territory")
    editor.quit()


def check_files(territory):
    codes = territory_codes(territory, MEADOW)
    if set(codes.values()) != {CANNABIS, BLOOD}:
        raise Failure(f"the meadow holds {sorted(set(codes.values()))}, not cannabis and blood")
    if territory_codes(territory, [COURT_GAP])[COURT_GAP] != WALL:
        raise Failure("the court's gap is not walled")
    return codes


def check_game(session, args, maps, codes):
    game = Game(session, os.path.abspath(args.game), os.path.abspath(args.data), maps,
                os.path.join(args.out, "editor_meadow.game.log"))
    game.start_screen()
    game.load()
    sc, b = game.screen, game.bmp
    shot = session.shot()
    for cell, kind in codes.items():
        if not sc.cell_shows(shot, *cell, [b.texture(kind)]):
            raise Failure(f"the game does not show the saved {kind} at {cell}")


def check_mapcheck(args, territory, heroes):
    result = subprocess.run([args.mapcheck, "--territory", territory, "--heroes", heroes],
                            capture_output=True, timeout=60)
    report = (result.stdout + result.stderr).decode(errors="replace")
    if result.returncode != 0 or re.search(r"\.txt:\d+:\d+: ", report):
        raise Failure(f"brakkenfold-mapcheck exit {result.returncode}: {report}")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--editor", default=os.path.join(source, "build", "bin",
                                                         "brakkenfold-editor"))
    parser.add_argument("--game", default=os.path.join(source, "build", "bin", "brakkenfold"))
    parser.add_argument("--mapcheck", default=os.path.join(source, "build", "bin",
                                                           "brakkenfold-mapcheck"))
    parser.add_argument("--data", default=os.path.join(source, "data"))
    parser.add_argument("--maps", default=os.path.join(source, "maps"))
    parser.add_argument("--out", default=tempfile.gettempdir())
    args = parser.parse_args()
    bitmaps = Bitmaps(os.path.abspath(args.data))

    def play(session, work, territory, heroes):
        paint_meadow(session, args, bitmaps, territory, heroes)
        codes = check_files(territory)
        check_mapcheck(args, territory, heroes)
        check_game(session, args, work, codes)

    return round_on_yard_copy("editor_meadow", args.maps, args.out, play)


if __name__ == "__main__":
    sys.exit(main())
