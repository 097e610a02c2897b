"""Where the parts of the editor's window are, read off a screenshot: the map view is the large
area of coloured tiles (the window's own controls are grey), a docked dock is known by the float
and close buttons of its title bar, a floating one is a window of its own named for its title.
What a dock is comes from what it shows. Only roughly right, as the random user needs: a click
a few pixels off lands on a neighbour, which is a click as good as any."""

STEP = 6  # pixels between samples of the colour scan
# Fusion's title bar buttons: the top row of each outline in red, a dark grey with lighter
# ends, and the same row ten pixels below; the close button lies 14 pixels right of the float
# button.
BUTTON_ROW = b"\x8f" + b"\x6c" * 7 + b"\x8f"
BUTTON_GAP, BUTTON_SIZE = 14, 11
TITLE_HEIGHT = 20
YELLOW = b"\xff\xff\x00"  # the minimap's frame of the part in sight
DOCK_TITLES = ("Миникарта", "Слои", "Палитра", "Свойства", "Замечания", "Количество", "История")


class Rect:
    def __init__(self, left, top, width, height):
        self.left, self.top = left, top
        self.width, self.height = max(width, 1), max(height, 1)

    @property
    def right(self):
        return self.left + self.width

    @property
    def bottom(self):
        return self.top + self.height

    def contains(self, x, y):
        return self.left <= x < self.right and self.top <= y < self.bottom

    def point(self, rng, margin=0):
        m = min(margin, (self.width - 1) // 2, (self.height - 1) // 2)
        return (self.left + m + rng.randrange(self.width - 2 * m),
                self.top + m + rng.randrange(self.height - 2 * m))

    def __repr__(self):
        return f"({self.left},{self.top} {self.width}x{self.height})"


class Dock:
    """A dock: its title bar with the float and close buttons, its body, and its name where
    what it shows tells it (None otherwise)."""

    def __init__(self, title_bar, float_button, close_button, body, floating=False):
        self.title_bar, self.float_button, self.close_button = title_bar, float_button, close_button
        self.body, self.floating, self.name = body, floating, None

    def __repr__(self):
        return f"{self.name or 'dock'}{' floating' if self.floating else ''} {self.body}"


class Layout:
    def __init__(self, window, map_view, docks):
        self.window, self.map, self.docks = window, map_view, docks

    def dock(self, name):
        return next((d for d in self.docks if d.name == name), None)

    def __repr__(self):
        return f"map {self.map}, docks {self.docks}"


def colourful(px):
    return max(px) - min(px) > 30


def _longest_run(flags):
    """(start, length) of the longest run of true flags, gaps of one sample bridged."""
    best, start, gap = (0, 0), None, 0
    for i, flag in enumerate(flags + [False, False]):
        if flag:
            if start is None:
                start = i
            gap, end = 0, i + 1
            if end - start > best[1]:
                best = (start, end - start)
        elif start is not None:
            gap += 1
            if gap > 1:
                start = None
    return best


def find_map(shot, window):
    """The map view's area of tiles inside the window, or None when none shows."""
    xs = list(range(window.left, window.right, STEP))
    ys = list(range(window.top, window.bottom, STEP))
    grid = [[colourful(shot.px(x, y)) for x in xs] for y in ys]
    columns = [sum(row[i] for row in grid) >= 0.4 * len(ys) for i in range(len(xs))]
    first, count = _longest_run(columns)
    if count < 8:
        return None
    rows = [sum(row[first:first + count]) >= 0.6 * count for row in grid]
    top, height = _longest_run(rows)
    if height < 8:
        return None
    # Half a step in from the outermost samples: the edge lies between them and the next.
    return Rect(xs[first] + 3, ys[top] + 3, (count - 1) * STEP, (height - 1) * STEP)


def find_title_buttons(shot, window):
    """(float button, close button) of every docked title bar, top first."""
    found = []
    stride = shot.width * 3
    for y in range(window.top, min(window.bottom, shot.height) - BUTTON_SIZE):
        reds = shot._rgb[y * stride:(y + 1) * stride:3]
        below = shot._rgb[(y + 10) * stride:(y + 11) * stride:3]
        start = 0
        while (x := reds.find(BUTTON_ROW, start)) >= 0:
            start = x + 1
            close = x + BUTTON_GAP
            if (below[x:x + 9] == BUTTON_ROW and reds[close:close + 9] == BUTTON_ROW
                    and below[close:close + 9] == BUTTON_ROW
                    and window.contains(x, y)):
                found.append((Rect(x - 1, y, BUTTON_SIZE, BUTTON_SIZE),
                              Rect(close - 1, y, BUTTON_SIZE, BUTTON_SIZE)))
    return found


def shows_yellow(shot, rect):
    stride = shot.width * 3
    for y in range(max(rect.top, 0), min(rect.bottom, shot.height)):
        row = shot._rgb[y * stride + rect.left * 3:y * stride + rect.right * 3]
        start = 0
        while (i := row.find(YELLOW, start)) >= 0:
            if i % 3 == 0:
                return True
            start = i + 1
    return False


def name_dock(shot, dock, docked_below_map):
    """Names a dock by what it shows: the minimap's yellow frame, the layers' two short rows,
    the palette's column of tiles; the findings lie under the map, and the properties are the
    tall one left."""
    body = dock.body
    if shows_yellow(shot, body):
        return "Миникарта"
    if body.height < 60:
        return "Слои"
    icons = [colourful(shot.px(body.left + 18, y)) for y in range(body.top + 4, body.bottom, 4)]
    if sum(icons) >= 0.5 * len(icons):
        return "Палитра"
    if docked_below_map:
        return "Замечания"
    return None


def find_layout(shot, window, floating):
    """window: the main window's Rect; floating: (title, Rect) of each floating dock window."""
    left, top = max(window.left, 0), max(window.top, 0)
    window = Rect(left, top, min(window.right, shot.width) - left,
                  min(window.bottom, shot.height) - top)
    map_view = find_map(shot, window)
    docks = []
    # Buttons inside a floating dock's window are those of its own title bar.
    buttons = [b for b in find_title_buttons(shot, window)
               if not any(rect.contains(b[1].left, b[1].top) for _, rect in floating)]
    for float_button, close_button in buttons:
        top = float_button.top - 5
        if map_view and top >= map_view.bottom:
            area = "bottom"
            left = window.left
        elif map_view and close_button.right <= map_view.left:
            area = "left"
            left = window.left
        elif map_view:
            area = "right"
            left = map_view.right + 20  # the view's scroll bar and the dock splitter
        else:
            area, left = "?", max(window.left, close_button.left - 250)
        right = close_button.right + 3
        # The body reaches the next title bar under this one, or the foot of its area.
        foot = window.bottom - 24  # the status bar
        if area != "bottom" and map_view:
            foot = min(foot, map_view.bottom + 16)
        for other, _ in buttons:
            if other.top > float_button.top and left < other.left < right + 4:
                foot = min(foot, other.top - 8)
        title_bar = Rect(left, top, right - left, TITLE_HEIGHT)
        body = Rect(left + 2, top + TITLE_HEIGHT, right - left - 4, foot - top - TITLE_HEIGHT)
        dock = Dock(title_bar, float_button, close_button, body)
        dock.name = name_dock(shot, dock, area == "bottom")
        docks.append(dock)
    for title, rect in floating:
        if rect.top < 0 or rect.bottom > shot.height or rect.left < 0 or rect.right > shot.width:
            continue  # partly off the screen, where the random user cannot reach it all
        # Qt draws a floating dock's title bar itself when no window manager does.
        title_bar = Rect(rect.left, rect.top, rect.width, TITLE_HEIGHT)
        close_button = Rect(rect.right - 13, rect.top + 5, BUTTON_SIZE, BUTTON_SIZE)
        float_button = Rect(close_button.left - BUTTON_GAP, rect.top + 5, BUTTON_SIZE, BUTTON_SIZE)
        body = Rect(rect.left + 2, rect.top + TITLE_HEIGHT, rect.width - 4,
                    rect.height - TITLE_HEIGHT - 2)
        dock = Dock(title_bar, float_button, close_button, body, floating=True)
        dock.name = next((t for t in DOCK_TITLES if title.startswith(t)), None)
        docks.append(dock)
    unnamed = [d for d in docks if d.name is None and not d.floating]
    if unnamed and not any(d.name == "Свойства" for d in docks):
        max(unnamed, key=lambda d: d.body.height).name = "Свойства"
    return Layout(window, map_view, docks)
