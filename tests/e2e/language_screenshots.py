#!/usr/bin/env python3
"""Screenshots of the real game's panels and the real editor's docks and dialogs, in a language
(English unless --lang says otherwise), for a person to look at for texts cut off: the game
menu, "Опции", the side panel, the character and terrain panels, the Buy panel, the
information panel, the shop; the editor's window with its docks, "Перейти к
клетке", the export's two dialogs and the question before unsaved changes go. The README's English screenshots are two of them (--docs)."""

import argparse
import os
import shutil
import sys
import time

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from editor import Editor
from xgame import Failure, XSession, poll
from yard import GROUND, WALL, Bitmaps, Game, answer_file_dialog

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))


def game_shots(session, args, shot):
    game = Game(session, args.game, args.data, args.maps, os.devnull, lang=args.lang)
    game.start_screen()
    sc = game.screen
    shot("game-menu")
    session.click(*sc.menu.inner(8, 72, 225, 25).centre())  # "Опции"
    time.sleep(1)
    shot("game-options")
    session.key("Escape")
    time.sleep(0.5)
    game.load()
    game.walk_to_junkie()
    time.sleep(1.2)  # the side panel's values come with the clock's tick
    shot("game-side-panel")
    session.click(*sc.cell_pixel(*game.player), button=1)
    time.sleep(1)
    shot("game-character-panel")
    session.click(*sc.hero_panel.inner(136, 264, 121, 22).centre())  # "Закрыть"
    time.sleep(0.5)
    for _ in range(2):  # the second click on a selected cell opens the terrain panel
        session.click(*sc.cell_pixel(3, 10), button=1)  # poop
        time.sleep(0.7)
    shot("game-terrain-panel")
    session.click(*sc.map.at(444, 515))  # its "Закрыть"
    time.sleep(0.5)
    game.open_buy_panel()
    shot("game-buy-panel")
    session.click(*sc.buy.inner(160, 144, 81, 22).centre())  # "Отмена"
    time.sleep(0.5)
    said = game.expect_info

    def expect_info(*texts):
        text = said(*texts)
        shot("game-information-panel")
        return text
    game.expect_info = expect_info
    game.rob()
    game.close_info_if_shown()
    game.right_click((4, 14))  # the shop
    time.sleep(1)
    shot("game-shop")
    session.click(*sc.map.at(-8 + 232 + 52, 120 + 208 + 11))  # its "Закрыть"
    time.sleep(0.5)
    game.quit()


def editor_shots(session, args, shot):
    b = Bitmaps(args.data)
    editor = Editor(session, args.editor, os.path.join(args.maps, "town-territory.txt"),
                    os.path.join(args.maps, "town-heroes.txt"), b.texture(GROUND),
                    b.texture(GROUND), ((4, 4), b.texture(WALL)), os.devnull, lang=args.lang)
    editor.keys("ctrl+Page_Up", "ctrl+g")
    editor.click((10, 3), button=3)
    session._run("xdotool", "mousemove", *map(str, editor.point((7, 7))))
    time.sleep(0.5)
    shot("editor")
    editor.keys("ctrl+shift+g")
    time.sleep(1)
    shot("editor-go-to-cell")
    session.key("Escape")
    time.sleep(0.5)
    editor.keys("ctrl+shift+e")
    time.sleep(1.5)
    shot("editor-export-file")
    title = "Export image" if args.lang == "en" else "Экспорт изображения"
    answer_file_dialog(session, title, os.path.join(args.out, "never-written.png"))
    time.sleep(1)
    shot("editor-export-zoom")
    session.key("Escape")
    time.sleep(0.5)
    editor.click((7, 7))  # a punk painted on Ground: a change to ask about
    time.sleep(0.5)
    editor.keys("ctrl+n")
    time.sleep(1)
    shot("editor-save-question")
    session.key("Escape")
    time.sleep(0.5)
    editor.keys("ctrl+z")  # clean again, so that quitting asks nothing
    time.sleep(0.5)
    editor.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    build = os.path.join(SOURCE, "build")
    parser.add_argument("--game", default=os.path.join(build, "bin", "brakkenfold"))
    parser.add_argument("--editor", default=os.path.join(build, "bin", "brakkenfold-editor"))
    parser.add_argument("--data", default=os.path.join(build, "share", "brakkenfold"))
    parser.add_argument("--maps", default=os.path.join(SOURCE, "maps"))
    parser.add_argument("--lang", default="en", choices=("ru", "en"))
    parser.add_argument("--out", required=True, help="the folder the screenshots go to")
    parser.add_argument("--docs", action="store_true",
                        help="also copy the game menu and the editor to docs/ for the README")
    args = parser.parse_args()
    for name in ("game", "editor", "data", "maps", "out"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    os.makedirs(args.out, exist_ok=True)
    for part in (game_shots, editor_shots):
        with XSession() as session:
            def shot(name):
                path = os.path.join(args.out, f"{name}-{args.lang}.png")
                session.save_shot(path)
                print(f"wrote {path}")
            try:
                part(session, args, shot)
            except Failure as failure:
                print(f"FAILED in {part.__name__}: {failure}", file=sys.stderr)
                return 1
    if args.docs:
        for name in ("game-menu", "editor"):
            shutil.copy(os.path.join(args.out, f"{name}-{args.lang}.png"),
                        os.path.join(SOURCE, "docs", f"{name}-{args.lang}.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
