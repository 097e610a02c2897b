#!/usr/bin/env python3
"""The real map editor under Xvfb, driven with real keys and mouse on a copy of the yard: a wall
line, a bucket fill, a gopnik placed, a character erased, an erase undone, a stroke that leaves
the map and comes back, a rectangle dragged past an edge, a value typed into Свойства and then a
digit pressed, a piece of the shop's wall copied and stamped twice, an outline rectangle of
walls, a picture exported, Ctrl+S; then the real game loads the saved pair and its screen shows
those cells as the game draws them. Before that, a picture opened as the territory: Ctrl+S asks
for names instead of writing over it."""

import argparse
import os
import shutil
import struct
import sys
import tempfile
import time
import zlib

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from editor import Editor
from xgame import Failure, poll, round_on_yard_copy, read_ppm
from yard import BLOOD, CANNABIS, GROUND, SHOP, WALL, Game, answer_file_dialog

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
# The shop's corner (2..4, 14..15): walls, the shop tile and ground, copied on the terrain layer
# and stamped twice with its middle cell under the pointer; then an outline rectangle of walls
# with ground inside; then these cells exported as a picture.
STAMP_SOURCE = [(2, 14), (4, 15)]
STAMP_AT = [(9, 11), (9, 14)]  # the pointer: the stamp's top-left cells are (8, 10), (8, 13)
STAMP = {(0, 0): WALL, (1, 0): WALL, (2, 0): SHOP, (0, 1): WALL, (1, 1): GROUND, (2, 1): GROUND}
STAMPED = {(at[0] - 1 + dx, at[1] - 1 + dy): kind for at in STAMP_AT
           for (dx, dy), kind in STAMP.items()}
OUTLINE = [(12, 10), (14, 13)]
OUTLINED = [(x, y) for x in range(12, 15) for y in range(10, 14) if x != 13 or y in (10, 13)]
INSIDE_OUTLINE = [(13, 11), (13, 12)]
EXPORTED = [(8, 10), (14, 14)]  # the corners of the exported rectangle


def heroes_line(path, cell):
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    return lines[cell[0] * 101 + cell[1]].decode()


def territory_code(path, cell):
    with open(path, "rb") as f:
        return chr(f.read().split(b"\r\n")[cell[0]][cell[1]])


def png_bytes(width, height):
    """A small grey picture as a PNG file holds it."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    rows = b"".join(b"\0" + bytes([0x80, 0x80, 0x80]) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def picture_as_territory(session, args, work):
    """A PNG opened as the territory, which the game's reader takes like any file: Ctrl+S asks for
    the territory's name in the save dialog and leaves the picture as it was."""
    picture = os.path.join(work, "picture.png")
    heroes = os.path.join(work, "picture-heroes.txt")
    with open(picture, "wb") as f:
        f.write(png_bytes(48, 48))
    shutil.copy(os.path.join(args.maps, "yard-heroes.txt"), heroes)
    before = open(picture, "rb").read()
    process = session.start([args.editor, picture, heroes],
                            log_path=os.path.join(args.out, "editor_round.picture.log"))

    def alive():
        if process.poll() is not None:
            raise Failure(f"the editor ended early with exit code {process.returncode}")
        return True

    title = "Сохранить карту территории"
    window = poll(lambda: alive() and session.windows("picture.png"), 20,
                  "the editor with the picture open")[0]
    session.focus(window)
    session.key("ctrl+s")
    dialog = poll(lambda: alive() and session.windows(title), 10,
                  "the save dialog asking for the territory's name")[0]

    def closed():
        # Again while it stays: a completer's popup may take the first Escape for itself.
        if not session.windows(title):
            return True
        session.focus(dialog)
        session.key("Escape")
        time.sleep(0.2)
        return False

    poll(closed, 10, "the save dialog to close")
    if open(picture, "rb").read() != before:
        raise Failure("Ctrl+S wrote over the picture opened as the territory")
    session.focus(window)
    session.key("ctrl+q")
    poll(lambda: process.poll() is not None, 10, "the editor to quit")
    if process.returncode != 0:
        raise Failure(f"the editor quit with exit code {process.returncode}")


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


