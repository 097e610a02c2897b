#!/usr/bin/env python3
"""Middle clicks on the information text of the real game under Xvfb, pasting the X selection
with nobody owning it, then owned by xclip with an image, a text and a huge text: the game lives
on and the text, read-only, stays as the game wrote it."""

import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from xgame import Failure, XSession, poll
from yard import ACCOSTED, CANNABIS, Game, game_arguments

SMOKE_ENTRY = 0  # "Покурить" in data/menu_t1.txt
PASTED = "вставка"
SMOKED = ("Куря ганджу, иммунитет вашего организма растет - Здоровье +5.И учителя уважают ваш "
          "выбор Авторитет +1")


def png(width, height):
    """A red picture as PNG bytes."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    rows = b"".join(b"\0" + b"\xff\0\0" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def smoke(game):
    """Walks onto cannabis and smokes it, which shows the information panel."""
    sc = game.screen
    cannabis = [(x, y) for x in range(17) for y in range(17)
                if game.yard.terrain[x][y] == CANNABIS]
    clicks = game.yard.plan(game.player, cannabis)
    if not clicks:
        raise Failure("no cannabis the player can walk to")
    for cell in clicks:
        game.close_info_if_shown()
        game.right_click(cell)
    shot = game.wait("the cannabis menu", sc.list_shown)
    rows = sc.text_rows(shot, sc.lists)
    if len(rows) != 3:
        raise Failure(f"the cannabis menu shows {len(rows)} lines, not 3")
    game.close_info_if_shown()
    game.s.double_click(*sc.lists.at(60, rows[SMOKE_ENTRY]))
    game.wait("the information panel", sc.info_shown)


def own(session, selection, target, data):
    """xclip in the foreground owns the selection with data until it is stopped or loses it."""
    path = os.path.join(session.home, selection)
    with open(path, "wb") as f:
        f.write(data)
    owner = session.start(["xclip", "-quiet", "-selection", selection, "-t", target, "-i", path])
    # The game may own the selection still, from reading the memo.
    poll(lambda: owner.poll() is not None or session.selection(target, selection) == data, 5,
         f"xclip to own the {selection} selection")
    if owner.poll() is not None:
        raise Failure(f"xclip could not own the {selection} selection")
    return owner


def read_memo(game):
    """The memo's text, copied with the keyboard onto a clipboard that held a marker first, so
    that what was copied before is never taken for it."""
    marker = b"bf-marker"
    owner = own(game.s, "clipboard", "UTF8_STRING", marker)
    game.read_info()

    def copied():
        game.expect_alive()
        text = game.s.clipboard()
        return text if text != marker.decode() else None
    text = poll(copied, 5, "the information text on the clipboard")
    owner.terminate()
    return text


def middle_click(game):
    game.s.click(*game.screen.info.at(200, 160), button=2)


def main():
    args = game_arguments(__doc__, "where the game's log and, on failure, "
                          "the last screen are written")

    with XSession() as session:
        game = Game(session, args.game, args.data, args.maps,
                    os.path.join(args.out, "memo-paste-game.log"))
        step = "start"
        try:
            game.start_screen()
            step = "load"
            game.load()
            step = "smoke"
            smoke(game)

            # Before the memo's text is read, which selects it and makes the game the owner.
            step = "paste with nobody owning the selection"
            if session.selection() is not None:
                raise Failure("the selection has an owner before the test gives it one")
            middle_click(game)
            said = game.expect_info(SMOKED, ACCOSTED)

            step = "paste an image"
            owner = own(session, "primary", "image/png", png(4, 4))
            middle_click(game)
            text = read_memo(game)  # while xclip still serves the paste
            owner.terminate()
            if text != said:
                raise Failure("pasting an image changed the information text")

            step = "paste a text"
            owner = own(session, "primary", "UTF8_STRING", PASTED.encode())
            middle_click(game)
            text = read_memo(game)
            owner.terminate()
            if text != said:
                raise Failure(f"pasting {PASTED!r} gave {text!r}")

            step = "paste a huge text"
            owner = own(session, "primary", "UTF8_STRING",
                        ("ж" * 200_000).encode())
            middle_click(game)
            text = read_memo(game)
            owner.terminate()
            if text != said:
                raise Failure(f"after pasting a huge text the memo holds {len(text)} characters")
        except Failure as failure:
            print(f"FAILED at {step}: {failure}", file=sys.stderr)
            if game.process.poll() is None:
                shot = os.path.join(args.out, "memo-paste-failure.png")
                session.save_shot(shot)
                print(f"screen: {shot}", file=sys.stderr)
            return 1
        print(f"information panel: {said}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
