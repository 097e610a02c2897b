"""The real map editor on the session's screen: finding its map view by the tiles it shows,
cells as screen points, drags and keys."""

import time

from xgame import Failure, poll

CELL = 30


def find_view_origin(shot, first_tile, below_tile):
    """The screen pixel where cell (0, 0) of the view lies: above the left-most, then top-most
    place where the tile of cell (0, 1) shows whole with the tile of cell (0, 2) under it. Cell
    (0, 0) itself carries the mark of the player's start, so the first match in column 0 is
    cell (0, 1)."""
    rows = [bytes(first_tile.px(x, y)[c] for x in range(CELL) for c in range(3))
            for y in range(CELL)]
    below = [bytes(below_tile.px(x, y)[c] for x in range(CELL) for c in range(3))
             for y in range(CELL)]
    width = shot.width

    def row_at(x, y):
        return bytes(v for i in range(CELL) for v in shot.px(x + i, y))

    line_bytes = [bytes(v for x in range(width) for v in shot.px(x, y))
                  for y in range(shot.height)]
    best = None
    for y in range(CELL, shot.height - 2 * CELL):
        start = 0
        while True:
            i = line_bytes[y].find(rows[0], start)
            if i < 0 or (best and i // 3 > best[0]):
                break
            start = i + 1
            if i % 3:
                continue
            x = i // 3
            if all(line_bytes[y + r][i:i + CELL * 3] == rows[r] for r in range(CELL)) and all(
                    line_bytes[y + CELL + r][i:i + CELL * 3] == below[r] for r in range(CELL)):
                if not best or x < best[0]:
                    best = (x, y)
                break
    return (best[0], best[1] - CELL) if best else None


WHITE = (255, 255, 255)


def first_white_box(shot, left, top, right):
    """The middle of the top-most white box (a text box's inside, at least 60 pixels wide)
    between left and right, below top: the first value box of the dock there."""
    for y in range(top, shot.height):
        run = 0
        for x in range(left, right):
            run = run + 1 if shot.px(x, y) == WHITE else 0
            if run >= 60:
                middle = x - run // 2
                bottom = y
                while bottom + 1 < shot.height and shot.px(middle, bottom + 1) == WHITE:
                    bottom += 1
                return middle, (y + bottom) // 2
    return None


class Editor:
    """The editor's process with a world open, and its view's cells on the screen."""

    TITLE = "Редактор карт"

    def __init__(self, session, binary, territory, heroes, first_tile, below_tile, known,
                 log_path, lang=None):
        """first_tile, below_tile: the tiles of cells (0, 1) and (0, 2); known: a (cell, tile)
        of the world, which tells that it is open. lang: "ru" or "en" for its command line."""
        self.s = session
        if lang == "en":
            self.TITLE = "Map editor"
        language = ["--lang", lang] if lang else []
        self.process = session.start([binary, *language, territory, heroes], log_path=log_path)
        self._settle(first_tile, below_tile, known)

    @classmethod
    def attach(cls, session, first_tile, below_tile, known):
        """The editor that another program started: found by its window, its process by the
        window's."""
        editor = cls.__new__(cls)
        editor.s = session
        editor.process = None
        editor._settle(first_tile, below_tile, known)
        return editor

    def _settle(self, first_tile, below_tile, known):
        self.window = poll(lambda: self.alive() and self.s.windows(self.TITLE), 20,
                           "the editor's window")[0]
        self.origin = None

        def settled():
            # The same place on two screenshots apart, the world's known cell showing: the
            # window has its final layout and the world is open.
            shot = self.s.shot()
            found = find_view_origin(shot, first_tile, below_tile)
            if not found:
                return None
            self.origin = found
            if not self.shows(shot, *known):
                return None
            time.sleep(0.3)
            return found if find_view_origin(self.s.shot(), first_tile, below_tile) == found \
                else None

        self.origin = poll(lambda: self.alive() and settled(), 20,
                           "the world in the editor's view")
        self.s.focus(self.window)

    def alive(self):
        if self.process and self.process.poll() is not None:
            raise Failure(f"the editor ended early with exit code {self.process.returncode}")
        return True

    def point(self, cell):
        return self.origin[0] + cell[0] * CELL + CELL // 2, self.origin[1] + cell[1] * CELL + 15

    def cell_pixel(self, shot, cell, dx, dy):
        return shot.px(self.origin[0] + cell[0] * CELL + dx, self.origin[1] + cell[1] * CELL + dy)

    def shows(self, shot, cell, tile):
        """The whole cell is the tile, as the game's drawing puts it down."""
        return all(self.cell_pixel(shot, cell, x, y) == tile.px(x, y)
                   for y in range(CELL) for x in range(CELL))

    def keys(self, *keys):
        self.s.focus(self.window)
        self.s.key(*keys)

    def click(self, cell, button=1):
        self.s.click(*self.point(cell), button=button)

    def drag(self, cells):
        """Presses on the first cell, moves through the others, releases on the last."""
        x, y = self.point(cells[0])
        self.s._run("xdotool", "mousemove", str(x), str(y), "sleep", "0.1", "mousedown", "1")
        for cell in cells[1:]:
            x, y = self.point(cell)
            self.s._run("xdotool", "mousemove", str(x), str(y), "sleep", "0.05")
        self.s._run("xdotool", "mouseup", "1")

    def click_first_value_box(self):
        """Clicks into the first box of Свойства, the dock left of the map: Деньги."""
        box = poll(lambda: first_white_box(self.s.shot(), 0, self.origin[1], self.origin[0] - 5),
                   5, "the value boxes of Свойства")
        self.s.click(*box)

    def quit(self):
        self.keys("ctrl+q")
        if not self.process:
            poll(lambda: self.window not in self.s.windows(self.TITLE), 10, "the editor to quit")
            return
        poll(lambda: self.process.poll() is not None, 10, "the editor to quit")
        if self.process.returncode != 0:
            raise Failure(f"the editor quit with exit code {self.process.returncode}")
