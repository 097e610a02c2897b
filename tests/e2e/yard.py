"""The real game on the yard sample world, played through the screen: where the controls sit,
what a cell must look like, and each action of a round with the check that it happened."""

import argparse
import os
import subprocess
import time

from xgame import Failure, poll, read_bmp

CELL, VIEW = 30, 20
GROUND, WALL, CANNABIS, BLOOD, POOP, SHOP = "012345"
JUNKIE = ord("6")
PLAYER_POWER = 1  # at the start of a game
# Clicks stay in view columns and rows 0..16: further right or down a walk scrolls the view.
CLICKABLE = 17

# The window's named panel colours.
TEAL = (0, 128, 128)
MONEY_GREEN = (192, 220, 192)

# Entries of the junkie's menu (data/menu6.txt) and of the poop's (data/menu_t3.txt).
BUY_ENTRY, ROB_ENTRY, FIGHT_ENTRY = 1, 2, 3
EAT_ENTRY = 0

ROB_LOST = ("Ты получил пизды - чувак оказался сильнее. Он отобрал у тебя все деньги. "
            "И твое здоровье -10")
ROB_SEEN = "Тебя запалили за шмоном - Авторитет у учителей -10"
FIGHT_WON = "Дааа .. пизды получат все :)"
POOP_EATEN = "Энергия какашек помогает в драке - Сила +5"
ACCOSTED = "Пацан есть рубль ? А два ? А телефон позвонить ? За пиздеж в рот берешь ?"

# What the game says, and its dialogs' titles, in each language it speaks.
TEXTS = {
    "ru": dict(rob_lost=ROB_LOST, rob_seen=ROB_SEEN, fight_won=FIGHT_WON, poop_eaten=POOP_EATEN,
               accosted=ACCOSTED, open_territory="Открыть карту территории",
               open_heroes="Открыть карту героев"),
    "en": dict(rob_lost="You got your ass kicked - the dude was stronger. He took all your "
                        "money. And your health -10",
               rob_seen="You got busted shaking him down - Standing with teachers -10",
               fight_won="Yeaaah .. everybody gets their ass kicked :)",
               poop_eaten="Poop power helps in a fight - Punch +5",
               accosted="Kid, got a buck ? How about two ? Lend us your phone ? "
                        "Talkin' back, are ya ?",
               open_territory="Open territory map", open_heroes="Open heroes map"),
}


