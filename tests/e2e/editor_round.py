#!/usr/bin/env python3
"""The real map editor under Xvfb, driven with real keys and mouse on a copy of the yard: a wall
line, a bucket fill, a gopnik placed, a character erased, an erase undone, a stroke that leaves
the map and comes back, a rectangle dragged past an edge, a value typed into Свойства and then a
digit pressed, Ctrl+S; then the real game loads the saved pair and its screen shows those cells
as the game draws them."""

import argparse
import os
import shutil
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from editor import Editor
from xgame import Failure, XSession, poll
from yard import BLOOD, CANNABIS, GROUND, WALL, Game

# The edits, in the part of the yard that the editor's first screen shows (15 x 19 cells on
# this screen). A wall closes the walled court's gap (14, 4), so the court is a closed region
# for the fill; the wall line along row 17 closes the shop's yard at (4, 17), so the gopnik
# placed there cannot leave it, and no other gopnik can come in.
COURT_GAP = (14, 4)
WALL_LINE = [(4, 17), (7, 17), (10, 17)]
WALLS = [COURT_GAP] + [(x, 17) for x in range(4, 11) if x not in (5, 6)]
COURT = [(x, y) for x in range(12, 17) for y in range(1, 4)]
TEACHER = (14, 2)      # inside the court: the fill takes her with it
GOPNIK = (5, 16)
POCKET = [(x, y) for x in range(3, 6) for y in range(15, 17)]
NEFORMAL = (8, 6)      # erased, then the erase undone
RAPPER = (14, 8)       # erased for good
IN_VIEW = 15  # the 16th column lies partly under the scroll bar

# A wall stroke out over the left edge at (0, 2), down beside the map and back in at (0, 6): it
# paints those two cells and none between.
OFF_MAP_STROKE = [(0, 2), (-2, 2), (-2, 6), (0, 6)]
STROKE_WALLS = [(0, 2), (0, 6)]
STROKE_SPARED = [(0, 3), (0, 4), (0, 5)]
# A cannabis rectangle from (2, 10) dragged out past the left edge: it stops at column 0.
RECTANGLE_DRAG = [(2, 10), (-3, 12)]
RECTANGLE = [(x, y) for x in range(0, 3) for y in range(10, 13)]
# The gopnik at (6, 2) gets 100 money typed into Свойства; the 5 pressed after Return is the
# teacher's brush again, and places a teacher at (9, 5).
TYPED_GOPNIK = (6, 2)
TYPED_MONEY = "100"
DIGIT_TEACHER = (9, 5)


def heroes_line(path, cell):
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    return lines[cell[0] * 101 + cell[1]].decode()


def territory_code(path, cell):
    with open(path, "rb") as f:
        return chr(f.read().split(b"\r\n")[cell[0]][cell[1]])


def stroke_off_the_map(editor):
    editor.keys("ctrl+Page_Down", "b", "1")
    editor.drag(OFF_MAP_STROKE)


def rectangle_past_an_edge(editor):
    editor.keys("ctrl+Page_Down", "p", "2")
    editor.drag(RECTANGLE_DRAG)


def value_then_digit(editor):
    editor.keys("ctrl+Page_Up", "b")
    editor.click(TYPED_GOPNIK, button=3)
    editor.click_first_value_box()
    editor.s.key("ctrl+a")
    editor.s.type_text(TYPED_MONEY)
    editor.s.key("Return", "5")
    editor.click(DIGIT_TEACHER)


def run_editor(session, args, game_bitmaps, territory, heroes):
    b = game_bitmaps
    editor = Editor(session, args.editor, territory, heroes, b.texture(GROUND),
                    b.texture(GROUND), ((2, 1), b.texture(CANNABIS)),
                    os.path.join(args.out, "editor_round.editor.log"))
    # Terrain layer, the brush (B) with the wall (1): a click, then one drag along row 17.
    editor.keys("b", "1")
    editor.click(COURT_GAP)
    editor.drag(WALL_LINE)
    # The fill (F) with blood (3) from a cell of the closed court.
    editor.keys("f", "3")
    editor.click(COURT[0])
    # Characters layer: the brush with the gopnik (1).
    editor.keys("ctrl+Page_Up", "b", "1")
    editor.click(GOPNIK)
    # The eraser on the neformal, undone; then on the rapper.
    editor.keys("e")
    editor.click(NEFORMAL)
    editor.keys("ctrl+z")
    editor.click(RAPPER)
    stroke_off_the_map(editor)
    rectangle_past_an_edge(editor)
    value_then_digit(editor)
    shot = poll(lambda: (lambda s: s if all(editor.shows(s, c, b.texture(BLOOD))
                                            for c in COURT if c[0] < IN_VIEW) else None)(
        session.shot()), 10, "the filled court in the editor")
    for cell in WALLS + STROKE_WALLS:
        if not editor.shows(shot, cell, b.texture(WALL)):
            raise Failure(f"the editor does not show the painted wall at {cell}")
    for cell in RECTANGLE:
        if not editor.shows(shot, cell, b.texture(CANNABIS)):
            raise Failure(f"the editor does not show the rectangle's cannabis at {cell}")
    before = open(territory, "rb").read()
    editor.keys("ctrl+s")
    poll(lambda: open(territory, "rb").read() != before, 10, "the saved territory file")
    time.sleep(0.3)
    editor.quit()


