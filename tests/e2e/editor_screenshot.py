#!/usr/bin/env python3
"""Takes the README's screenshot of the map editor: the real program under Xvfb on the town
sample, the Characters layer active, a neformal picked with the right button so the inspector
shows his values, the grid on and the pointer over a cell so the status bar names it."""

import argparse
import os
import sys
import time

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from editor import Editor
from xgame import Failure, XSession
from yard import GROUND, WALL, Bitmaps

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
NEFORMAL = (10, 3)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--editor", default=os.path.join(SOURCE, "build", "bin",
                                                         "brakkenfold-editor"))
    parser.add_argument("--data", default=os.path.join(SOURCE, "data"))
    parser.add_argument("--maps", default=os.path.join(SOURCE, "maps"))
    parser.add_argument("--out", default=os.path.join(SOURCE, "docs", "editor.png"))
    args = parser.parse_args()
    b = Bitmaps(os.path.abspath(args.data))
    maps = os.path.abspath(args.maps)
    with XSession() as session:
        try:
            editor = Editor(session, os.path.abspath(args.editor),
                            os.path.join(maps, "town-territory.txt"),
                            os.path.join(maps, "town-heroes.txt"), b.texture(GROUND),
                            b.texture(GROUND), ((4, 4), b.texture(WALL)), os.devnull)
            editor.keys("ctrl+Page_Up", "ctrl+g")
            editor.click(NEFORMAL, button=3)
            session._run("xdotool", "mousemove", *map(str, editor.point((7, 7))))
            time.sleep(0.5)
            session.save_shot(os.path.abspath(args.out))
            editor.quit()
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    print(f"wrote {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