class Rect:
    def __init__(self, left, top, width, height):
        self.left, self.top, self.width, self.height = left, top, width, height

    def at(self, dx, dy):
        return self.left + dx, self.top + dy

    def inner(self, left, top, width, height):
        return Rect(self.left + left, self.top + top, width, height)

    def centre(self):
        return self.at(self.width // 2, self.height // 2)


class Yard:
    """The yard as its map files give it: terrain by [x][y], the characters by cell."""

    def __init__(self, maps_dir):
        with open(os.path.join(maps_dir, "yard-territory.txt"), "rb") as f:
            lines = f.read().decode("latin-1").replace("\r", "").split("\n")
        self.terrain = [list(line[:100]) for line in lines[:100]]
        self.heroes = {}
        with open(os.path.join(maps_dir, "yard-heroes.txt"), "rb") as f:
            lines = f.read().decode("latin-1").replace("\r", "").split("\n")
        for n, line in enumerate(lines):
            x, y = divmod(n, 101)
            fields = [int(v) for v in line.split(",")] if line else [0]
            if fields[0] in (0, 48) or x >= 100 or y >= 100 or self.terrain[x][y] != GROUND:
                continue
            self.heroes[(x, y)] = {"Kind": fields[0], "Money": fields[1], "Health": fields[2],
                                   "Power": fields[3], "Prices": fields[4:9:2]}

    def the_junkie(self):
        junkies = [h for h in self.heroes.values() if h["Kind"] == JUNKIE]
        if len(junkies) != 1:
            raise Failure(f"the yard should have one junkie, it has {len(junkies)}")
        return junkies[0]

    def walk_end(self, fx, fy, tx, ty):
        """Where a right click on (tx, ty) leaves the player: along x, then along y, each run
        stopping in front of a wall."""
        def run(start, target, wall_at):
            at, step, cell = start, 1 if target > start else -1, start
            while not wall_at(cell):
                at = cell
                if cell == target:
                    break
                cell += step
            return at
        x = run(fx, tx, lambda c: self.terrain[c][fy] == WALL)
        return x, run(fy, ty, lambda r: self.terrain[x][r] == WALL)

    def plan(self, start, goals):
        """The fewest clicks that take the player from start onto one of goals, stopping on the
        way only on plain ground, where nothing opens; None if there are none."""
        targets = [(x, y) for x in range(CLICKABLE) for y in range(CLICKABLE)]
        came = {start: None}
        queue = [start]
        for state in queue:
            for goal in goals:
                if self.walk_end(*state, *goal) == goal:
                    clicks = [goal]
                    while came[state]:
                        state, click = came[state]
                        clicks.append(click)
                    return clicks[::-1]
            for target in targets:
                end = self.walk_end(*state, *target)
                if end not in came and self.terrain[end[0]][end[1]] == GROUND:
                    came[end] = (state, target)
                    queue.append(end)
        return None


class Bitmaps:
    """The data folder's pictures, read as the game reads them."""

    def __init__(self, data_dir):
        self.dir = data_dir
        self._cache = {}

    def __getitem__(self, name):
        if name not in self._cache:
            self._cache[name] = read_bmp(os.path.join(self.dir, name))
        return self._cache[name]

    def texture(self, kind):
        return self[f"texture{int(kind) + 1}.bmp"]

    def heroes(self):
        return [self[f"hero{n}.bmp"] for n in range(1, 9)]

    def characters(self):
        return [self[n] for n in sorted(os.listdir(self.dir))
                if n.startswith("chuvak") and n.endswith(".bmp")]


class Screen:
    """What the game's window shows, read from screenshots: controls at their designed places
    from the window's origin, cells composed from the data folder's bitmaps."""

    def __init__(self, bitmaps, origin, size):
        left, top = origin
        self.bmp = bitmaps
        self.map = Rect(left, top, 600, 600)
        self.side = Rect(left + size[0] - 185, top, 185, size[1])
        self.menu = Rect(left + 270, top + 150, 241, 225)
        self.buy = Rect(left + 216, top + 152, 313, 177)
        self.hero_panel = Rect(left + 168, top + 72, 393, 305)
        self.info = Rect(left + 80, top + 304, 409, 217)
        self.lists = self.side.inner(8, 456, 169, 97)  # ListBox1 and ListBox2 share the place
        self.minimap = self.side.inner(8, 344, 100, 100)
        self.prices = self.buy.inner(8, 8, 297, 57)
        self.goods = self.buy.inner(8, 72, 297, 65)
        self.photo = self.hero_panel.inner(208, 16, 169, 177)
        self.mark = (0, 0)  # the click marker's top-left pixel in the map view
        self.wood = None

    def cell_pixel(self, cx, cy, dx=15, dy=15):
        return self.map.at(cx * CELL + dx, cy * CELL + dy)

    def marker_at(self, x, y):
        """The marker's colour at map pixel (x, y), or None where it is not drawn."""
        mx, my = x - self.mark[0], y - self.mark[1]
        marker = self.bmp["krestik.bmp"]
        if 0 <= mx < marker.width and 0 <= my < marker.height and marker.opaque(mx, my):
            return marker.px(mx, my)
        return None

    def uncovered(self, cx, cy, covers):
        """The pixels of a cell, less a border where a selection frame may lie, over which
        neither the marker nor an opaque pixel of covers is drawn."""
        for y in range(4, CELL - 4):
            for x in range(4, CELL - 4):
                if not any(c.opaque(x, y) for c in covers) and not self.marker_at(
                        cx * CELL + x, cy * CELL + y):
                    yield x, y

    def at_cell(self, shot, cx, cy, x, y):
        return shot.px(*self.map.at(cx * CELL + x, cy * CELL + y))

    def cell_shows(self, shot, cx, cy, layers):
        """The whole cell is the layers drawn in order, the marker on top."""
        for y in range(CELL):
            for x in range(CELL):
                colour = layers[0].px(x, y)
                for layer in layers[1:]:
                    if layer.opaque(x, y):
                        colour = layer.px(x, y)
                colour = self.marker_at(cx * CELL + x, cy * CELL + y) or colour
                if self.at_cell(shot, cx, cy, x, y) != colour:
                    return False
        return True

    def sprite_shown(self, shot, cx, cy, sprite, covers=()):
        """The sprite's opaque pixels show at the cell wherever nothing of covers, nor the
        marker, lies on them (a border where a selection frame may lie left out)."""
        checked = 0
        for (x, y), colour in sprite.drawn():
            if not (4 <= x < CELL - 4 and 4 <= y < CELL - 4):
                continue
            if any(c.opaque(x, y) for c in covers) or self.marker_at(cx * CELL + x,
                                                                       cy * CELL + y):
                continue
            if self.at_cell(shot, cx, cy, x, y) != colour:
                return False
            checked += 1
        return checked > 20

    def player_frame(self, shot, cx, cy):
        return next((n + 1 for n, hero in enumerate(self.bmp.heroes())
                     if self.sprite_shown(shot, cx, cy, hero)), None)

    def terrain_shown(self, shot, cell, kind):
        """The terrain shows wherever nothing could lie over it: the player, his gun, the
        marker or a character (one may have stepped there)."""
        texture, ground = self.bmp.texture(kind), self.bmp.texture(GROUND)
        covers = self.bmp.heroes() + [self.bmp["gun0.bmp"]] + self.bmp.characters()
        points = list(self.uncovered(*cell, covers))
        telling = [p for p in points if texture.px(*p) != ground.px(*p)] if kind != GROUND \
            else points
        if len(telling) < 10:
            raise Failure(f"too few uncovered pixels tell terrain {kind} from ground")
        return all(self.at_cell(shot, *cell, *p) == texture.px(*p) for p in points)

    def junkies(self, shot, player):
        sprite = self.bmp["chuvak61.bmp"]
        return [(x, y) for x in range(VIEW) for y in range(VIEW)
                if (x, y) != player and self.sprite_shown(shot, x, y, sprite)]

    def panel_colour(self, shot):
        """The side panel's bare background, the colour of every plain panel."""
        return shot.px(*self.side.at(150, 400))

    def info_shown(self, shot):
        return all(shot.px(*self.info.at(*p)) == MONEY_GREEN for p in ((5, 200), (400, 5)))

    def hero_panel_shown(self, shot):
        return all(shot.px(*self.hero_panel.at(*p)) == TEAL for p in ((300, 240), (385, 295)))

    def buy_panel_shown(self, shot):
        colour = self.panel_colour(shot)
        return all(shot.px(*self.buy.at(*p)) == colour for p in ((150, 68), (290, 155)))

    def remember_menu(self, shot):
        # The wood grain at a few places between the menu's buttons, to know it again later.
        self.wood = [(p, shot.px(*self.menu.at(*p))) for p in ((3, 50), (237, 120), (120, 37))]
        if len({c for _, c in self.wood}) < 2:
            raise Failure("the game menu's wood grain is not on the screen")

    def menu_shown(self, shot):
        return all(shot.px(*self.menu.at(*p)) == c for p, c in self.wood)

    def wall_shows(self, shot, cx, cy):
        return self.cell_shows(shot, cx, cy, [self.bmp.texture(WALL)])

    def list_shown(self, shot):
        return shot.px(*self.lists.at(60, 90)) != self.panel_colour(shot)

    def clock_has_ticked(self, shot):
        return shot.px(*self.minimap.at(50, 50)) != self.panel_colour(shot)

    def portrait_shown(self, shot, face):
        """The portrait stretched over the photo, checked where the picture is of one colour
        around the point, so that any way of stretching gives that colour."""
        checked = 0
        for py in range(5, self.photo.height - 5, 8):
            for px in range(5, self.photo.width - 5, 8):
                sx = int((px + 0.5) * face.width / self.photo.width)
                sy = int((py + 0.5) * face.height / self.photo.height)
                near = {face.px(sx + dx, sy + dy) for dx in (-2, 0, 2) for dy in (-2, 0, 2)}
                if len(near) != 1:
                    continue
                if shot.px(*self.photo.at(px, py)) != near.pop():
                    return False
                checked += 1
        return checked > 20

    def text_rows(self, shot, rect):
        """The middles of the lines of text in a list or memo, offsets from its top: runs of
        pixel rows that are not all of one colour (the scroll bar's strip left out)."""
        rows, run = [], None
        for y in range(3, rect.height - 2):
            plain = len({shot.px(*rect.at(x, y)) for x in range(5, rect.width - 22)}) == 1
            if not plain and run is None:
                run = y
            elif plain and run is not None:
                rows.append((run + y - 1) // 2)
                run = None
        return rows

    def side_value(self, row):
        """A line of the side panel's values: 0 money, 1 health, 2 power."""
        return self.side.inner(17, 49 + 24 * row, 160, 16)

    def region(self, shot, rect):
        return [shot.px(*rect.at(x, y)) for y in range(rect.height) for x in range(rect.width)]


class Game:
    """The game's process on the session's screen, and the actions of a round."""

    def __init__(self, session, binary, data_dir, maps_dir, log_path, lang=None):
        """lang: "ru" or "en" given on the game's command line; none, the session's Russian."""
        self.s = session
        self.texts = TEXTS[lang or "ru"]
        self.bmp = Bitmaps(data_dir)
        self.yard = Yard(maps_dir)
        self.junkie = self.yard.the_junkie()
        self.maps_dir = maps_dir
        self.process = session.start([binary] + (["--lang", lang] if lang else []), cwd=maps_dir,
                                     log_path=log_path)
        self.player = (0, 0)
        self.menu_rows = None
        self.said = []  # the information panel's texts, in order

    def wait(self, what, check, timeout=5):
        """The first screenshot on which check holds."""
        def attempt():
            self.expect_alive()
            shot = self.s.shot()
            return shot if check(shot) else None
        return poll(attempt, timeout, what)

    def expect_alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the game ended early with exit code {self.process.returncode}")

    # --- panels ---------------------------------------------------------------------------

    def read_info(self):
        """The information panel's whole text, copied out of its memo with the keyboard."""
        self.s.focus(self.window)
        self.s.click(*self.screen.info.at(200, 160))
        self.s.key("ctrl+a", "ctrl+c")
        return poll(self.s.clipboard, 5, "the information text on the clipboard")

    def expect_info(self, *texts):
        self.wait("the information panel", self.screen.info_shown)
        deadline = time.monotonic() + 5
        while True:
            text = self.read_info()
            if text in texts:
                self.said.append(text)
                return text
            if time.monotonic() > deadline:
                raise Failure(f"the information panel says {text!r}, expected one of {texts!r}")
            time.sleep(0.1)

    def close_info(self):
        self.s.click(*self.screen.info.inner(160, 184, 79, 22).centre())
        self.wait("the information panel to close", lambda s: not self.screen.info_shown(s))

    def close_info_if_shown(self):
        if self.screen.info_shown(self.s.shot()):
            self.close_info()

    def side_changes(self, row, action, what):
        """Runs action; the side panel's line shows another value by the clock's next tick."""
        before = self.screen.region(self.s.shot(), self.screen.side_value(row))
        action()
        self.wait(what, lambda s: self.screen.region(s, self.screen.side_value(row)) != before,
                  timeout=3)

    def menu_entry(self, n):
        return self.screen.lists.at(60, self.menu_rows[n])

    # --- the round --------------------------------------------------------------------------

    def start_screen(self):
        self.window = poll(lambda: self.expect_alive() or self.s.windows("Form1"), 20,
                           "the game window")[0]
        x, y, width, height = self.s.geometry(self.window)
        self.screen = Screen(self.bmp, (x, y), (width, height))
        sc = self.screen
        # Before a map is loaded the map view shows the window's own background.
        shot = self.wait("the game menu", lambda s: s.px(*sc.menu.at(3, 50)) != s.px(
            *sc.map.at(100, 500)), timeout=10)
        sc.remember_menu(shot)

    def load(self, territory="yard-territory.txt", heroes="yard-heroes.txt"):
        sc, b = self.screen, self.bmp
        self.s.click(*sc.menu.inner(8, 8, 225, 25).centre())  # "Загрузить карту"
        for title, name in ((self.texts["open_territory"], territory),
                            (self.texts["open_heroes"], heroes)):
            answer_file_dialog(self.s, title, os.path.join(self.maps_dir, name))
        self.wait("the yard on the map view", lambda s:
                  sc.wall_shows(s, 9, 8)  # under the game menu, which is gone
                  and sc.cell_shows(s, 2, 1, [b.texture(CANNABIS)])
                  and sc.cell_shows(s, 3, 10, [b.texture(POOP)])
                  and sc.cell_shows(s, 4, 14, [b.texture(SHOP)])
                  and sc.cell_shows(s, 0, 0, [b.texture(GROUND), b["gun0.bmp"], b["hero1.bmp"]]))
        self.wait("the clock's first tick", sc.clock_has_ticked, timeout=3)

    def right_click(self, cell):
        """Walks towards cell; the player is drawn where the walk ends."""
        end = self.yard.walk_end(*self.player, *cell)
        x, y = self.screen.cell_pixel(*cell)
        self.s.click(x, y, button=3)
        self.screen.mark = (x - self.screen.map.left, y - self.screen.map.top)
        self.player = end
        self.wait(f"the player on cell {end}", lambda s: self.screen.player_frame(s, *end))

    def walk_to_junkie(self, timeout=60, where=lambda cell: True):
        """The junkie wanders: find him on the screen, at a cell that where accepts, and walk
        towards him until the player stands on him, which keeps him where he is."""
        sc = self.screen
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.close_info_if_shown()  # a passer-by may have accosted the player
            shot = self.s.shot()
            if self.junkie_under_player(shot):
                if sc.list_shown(shot):
                    break
                # He came to the player, who must arrive again for the menu: a click in place.
                clicks = [self.player]
            else:
                found = [c for c in sc.junkies(shot, self.player)
                         if max(c) < CLICKABLE and where(c)]
                clicks = self.yard.plan(self.player, found) if found else None
            if not clicks:
                time.sleep(0.2)
                continue
            self.right_click(clicks[0])
            if len(clicks) == 1:
                try:
                    self.wait("the junkie's menu", lambda s: sc.list_shown(
                        s) and self.junkie_under_player(s), timeout=1)
                except Failure:
                    pass  # he stepped away before the click arrived
        else:
            raise Failure(f"could not reach the junkie in {timeout} s")
        self.menu_rows = sc.text_rows(shot, sc.lists)
        if len(self.menu_rows) != 7:
            raise Failure(f"the junkie's menu shows {len(self.menu_rows)} lines, not 7")

    def junkie_under_player(self, shot):
        frame = self.screen.player_frame(shot, *self.player)
        over_him = [self.bmp[f"hero{frame}.bmp"], self.bmp["gun0.bmp"]] if frame else []
        return frame and self.screen.sprite_shown(shot, *self.player, self.bmp["chuvak61.bmp"],
                                                  over_him)

    def inspect(self):
        sc = self.screen
        self.s.click(*sc.cell_pixel(*self.player), button=1)
        face = self.bmp["nark.bmp"]
        self.wait("the character panel with the junkie's portrait",
                  lambda s: sc.hero_panel_shown(s) and sc.portrait_shown(s, face))
        self.s.click(*sc.hero_panel.inner(136, 264, 121, 22).centre())  # "Закрыть"
        self.wait("the character panel to close", lambda s: sc.wall_shows(s, 12, 4))

    def open_buy_panel(self):
        """"Купить" in the menu, then the second of the three prices with its description."""
        sc = self.screen
        if self.junkie["Prices"][1] not in (10, 20, 30):
            raise Failure(f"the junkie's second price {self.junkie['Prices'][1]} has no goods")
        self.s.double_click(*self.menu_entry(BUY_ENTRY))
        shot = self.wait("the Buy panel", sc.buy_panel_shown)
        rows = sc.text_rows(shot, sc.prices)
        if len(rows) != 3:
            raise Failure(f"the Buy panel lists {len(rows)} prices, not 3")
        if sc.text_rows(shot, sc.goods):
            raise Failure("the goods' description is not empty before a price is chosen")
        self.s.click(*sc.prices.at(60, rows[1]))
        self.wait("the goods' description", lambda s: sc.text_rows(s, sc.goods))

    def buy(self):
        def open_and_buy():
            self.open_buy_panel()
            self.s.click(*self.screen.buy.inner(48, 144, 81, 22).centre())  # "Купить"
            self.wait("the Buy panel to close", lambda s: self.screen.wall_shows(s, 8, 8))
        self.side_changes(0, open_and_buy, "the side panel's money after the purchase")

    def rob(self):
        def rob_once():
            self.s.double_click(*self.menu_entry(ROB_ENTRY))
            if lost:
                self.expect_info(self.texts["rob_lost"], self.texts["rob_seen"])  # a teacher nearby has the last word
                self.close_info()
        lost = self.junkie["Power"] >= PLAYER_POWER  # a tie goes to the character
        if lost:
            self.side_changes(1, rob_once, "the side panel's health after the lost robbery")
        else:
            rob_once()
        self.wait("poop under the player",
                  lambda s: self.screen.terrain_shown(s, self.player, POOP))

    def fight(self):
        # A blow of the player's power each tick until the junkie's health is below 1, then
        # the tick that finds him dead.
        ticks = -(-self.junkie["Health"] // PLAYER_POWER) + 1
        if ticks * self.junkie["Power"] >= 90:
            raise Failure("the junkie would beat the player in a fight")
        self.s.double_click(*self.menu_entry(FIGHT_ENTRY))
        self.wait("the end of the fight", self.screen.info_shown, timeout=ticks * 0.5 + 10)
        self.expect_info(self.texts["fight_won"])
        self.close_info()
        self.yard.terrain[self.player[0]][self.player[1]] = BLOOD
        self.wait("the blood puddle under the player",
                  lambda s: self.screen.terrain_shown(s, self.player, BLOOD), timeout=3)

    def eat(self):
        sc = self.screen
        poops = [(x, y) for x in range(CLICKABLE) for y in range(CLICKABLE)
                 if self.yard.terrain[x][y] == POOP]
        clicks = self.yard.plan(self.player, poops)
        if not clicks:
            raise Failure("no poop the player can walk to")
        for cell in clicks:
            self.close_info_if_shown()
            self.right_click(cell)
        shot = self.wait("the poop's menu", sc.list_shown)
        rows = sc.text_rows(shot, sc.lists)
        if len(rows) != 3:
            raise Failure(f"the poop's menu shows {len(rows)} lines, not 3")
        self.close_info_if_shown()
        self.side_changes(2, lambda: self.s.double_click(*sc.lists.at(60, rows[EAT_ENTRY])),
                          "the side panel's power after eating")
        self.expect_info(self.texts["poop_eaten"], self.texts["accosted"])  # once the poop is gone, a passer-by may come
        self.wait("the poop's menu to close", lambda s: not sc.list_shown(s))
        self.close_info()
        self.yard.terrain[self.player[0]][self.player[1]] = GROUND
        self.wait("ground under the player",
                  lambda s: sc.terrain_shown(s, self.player, GROUND))

    def quit(self):
        sc = self.screen
        self.s.click(*sc.side.inner(8, 8, 169, 17).centre())  # "Меню"
        self.close_info_if_shown()  # the clock stops now, but it may just have ticked
        self.wait("the game menu", sc.menu_shown)
        self.s.click(*sc.menu.inner(8, 136, 225, 25).centre())  # "Выход"
        try:
            code = self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end after Выход")
        if code != 0:
            raise Failure(f"the game ended with exit code {code}")


# Longer than any file name a test's dialogs propose.
PROPOSED_NAME_MAX = 80


def answer_file_dialog(session, title, path):
    """Types path into the file dialog called title, over the name it proposes, and accepts it.
    The name field's completer may still be showing a list for what was typed before, and then
    takes the first Return for itself: Return is pressed again while the dialog stays open."""
    dialog = poll(lambda: session.windows(title), 10, f"the dialog {title!r}")[0]
    session.focus(dialog)
    # The name the dialog proposes is erased key by key: selecting it would make the game the
    # owner of the X selection, which a test of pasting must find unowned.
    session._run("xdotool", "key", "--delay", "2", "End", *["BackSpace"] * PROPOSED_NAME_MAX)
    session.type_text(path)
    deadline = time.monotonic() + 20
    while True:
        session.key("Return")
        try:
            poll(lambda: not session.windows(title), 2, f"the dialog {title!r} to accept")
            return
        except Failure:
            if time.monotonic() > deadline:
                raise


def game_arguments(description, out_help):
    """The command line of a test that plays the real game: its binary, the data folder, the
    sample worlds and the folder for what it writes, all made absolute; the last one exists."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--game", required=True, help="the brakkenfold binary")
    parser.add_argument("--data", required=True, help="the data folder")
    parser.add_argument("--maps", required=True, help="the folder of the sample worlds")
    parser.add_argument("--out", required=True, help=out_help)
    parser.add_argument("--lang", choices=("ru", "en"), help="the language the game is asked for")
    args = parser.parse_args()
    for name in ("game", "data", "maps", "out"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    os.makedirs(args.out, exist_ok=True)
    return args
