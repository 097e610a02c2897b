#!/usr/bin/env python3
"""Runs test programs as a desktop in LOCALE would start them (LANG and LANGUAGE set, LC_ALL
as well), one after the other, and fails when one of them fails. Skips when the system does not
have the locale, since the programs would quietly run in C instead.
    in_locale.py LOCALE --run PROGRAM [ARG...] [--run PROGRAM [ARG...]]..."""

import locale
import os
import subprocess
import sys

SKIP = 77


def commands(argv):
    runs = []
    for word in argv:
        if word == "--run":
            runs.append([])
        elif runs:
            runs[-1].append(word)
        else:
            raise SystemExit(__doc__)
    if not runs or not all(runs):
        raise SystemExit(__doc__)
    return runs


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    name, runs = sys.argv[1], commands(sys.argv[2:])
    try:
        locale.setlocale(locale.LC_ALL, name)
    except locale.Error:
        print(f"SKIPPED: the locale {name} is not installed (scripts/setup-deps installs "
              "locales-all)", file=sys.stderr)
        return SKIP
    language = name.split(".")[0]
    env = dict(os.environ, LANG=name, LC_ALL=name,
               LANGUAGE="" if language == "C" else f"{language}:{language.split('_')[0]}")
    failed = 0
    for run in runs:
        result = subprocess.run(run, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True, errors="replace", timeout=240)
        if result.returncode != 0:
            print(result.stdout, end="")
            print(f"FAILED under {name}: {' '.join(run)} exited with {result.returncode}",
                  file=sys.stderr)
            failed += 1
        else:
            print(f"under {name}: {os.path.basename(run[0])} {' '.join(run[1:])}: ok")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
