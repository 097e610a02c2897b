"""The editor soak's random world maker: real X events on the parts of the editor's window that
the layout finds. Every tool key and shortcut the editor has, and the keys of tools it may gain
(a key the editor does not know does nothing); strokes that leave the map and come back; clicks,
drags and typed values in the docks; the docks' title bars; the menus and the toolbar."""

from xsoak import xdo

TOOL_KEYS = ["b", "p", "f", "e", "r", "l", "o", "x", "y", "shift+x", "shift+y", "Delete", "w", "s",
             "d", "z", "shift+z", "h"]
DIGITS = [str(d) for d in range(10)]
EDIT_KEYS = ["ctrl+z", "ctrl+shift+z", "ctrl+y", "ctrl+Page_Up", "ctrl+Page_Down", "ctrl+plus",
             "ctrl+minus", "ctrl+equal", "ctrl+KP_Add", "ctrl+KP_Subtract", "ctrl+0", "ctrl+g",
             "ctrl+shift+g", "Escape", "Return", "Tab", "shift+Tab", "Up", "Down", "Left",
             "Right", "Page_Up", "Page_Down", "Home", "End", "BackSpace", "space", "ctrl+a",
             "ctrl+shift+a", "ctrl+c", "ctrl+x", "ctrl+v", "ctrl+shift+c", "ctrl+shift+x",
             "ctrl+shift+v", "shift+Insert", "ctrl+i", "ctrl+slash"]
# F5 saves and starts the game on the world, whose window the soak then closes; Ctrl+Shift+E
# exports a picture.
FILE_KEYS = ["ctrl+s", "ctrl+shift+s", "ctrl+o", "ctrl+n", "F5", "ctrl+shift+e"]
MODIFIERS = [None, None, None, "shift", "ctrl", "alt"]
# What a world maker types into a value field, the field's limits and beyond them included.
VALUES = ["0", "1", "-1", "5", "42", "100", "100000", "200000", "300000", "999999", "2147483647",
          "-2147483648", "2147483648", "-2147483649", "99999999999", "1e5", "12abc", "", " 42",
          "+7", "0x10", "-0", "1 000", "１２", "٣"]
FIELD_ENDS = ["Return", "Return", "Tab", "Escape", None]
# Weights of the docks the user goes to, by name; a dock nobody could name gets 1.
DOCK_WEIGHTS = {"Палитра": 4, "Слои": 2, "Миникарта": 3, "Замечания": 2, "Свойства": 3}
MENU_BAR, TOOL_BAR = 8, 33  # rows of the menu bar and the toolbar, from the window's top


