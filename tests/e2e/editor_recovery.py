#!/usr/bin/env python3
"""The real map editor under Xvfb keeps the world maker's work: another program writes the open
territory and the editor shows the new cell at once; then a wall is painted, the editor is killed
with that edit unsaved, and the next start offers it back: Return restores it, Ctrl+S saves it
into the world's own file, and the recovery is gone."""

import argparse
import glob
import os
import signal
import sys
import tempfile

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from editor import Editor
from xgame import Failure, poll, round_on_yard_copy
from yard import CANNABIS, GROUND, WALL

CHANGED = (14, 4)  # ground in the yard; the other program makes it cannabis
PAINTED = (7, 17)  # ground in the yard; a wall painted and left unsaved
BOX = "^Редактор карт$"  # the editor's boxes are titled with its name alone


def set_code(path, cell, code):
    """Another program's save: the territory's line x gets `code` at column y."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    row = bytearray(lines[cell[0]])
    row[cell[1]] = ord(code)
    lines[cell[0]] = bytes(row)
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))


def territory_code(path, cell):
    with open(path, "rb") as f:
        return chr(f.read().split(b"\r\n")[cell[0]][cell[1]])


def shows(session, editor, cell, tile, what):
    """The cell's inside is the tile: a clicked cell carries the editor's mark on its border."""
    def inside(shot):
        return all(editor.cell_pixel(shot, cell, x, y) == tile.px(x, y)
                   for y in range(4, 26) for x in range(4, 26))
    poll(lambda: inside(session.shot()), 10, what)


def run(session, args, bitmaps, territory, heroes):
    recovery = os.path.join(session.home, ".local", "share", "brakkenfold",
                            "brakkenfold-editor", "recovery")
    b = bitmaps
    editor = Editor(session, args.editor, territory, heroes, b.texture(GROUND), b.texture(GROUND),
                    ((2, 1), b.texture(CANNABIS)),
                    os.path.join(args.out, "editor_recovery.first.log"))
    set_code(territory, CHANGED, CANNABIS)
    shows(session, editor, CHANGED, b.texture(CANNABIS), "the other program's cannabis")

    editor.keys("b", "1")
    editor.click(PAINTED)
    shows(session, editor, PAINTED, b.texture(WALL), "the painted wall")
    poll(lambda: glob.glob(os.path.join(recovery, "*.note")), 20, "the recovery to be written")
    editor.process.send_signal(signal.SIGKILL)
    editor.process.wait(timeout=10)
    if territory_code(territory, PAINTED) != GROUND:
        raise Failure("the killed editor saved its edit")

    again = session.start([args.editor], log_path=os.path.join(args.out,
                                                                "editor_recovery.second.log"))
    box = poll(lambda: again.poll() is None and session.windows(BOX), 20, "the recovery's offer")
    session.focus(box[0])
    session.key("Return")  # "Восстановить"
    poll(lambda: not session.windows(BOX), 10, "the offer to close")
    restored = Editor.attach(session, b.texture(GROUND), b.texture(GROUND),
                             (PAINTED, b.texture(WALL)))
    restored.process = again
    shot = session.shot()
    if not restored.shows(shot, CHANGED, b.texture(CANNABIS)):
        raise Failure("the restored world lost the other program's change")
    restored.keys("ctrl+s")
    poll(lambda: territory_code(territory, PAINTED) == WALL, 10, "the restored wall saved")
    poll(lambda: not glob.glob(os.path.join(recovery, "*.note")), 10, "the recovery removed")
    restored.quit()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--editor", default=os.path.join(source, "build", "bin",
                                                         "brakkenfold-editor"))
    parser.add_argument("--data", default=os.path.join(source, "data"))
    parser.add_argument("--maps", default=os.path.join(source, "maps"))
    parser.add_argument("--out", default=tempfile.gettempdir())
    args = parser.parse_args()
    from yard import Bitmaps
    bitmaps = Bitmaps(os.path.abspath(args.data))
    return round_on_yard_copy(
        "editor_recovery", args.maps, args.out,
        lambda session, work, territory, heroes: run(session, args, bitmaps, territory, heroes))


if __name__ == "__main__":
    sys.exit(main())
