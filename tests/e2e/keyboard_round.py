#!/usr/bin/env python3
"""A round of the real game on the yard sample world under Xvfb with the keyboard alone: load
from the menu, walk to the junkie with the cursor keys and Return, inspect him with Space, buy
from him through his menu and the Buy panel, visit the shop and close it with Escape, save from
the menu with Ctrl+S and quit with Ctrl+Q, exit code 0. No mouse event is sent."""

import os
import shutil
import sys
import time

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from xgame import Failure, XSession, poll
from yard import BUY_ENTRY, SHOP, Game, Rect, answer_file_dialog, game_arguments

SKY_BLUE = (166, 202, 240)
SAVE_TITLES = ("Сохранить карту территории", "Сохранить карту героев")


class KeyboardGame(Game):
    """The round's actions by keys; the cursor starts on the player's cell at the load."""

    def __init__(self, *args):
        super().__init__(*args)
        self.cursor = (0, 0)

    def keys(self, *keys):
        self.s._run("xdotool", "key", "--delay", "40", *keys)

    def shop_shown(self, shot):
        shop = Rect(self.screen.map.left - 8, self.screen.map.top + 120, 569, 241)
        return all(shot.px(*shop.at(*p)) == SKY_BLUE for p in ((20, 20), (540, 220)))

    def load(self, territory="yard-territory.txt", heroes="yard-heroes.txt"):
        sc, b = self.screen, self.bmp
        self.s.focus(self.window)
        self.keys("space")  # "Загрузить карту" has the focus at the start
        for title, name in (("Открыть карту территории", territory),
                            ("Открыть карту героев", heroes)):
            answer_file_dialog(self.s, title, os.path.join(self.maps_dir, name))
        self.wait("the yard on the map view", lambda s: sc.wall_shows(s, 9, 8))
        self.wait("the clock's first tick", sc.clock_has_ticked, timeout=3)

    def close_info(self):
        self.keys("Escape")
        self.wait("the information panel to close", lambda s: not self.screen.info_shown(s))

    def read_info(self):
        """The information panel's text: it has the focus while it is shown."""
        self.keys("ctrl+a", "ctrl+c")
        return poll(self.s.clipboard, 5, "the information text on the clipboard")

    def map_focus(self):
        """An action list shown after a walk has the focus, and Escape gives it to the map. A
        list shown while the focus went to the map after a panel closed: Escape opens "Меню",
        and a second Escape, "Вернуться к игре", brings the map back."""
        sc = self.screen
        if not sc.list_shown(self.s.shot()):
            return
        self.keys("Escape")
        time.sleep(0.3)
        if sc.menu_shown(self.s.shot()):
            self.keys("Escape")
            self.wait("the menu to close", lambda s: not sc.menu_shown(s))

    def cursor_to(self, cell):
        dx, dy = cell[0] - self.cursor[0], cell[1] - self.cursor[1]
        moves = (["Right"] * dx if dx > 0 else ["Left"] * -dx) + (
            ["Down"] * dy if dy > 0 else ["Up"] * -dy)
        if moves:
            self.keys(*moves)
        self.cursor = cell

    def right_click(self, cell):
        """Walks towards cell as a right click on it would: Return on the cursor there."""
        self.map_focus()
        end = self.yard.walk_end(*self.player, *cell)
        self.cursor_to(cell)
        self.keys("Return")
        x, y = self.screen.cell_pixel(*cell)
        self.screen.mark = (x - self.screen.map.left, y - self.screen.map.top)
        self.player = end
        self.wait(f"the player on cell {end}", lambda s: self.screen.player_frame(s, *end))

    def inspect(self):
        sc = self.screen
        self.map_focus()
        self.cursor_to(self.player)
        self.keys("space")
        face = self.bmp["nark.bmp"]
        self.wait("the character panel with the junkie's portrait",
                  lambda s: sc.hero_panel_shown(s) and sc.portrait_shown(s, face))
        self.keys("Escape")
        self.wait("the character panel to close", lambda s: not sc.hero_panel_shown(s))

    def buy(self):
        sc = self.screen

        def open_and_buy():
            # Return in place arrives again: the junkie's menu opens with the focus in it.
            self.right_click(self.player)
            self.wait("the junkie's menu", sc.list_shown)
            time.sleep(0.3)
            self.keys("Home", *["Down"] * BUY_ENTRY, "Return")
            self.wait("the Buy panel", sc.buy_panel_shown)
            self.keys("Down")  # the second price, with its goods
            self.wait("the goods' description", lambda s: sc.text_rows(s, sc.goods))
            self.keys("Tab", "Tab", "space")  # over the description to "Купить"
            self.wait("the Buy panel to close", lambda s: not sc.buy_panel_shown(s))
        self.side_changes(0, open_and_buy, "the side panel's money after the purchase")

    def visit_shop(self):
        shops = [(x, y) for x in range(17) for y in range(17) if self.yard.terrain[x][y] == SHOP]
        clicks = self.yard.plan(self.player, shops)
        if not clicks:
            raise Failure("no shop the player can walk to")
        for cell in clicks:
            self.close_info_if_shown()
            self.right_click(cell)
        self.wait("the shop", self.shop_shown)
        self.close_info_if_shown()
        self.keys("Escape")
        self.wait("the shop to close", lambda s: not self.shop_shown(s))

    def save(self, folder):
        sc = self.screen
        self.close_info_if_shown()
        self.map_focus()
        self.keys("Escape")  # "Меню"
        self.wait("the game menu", sc.menu_shown)
        self.keys("ctrl+s")
        for title, name in zip(SAVE_TITLES, ("kb-territory.txt", "kb-heroes.txt")):
            answer_file_dialog(self.s, title, os.path.join(folder, name))
        poll(lambda: all(os.path.exists(os.path.join(folder, n))
                         for n in ("kb-territory.txt", "kb-heroes.txt", "kb-heroes.txt.player")),
             10, "the saved pair and the player beside it")

    def quit_by_key(self):
        self.s.focus(self.window)
        self.keys("ctrl+q")
        poll(lambda: self.process.poll() is not None, 10, "the game to end")
        code = self.process.returncode
        if code != 0:
            raise Failure(f"the game ended with exit code {code}")


def main():
    args = game_arguments(__doc__, "where the game's log, the saved world and, on failure, "
                          "the last screen are written")
    saved = os.path.join(args.out, "keyboard-round")
    shutil.rmtree(saved, ignore_errors=True)
    os.makedirs(saved)

    with XSession() as session:
        game = KeyboardGame(session, args.game, args.data, args.maps,
                            os.path.join(args.out, "keyboard-round-game.log"))
        steps = [("start", game.start_screen),
                 ("load", game.load),
                 ("walk", game.walk_to_junkie),
                 ("inspect", game.inspect),
                 ("buy", game.buy),
                 ("shop", game.visit_shop),
                 ("save", lambda: game.save(saved)),
                 ("quit", game.quit_by_key)]
        started = time.monotonic()
        for name, step in steps:
            try:
                step()
            except Failure as failure:
                shot = os.path.join(args.out, "keyboard-round-failure.png")
                print(f"FAILED at {name}: {failure}", file=sys.stderr)
                if game.process.poll() is None:
                    session.save_shot(shot)
                    print(f"windows: {session.window_titles()}; screen: {shot}", file=sys.stderr)
                return 1
            print(f"{time.monotonic() - started:6.1f} s  {name}: ok", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