def check_files(territory, heroes):
    for cell in WALLS:
        if territory_code(territory, cell) != WALL:
            raise Failure(f"the saved territory has no wall at {cell}")
    for cell in COURT:
        if territory_code(territory, cell) != BLOOD:
            raise Failure(f"the saved territory has no blood at {cell}")
    for cell in STROKE_WALLS:
        if territory_code(territory, cell) != WALL:
            raise Failure(f"the saved territory has no wall of the stroke at {cell}")
    for cell in STROKE_SPARED:
        if territory_code(territory, cell) != GROUND:
            raise Failure(f"the stroke off the map painted {cell}, which it never crossed")
    for cell in RECTANGLE:
        if territory_code(territory, cell) != CANNABIS:
            raise Failure(f"the saved territory has no cannabis of the rectangle at {cell}")
    expect = {GOPNIK: "49,", NEFORMAL: "51,", RAPPER: "0,0,0,", TEACHER: "0,0,0,",
              TYPED_GOPNIK: f"49,{TYPED_MONEY},", DIGIT_TEACHER: "53,"}
    for cell, start in expect.items():
        line = heroes_line(heroes, cell)
        if not line.startswith(start):
            raise Failure(f"heroes line of {cell} is {line!r}, expected it to start {start!r}")


def check_game(session, args, maps):
    game = Game(session, os.path.abspath(args.game), os.path.abspath(args.data), maps,
                os.path.join(args.out, "editor_round.game.log"))
    game.start_screen()
    game.load()
    sc, b = game.screen, game.bmp
    shot = session.shot()
    for cell in WALLS + STROKE_WALLS:
        if not sc.cell_shows(shot, *cell, [b.texture(WALL)]):
            raise Failure(f"the game does not show the wall at {cell}")
    for cell in STROKE_SPARED:
        if not sc.cell_shows(shot, *cell, [b.texture(GROUND)]):
            raise Failure(f"the game shows something else than ground at {cell}")
    for cell in RECTANGLE:
        if not sc.cell_shows(shot, *cell, [b.texture(CANNABIS)]):
            raise Failure(f"the game does not show the rectangle's cannabis at {cell}")
    for cell in COURT:
        if not sc.cell_shows(shot, *cell, [b.texture(BLOOD)]):
            raise Failure(f"the game does not show the blood at {cell}")
    # The game draws a gopnik only from his first step, facing its way.
    tiles = [b[f"chuvak1{facing}.bmp"] for facing in range(1, 5)]
    game.wait("the placed gopnik stepping in his pocket", lambda s: any(
        sc.sprite_shown(s, *cell, tile) for cell in POCKET for tile in tiles), timeout=20)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--editor", default=os.path.join(source, "build", "bin",
                                                         "brakkenfold-editor"))
    parser.add_argument("--game", default=os.path.join(source, "build", "bin", "brakkenfold"))
    parser.add_argument("--data", default=os.path.join(source, "data"))
    parser.add_argument("--maps", default=os.path.join(source, "maps"))
    parser.add_argument("--out", default=tempfile.gettempdir())
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="bf-editor-round-")
    try:
        territory = os.path.join(work, "yard-territory.txt")
        heroes = os.path.join(work, "yard-heroes.txt")
        shutil.copy(os.path.join(args.maps, "yard-territory.txt"), territory)
        shutil.copy(os.path.join(args.maps, "yard-heroes.txt"), heroes)
        with XSession() as session:
            from yard import Bitmaps
            try:
                run_editor(session, args, Bitmaps(os.path.abspath(args.data)), territory, heroes)
                check_files(territory, heroes)
                check_game(session, args, work)
            except Failure as failure:
                session.save_shot(os.path.join(args.out, "editor_round.failure.png"))
                print(f"FAILED: {failure}", file=sys.stderr)
                print(f"windows: {session.window_titles()}", file=sys.stderr)
                return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("editor round: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
