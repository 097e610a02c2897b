#!/usr/bin/env python3
"""The game's "Опции" under Xvfb with a PulseAudio null sink of its own: a step is heard; "Без
звука" turned on in the dialog silences the next step; after a restart the step is still silent,
and turning the sound on again makes it heard. The settings live in the session's own folder."""

import configparser
import os
import sys

sys.dont_write_bytecode = True  # run from the source tree, which stays clean

from pulse import PulseSink
from xgame import Failure, XSession, poll
from yard import Game, game_arguments

OPTIONS_TITLE = "Опции"


def settings_file(session):
    return os.path.join(session.env["XDG_CONFIG_HOME"], "brakkenfold", "brakkenfold.conf")


def muted_in_settings(session):
    parser = configparser.ConfigParser()
    parser.read(settings_file(session), encoding="utf-8")
    return parser.get("sound", "muted", fallback=None)


def step(game):
    """A right click on the player's own cell: one step in place, with its step sound."""
    game.close_info_if_shown()
    game.right_click(game.player)


def toggle_sound(game):
    """"Меню", "Опции", Space on "Без звука" (the dialog's first control), Return for OK, then
    "Вернуться к игре"."""
    s, sc = game.s, game.screen
    game.close_info_if_shown()
    s.click(*sc.side.inner(8, 8, 169, 17).centre())  # "Меню"
    game.close_info_if_shown()  # the clock stops now, but it may just have ticked
    game.wait("the game menu", sc.menu_shown)
    s.click(*sc.menu.inner(8, 72, 225, 25).centre())  # "Опции"
    dialog = poll(lambda: s.windows(OPTIONS_TITLE), 10, "the options dialog")[0]
    s.focus(dialog)
    s.key("space", "Return")
    poll(lambda: not s.windows(OPTIONS_TITLE), 10, "the options dialog to close")
    s.click(*sc.menu.inner(8, 192, 225, 22).centre())  # "Вернуться к игре"
    game.wait("the game view", lambda shot: not sc.menu_shown(shot))


def expect_step(sink, game, heard, what):
    if sink.heard_while(lambda: step(game)) != heard:
        raise Failure(f"the step was {'not ' if heard else ''}heard {what}")


def play(session, sink, args, log):
    game = Game(session, args.game, args.data, args.maps, os.path.join(args.out, log))
    game.start_screen()
    game.load()
    return game


def main():
    args = game_arguments(__doc__, "the folder for the logs and a failure's screenshot")
    with XSession() as session, PulseSink(session.home) as sink:
        session.env.update(sink.client_env)
        try:
            game = play(session, sink, args, "options_sound.game.log")
            expect_step(sink, game, True, "with the options as they come")
            toggle_sound(game)
            poll(lambda: muted_in_settings(session) == "true", 5, "Без звука in the settings")
            expect_step(sink, game, False, "with Без звука on")
            game.quit()

            game = play(session, sink, args, "options_sound.restart.log")
            expect_step(sink, game, False, "after a restart with Без звука kept")
            toggle_sound(game)
            poll(lambda: muted_in_settings(session) == "false", 5, "the sound on in the settings")
            expect_step(sink, game, True, "with the sound turned on again")
            game.quit()
        except Failure as failure:
            session.save_shot(os.path.join(args.out, "options_sound.failure.png"))
            print(f"FAILED: {failure}", file=sys.stderr)
            print(f"windows: {session.window_titles()}", file=sys.stderr)
            return 1
    print("options and sound: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