def stamp_twice(editor):
    """R selects the shop's corner on the terrain layer, Ctrl+C copies it, Ctrl+V holds it as a
    stamp under the pointer, two clicks put it down, Escape drops it."""
    editor.keys("ctrl+Page_Down", "r")
    editor.drag(STAMP_SOURCE)
    editor.keys("ctrl+c", "ctrl+v")
    for cell in STAMP_AT:
        editor.click(cell)
    editor.keys("Escape")


def outline_walls(editor):
    """The rectangle tool with its outline on (O), walls, dragged corner to corner."""
    editor.keys("p", "1", "o")
    editor.drag(OUTLINE)
    editor.keys("o")


def export_picture(session, editor, picture, bitmaps):
    """R selects the stamped and outlined cells; Ctrl+Shift+E names the picture, Return takes
    the view's zoom (100 %); the picture's walls and shops are the game's own tiles."""
    editor.keys("r")
    editor.drag(EXPORTED)
    editor.keys("ctrl+shift+e")
    answer_file_dialog(session, "Экспорт изображения", picture)
    zoom = poll(lambda: session.windows("Масштаб изображения"), 10, "the zoom question")[0]
    session.focus(zoom)
    session.key("Return")
    poll(lambda: os.path.exists(picture), 10, "the exported picture")
    image = read_ppm(session._run("convert", picture, "ppm:-"))
    (left, top), (right, bottom) = EXPORTED
    if (image.width, image.height) != ((right - left + 1) * 30, (bottom - top + 1) * 30):
        raise Failure(f"the picture is {image.width} x {image.height} pixels")
    tiles = {**{c: k for c, k in STAMPED.items() if k != GROUND}, **{c: WALL for c in OUTLINED}}
    for (x, y), kind in tiles.items():
        tile = bitmaps.texture(kind)
        if any(image.px((x - left) * 30 + dx, (y - top) * 30 + dy) != tile.px(dx, dy)
               for dy in range(30) for dx in range(30)):
            raise Failure(f"the picture does not show the game's tile {kind} at {(x, y)}")
    editor.keys("ctrl+shift+a")


def run_editor(session, args, game_bitmaps, territory, heroes, picture):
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
    stamp_twice(editor)
    outline_walls(editor)
    export_picture(session, editor, picture, game_bitmaps)
    before = {path: open(path, "rb").read() for path in (territory, heroes)}
    editor.keys("ctrl+s")
    # The save is done once both files are replaced.
    poll(lambda: all(open(path, "rb").read() != old for path, old in before.items()), 10,
         "both saved files")
    editor.quit()


def check_files(territory, heroes):
    for cell in WALLS + OUTLINED:
        if territory_code(territory, cell) != WALL:
            raise Failure(f"the saved territory has no wall at {cell}")
    for cell, kind in list(STAMPED.items()) + [(c, GROUND) for c in INSIDE_OUTLINE]:
        if territory_code(territory, cell) != kind:
            raise Failure(f"the saved territory has {territory_code(territory, cell)!r} at "
                          f"{cell}, not the stamp's {kind!r}")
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
    for cell in WALLS + STROKE_WALLS + OUTLINED:
        if not sc.cell_shows(shot, *cell, [b.texture(WALL)]):
            raise Failure(f"the game does not show the wall at {cell}")
    for cell in STROKE_SPARED:
        if not sc.cell_shows(shot, *cell, [b.texture(GROUND)]):
            raise Failure(f"the game shows something else than ground at {cell}")
    for cell in RECTANGLE:
        if not sc.cell_shows(shot, *cell, [b.texture(CANNABIS)]):
            raise Failure(f"the game does not show the rectangle's cannabis at {cell}")
    for cell, kind in STAMPED.items():
        if kind != GROUND and not sc.cell_shows(shot, *cell, [b.texture(kind)]):
            raise Failure(f"the game does not show the stamp's {kind} at {cell}")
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
    from yard import Bitmaps
    bitmaps = Bitmaps(os.path.abspath(args.data))

    def play(session, work, territory, heroes):
        picture_as_territory(session, args, work)
        run_editor(session, args, bitmaps, territory, heroes, os.path.join(work, "yard.png"))
        check_files(territory, heroes)
        check_game(session, args, work)

    return round_on_yard_copy("editor_round", args.maps, args.out, play)


if __name__ == "__main__":
    sys.exit(main())
