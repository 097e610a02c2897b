#!/usr/bin/env python3
"""A round of the real game on the yard sample world under Xvfb, with real clicks: load, walk,
inspect, buy, rob, fight to a blood puddle, eat, then "Меню" and "Выход" with exit code 0; with
--lang en the same round in English."""

import os
import sys
import time

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from xgame import Failure, XSession
from yard import Game, game_arguments


def main():
    args = game_arguments(__doc__, "where the game's log and, on failure, "
                          "the last screen are written")

    with XSession() as session:
        run = "yard-round" + (f"-{args.lang}" if args.lang else "")
        game = Game(session, args.game, args.data, args.maps,
                    os.path.join(args.out, f"{run}-game.log"), lang=args.lang)
        steps = [("start", game.start_screen),
                 ("load", game.load),
                 ("walk", game.walk_to_junkie),
                 ("inspect", game.inspect),
                 ("buy", game.buy),
                 ("rob", game.rob),
                 ("fight", game.fight),
                 ("eat", game.eat),
                 ("quit", game.quit)]
        started = time.monotonic()
        for name, step in steps:
            try:
                step()
            except Failure as failure:
                shot = os.path.join(args.out, f"{run}-failure.png")
                print(f"FAILED at {name}: {failure}", file=sys.stderr)
                if game.process.poll() is None:
                    session.save_shot(shot)
                    print(f"windows: {session.window_titles()}; screen: {shot}", file=sys.stderr)
                return 1
            print(f"{time.monotonic() - started:6.1f} s  {name}: ok", flush=True)
        for text in game.said:
            print(f"information panel: {text}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
