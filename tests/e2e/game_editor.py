#!/usr/bin/env python3
"""The game and the map editor hand the world to each other under Xvfb: the game loads a copy
of the yard and its "Редактор карт" opens the editor on that pair; a wall painted there and F5
save the pair and start the game on it, whose screen shows the wall."""

import os
import shutil
import signal
import sys

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from editor import Editor
from xgame import Failure, XSession, poll
from yard import CANNABIS, CLICKABLE, GROUND, WALL, Game, Screen, game_arguments

GAME_TITLE = "Form1"
IN_EDITOR_VIEW = 15  # columns of the editor's first screen, as in the editor's round


def territory_code(path, cell):
    with open(path, "rb") as f:
        return chr(f.read().split(b"\r\n")[cell[0]][cell[1]])


def window_title(session, window):
    return session._run("xdotool", "getwindowname", str(window)).decode().strip()


def free_ground(yard):
    """The first cell of plain ground without a character that both programs show at once,
    away from the player's start."""
    for x in range(1, min(IN_EDITOR_VIEW, CLICKABLE)):
        for y in range(1, CLICKABLE):
            if yard.terrain[x][y] == GROUND and (x, y) not in yard.heroes:
                return x, y
    raise Failure("the yard has no free ground to paint")


def open_editor_from_menu(game):
    s, sc = game.s, game.screen
    s.click(*sc.side.inner(8, 8, 169, 17).centre())  # "Меню"
    game.close_info_if_shown()  # the clock stops now, but it may just have ticked
    game.wait("the game menu", sc.menu_shown)
    s.click(*sc.menu.inner(8, 104, 225, 25).centre())  # "Редактор карт"
    b = game.bmp
    editor = Editor.attach(s, b.texture(GROUND), b.texture(GROUND), ((2, 1), b.texture(CANNABIS)))
    title = window_title(s, editor.window)
    if not title.startswith("yard-territory.txt, yard-heroes.txt"):
        raise Failure(f"the editor opened {title!r}, not the yard the game loaded")
    return editor


def play_from_editor(session, game, editor, cell, territory):
    b = game.bmp
    editor.keys("b", "1")  # the brush with the wall
    editor.click(cell)
    # The clicked cell is framed, so the title's mark of a change tells that it was painted.
    poll(lambda: "*" in window_title(session, editor.window), 10, "the painted wall in the editor")
    games_before = set(session.windows(GAME_TITLE))
    editor.keys("F5")
    poll(lambda: territory_code(territory, cell) == WALL, 10, "the wall in the saved territory")
    started = poll(lambda: set(session.windows(GAME_TITLE)) - games_before, 20,
                   "the game started by the editor")
    window = started.pop()
    x, y, width, height = session.geometry(window)
    screen = Screen(b, (x, y), (width, height))
    poll(lambda: (lambda shot: screen.wall_shows(shot, *cell) and screen.cell_shows(
        shot, 2, 1, [b.texture(CANNABIS)]))(session.shot()), 20,
        f"the started game showing the wall at {cell}")
    return window


def main():
    args = game_arguments(__doc__, "the folder for the logs and a failure's screenshot")
    with XSession() as session:
        work = os.path.join(session.home, "world")
        os.makedirs(work)
        for name in ("yard-territory.txt", "yard-heroes.txt"):
            shutil.copy(os.path.join(args.maps, name), work)
        territory = os.path.join(work, "yard-territory.txt")
        started = []  # windows of the programs the game and the editor started
        try:
            game = Game(session, args.game, args.data, work,
                        os.path.join(args.out, "game_editor.log"))
            game.start_screen()
            game.load()
            cell = free_ground(game.yard)
            editor = open_editor_from_menu(game)
            started.append(editor.window)
            started.append(play_from_editor(session, game, editor, cell, territory))
            editor.quit()
            started.remove(editor.window)
        except Failure as failure:
            session.save_shot(os.path.join(args.out, "game_editor.failure.png"))
            print(f"FAILED: {failure}", file=sys.stderr)
            print(f"windows: {session.window_titles()}", file=sys.stderr)
            return 1
        finally:
            # Not children of this script: ended by the process that shows each window.
            for window in started:
                pid = session.window_pid(window)
                if pid:
                    os.kill(pid, signal.SIGTERM)
    print("game and editor: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
