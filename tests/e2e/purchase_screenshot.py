#!/usr/bin/env python3
"""Takes the README's screenshot of a purchase: the real game under Xvfb on the yard, the
player on the junkie, the Buy panel open with the second price and its goods chosen."""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from xgame import Failure, XSession
from yard import Game

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", default=os.path.join(SOURCE, "build", "bin", "brakkenfold"))
    parser.add_argument("--data", default=os.path.join(SOURCE, "data"))
    parser.add_argument("--maps", default=os.path.join(SOURCE, "maps"))
    parser.add_argument("--out", default=os.path.join(SOURCE, "docs", "purchase.png"))
    args = parser.parse_args()
    with XSession() as session:
        game = Game(session, os.path.abspath(args.game), os.path.abspath(args.data),
                    os.path.abspath(args.maps), os.devnull)
        try:
            game.start_screen()
            game.load()
            # Somewhere the Buy panel leaves in sight.
            buy = game.screen.buy
            game.walk_to_junkie(where=lambda c: not (
                buy.left - 30 < c[0] * 30 < buy.left + buy.width
                and buy.top - 30 < c[1] * 30 < buy.top + buy.height))
            game.open_buy_panel()
            session.save_shot(os.path.abspath(args.out))
            game.s.click(*game.screen.buy.inner(160, 144, 81, 22).centre())  # "Отмена"
            game.quit()
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    print(f"wrote {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