class EditorUser:
    def __init__(self, s, rng, note):
        self.s, self.rng, self.note = s, rng, note
        self.layout = None
        self.screen = None  # Rect of the whole screen

    # --- where ----------------------------------------------------------------------------

    def on_map(self):
        return self.layout.map.point(self.rng, margin=4)

    def off_map(self):
        """A point beside the map on some side, on the screen."""
        m, r = self.layout.map, self.rng
        side = r.choice(["left", "right", "above", "below"])
        x, y = self.on_map()
        far = r.choice([3, 10, 40, 150, 400])
        if side == "left":
            x = m.left - far
        elif side == "right":
            x = m.right + far
        elif side == "above":
            y = m.top - far
        else:
            y = m.bottom + far
        return (min(max(x, 0), self.screen.right - 1), min(max(y, 0), self.screen.bottom - 1))

    def window_point(self, dx, dy):
        w = self.layout.window
        return w.left + dx, w.top + dy

    # --- mouse and keys -------------------------------------------------------------------

    def with_modifier(self, argv):
        modifier = self.rng.choice(MODIFIERS)
        if modifier is None:
            return argv, ""
        return ["keydown", modifier, *argv, "keyup", modifier], f" with {modifier}"

    def click(self, x, y, button=1, what="", repeat=1):
        argv, held = self.with_modifier(["mousemove", x, y, "click", "--repeat", repeat,
                                         "--delay", 60, button])
        self.note(f"{'double ' if repeat == 2 else ''}click {button}{held} at {x},{y}{what}")
        xdo(self.s, *argv)

    def drag(self, button, points, what="", hold_space=False):
        moves = []
        for px, py in points[1:]:
            moves += ["mousemove", px, py, "sleep", 0.04]
        argv = ["mousemove", *points[0], "sleep", 0.05, "mousedown", button, *moves,
                "mouseup", button]
        held = " with space held" if hold_space else ""
        if hold_space:
            argv = ["keydown", "space", *argv, "keyup", "space"]
        else:
            argv, held = self.with_modifier(argv)
        self.note(f"drag {button}{held}{what} through {points}")
        xdo(self.s, *argv)

    def key(self, key):
        self.note(f"key {key}")
        xdo(self.s, "key", key)

    # --- the actions ----------------------------------------------------------------------

    def act(self):
        """One random action; those that need the map or a dock do something else when the
        layout has none."""
        on_map = [self.map_click, self.stroke, self.pan, self.wheel]
        on_docks = [self.dock, self.properties, self.dock_title]
        actions = {self.map_click: 22, self.stroke: 18, self.pan: 4, self.wheel: 5,
                   self.key_action: 24, self.file_key: 3, self.dock: 10, self.properties: 7,
                   self.dock_title: 2, self.menu: 3, self.toolbar: 3}
        action = self.rng.choices(list(actions), list(actions.values()))[0]
        if (action in on_map and not self.layout.map) or (
                action in on_docks and not self.layout.docks):
            action = self.key_action
        action()

    def map_click(self):
        x, y = self.on_map()
        button = self.rng.choices([1, 3], [75, 25])[0]
        self.click(x, y, button, " on the map", repeat=self.rng.choices([1, 2], [92, 8])[0])

    def stroke(self):
        """A stroke of the left button (now and then the right one, picking as it goes) that
        may leave the map and come back, and end on it or off it."""
        r = self.rng
        points = [self.on_map()]
        for _ in range(r.randint(1, 5)):
            points.append(self.off_map() if r.random() < 0.35 else self.on_map())
        if r.random() < 0.7:
            points.append(self.on_map())
        self.drag(r.choices([1, 3], [88, 12])[0], points, " on the map")

    def pan(self):
        r = self.rng
        points = [self.on_map() for _ in range(r.randint(2, 4))]
        if r.random() < 0.5:
            self.drag(2, points, " (pan)")
        else:
            self.drag(1, points, " (pan)", hold_space=True)

    def wheel(self):
        x, y = self.on_map()
        button, turns = self.rng.choice([4, 5, 6, 7]), self.rng.randint(1, 4)
        argv, held = self.with_modifier(["mousemove", x, y, "click", "--repeat", turns, button])
        self.note(f"wheel {button} x{turns}{held} at {x},{y}")
        xdo(self.s, *argv)

    def key_action(self):
        r = self.rng
        group = r.choices([TOOL_KEYS, DIGITS, EDIT_KEYS], [30, 30, 40])[0]
        self.key(r.choice(group))

    def file_key(self):
        self.key(self.rng.choice(FILE_KEYS))

    def pick_dock(self, name=None):
        docks = self.layout.docks
        if name:
            return self.layout.dock(name)
        return self.rng.choices(docks, [DOCK_WEIGHTS.get(d.name, 1) for d in docks])[0]

    def dock(self):
        d, r = self.pick_dock(), self.rng
        x, y = d.body.point(r, margin=3)
        what = f" in {d.name or 'a dock'}"
        choice = r.choices(["click", "double", "drag", "wheel"], [65, 15, 12, 8])[0]
        if choice == "click":
            self.click(x, y, r.choices([1, 3], [85, 15])[0], what)
        elif choice == "double":
            self.click(x, y, 1, what, repeat=2)
        elif choice == "drag":
            self.drag(1, [(x, y)] + [d.body.point(r) for _ in range(r.randint(1, 3))], what)
        else:
            button, turns = r.choice([4, 5]), r.randint(1, 3)
            self.note(f"wheel {button} x{turns} at {x},{y}{what}")
            xdo(self.s, "mousemove", x, y, "click", "--repeat", turns, button)

    def properties(self):
        """A value typed into a field of Свойства, mostly for a character placed just now;
        sometimes a digit or a tool key after it, as a world maker choosing a brush does."""
        r = self.rng
        d = self.pick_dock("Свойства")
        if d is None:
            return self.dock()
        if self.layout.map and r.random() < 0.6:
            layers = self.pick_dock("Слои")
            if layers and r.random() < 0.7:
                # Персонажи, the top row, on its name past the eye and the lock: a click works
                # wherever the keyboard's focus is.
                x, y = layers.body.left + 80, layers.body.top + 8
                self.note(f"click 1 at {x},{y} on Персонажи in Слои")
                xdo(self.s, "mousemove", x, y, "click", 1)
            else:
                self.key(r.choice(["ctrl+Page_Up", "ctrl+Page_Up", "ctrl+Page_Down"]))
            self.key("b")
            self.key(r.choice("12345678"))
            x, y = self.on_map()
            self.note(f"click 1 at {x},{y} on the map (a character there)")
            xdo(self.s, "mousemove", x, y, "click", 1)
        body = d.body
        x = body.left + body.width // 2 + r.randrange(max(body.width // 2 - 4, 1))
        y = body.top + body.height // 4 + r.randrange(max(body.height * 3 // 4, 1))
        # One field, or several one after another with Tab, as a form is filled in.
        values = [r.choice(VALUES) for _ in range(r.choice([1, 1, 2, 4, 8]))]
        end = r.choice(FIELD_ENDS)
        self.note(f"values {values} typed from {x},{y} in Свойства, Tab between, then {end}")
        xdo(self.s, "mousemove", x, y, "click", 1, "sleep", 0.05)
        for i, value in enumerate(values):
            if i:
                xdo(self.s, "key", "Tab")
            xdo(self.s, "key", "ctrl+a")
            if value:
                xdo(self.s, "type", "--delay", 10, value)
            else:
                xdo(self.s, "key", "BackSpace")
        if end:
            xdo(self.s, "key", end)
        if r.random() < 0.3:
            self.key(r.choice(DIGITS + TOOL_KEYS[:4]))

    def dock_title(self):
        """Floats a dock, docks it again, closes it or drags it somewhere else."""
        d, r = self.pick_dock(), self.rng
        name = d.name or "a dock"
        bar = d.title_bar
        choice = r.choices(["double", "float", "close", "drag"], [35, 20, 10, 35])[0]
        if choice in ("double", "drag"):
            x = bar.left + 8 + r.randrange(max(d.float_button.left - bar.left - 16, 1))
            y = bar.top + bar.height // 2
            if choice == "double":
                self.note(f"double click 1 on the title of {name} at {x},{y}")
                xdo(self.s, "mousemove", x, y, "click", "--repeat", 2, "--delay", 60, 1)
            else:
                w = self.layout.window
                to = r.choice([(w.left + 3, r.randrange(w.top, w.bottom)),
                               (w.right - 3, r.randrange(w.top, w.bottom)),
                               (r.randrange(w.left, w.right), w.bottom - 30),
                               w.point(r, margin=20)])
                self.drag(1, [(x, y), ((x + to[0]) // 2, (y + to[1]) // 2), to],
                          f" the title of {name}")
        else:
            button = d.float_button if choice == "float" else d.close_button
            x, y = button.left + 5, button.top + 5
            self.note(f"click 1 on the {choice} button of {name} at {x},{y}")
            xdo(self.s, "mousemove", x, y, "click", 1)

    def menu(self):
        """Opens a menu of the menu bar and goes somewhere in it."""
        r = self.rng
        x, y = self.window_point(5 + r.randrange(330), MENU_BAR)
        path = ["Down"] * r.randint(1, 9)
        if r.random() < 0.3:
            path += ["Right"] + ["Down"] * r.randint(0, 5)
        path.append(r.choices(["Return", "Escape"], [70, 30])[0])
        self.note(f"menu bar at {x},{y}, then {' '.join(path)}")
        xdo(self.s, "mousemove", x, y, "click", 1, "sleep", 0.2, "key", "--delay", 40, *path)

    def recent(self, index):
        """The index-th of the recent worlds, from Файл's third entry."""
        x, y = self.window_point(27, MENU_BAR)
        path = ["Down"] * 3 + ["Right"] + ["Down"] * (index + 1) + ["Return"]
        self.note(f"recent world {index + 1}: Файл at {x},{y}, then {' '.join(path)}")
        xdo(self.s, "mousemove", x, y, "click", 1, "sleep", 0.2, "key", "--delay", 40, *path)

    def toolbar(self):
        x, y = self.window_point(10 + self.rng.randrange(420), TOOL_BAR)
        self.click(x, y, 1, " on the toolbar")
