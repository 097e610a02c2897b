"""The editor soak's folder of worlds and the check of every save: the checker loads the saved
pair as the game does and writes it back, and the write-back must be the saved bytes; a pair
opened again and saved under new names must come back byte for byte; a file that was never a
map must never be written."""

import os
import re
import shutil
import subprocess

from xsoak import Finding

TERRITORY, HEROES = "-territory.txt", "-heroes.txt"
# The main window's title: "TERRITORY, HEROES[*] — ...", the mark when there are changes.
TITLE = re.compile(r"^(?P<territory>.+?), (?P<heroes>.+?)(?P<changed>\*)?(?: — |$)")
# A save's temporary file or its kept old file beside the target (".NAME.brakkenfold-new-XXXXXX",
# an export's ".NAME.save-XXXXXX"), or its journal: there while a save or a slow export is under
# way, never once the editor has ended, nor once a save it was killed in has been settled.
SAVE_TEMP = re.compile(r"^\..+\.(?:save|old|brakkenfold-new|brakkenfold-old)-\w{6}$"
                       r"|^\.brakkenfold-journal-\w{6}$")


def title_pair(title):
    """(territory name, heroes name, changed) from the main window's title; None for a new
    world or a title of another form."""
    found = TITLE.match(title)
    if not found:
        return None
    return found["territory"], found["heroes"], bool(found["changed"])


class Worlds:
    """The folder: the sample pair to start from, pairs saved and checked, and files that are
    no maps, to be opened as if they were."""

    def __init__(self, work, maps, checker, env):
        self.work, self.checker, self.env = work, checker, env
        self.checks = os.path.join(work, "checks")
        os.makedirs(self.checks)
        for name in ("town" + TERRITORY, "town" + HEROES):
            shutil.copy(os.path.join(maps, name), work)
        self.picture = os.path.join(work, "picture.png")
        subprocess.run(["convert", "-size", "40x30", "xc:red", self.picture], check=True)
        notes = os.path.join(work, "notes.txt")
        with open(notes, "w") as f:
            f.write("Не карта, а записка.\n" * 40)
        empty = os.path.join(work, "empty.txt")
        open(empty, "wb").close()
        self.no_maps = {path: self.read(path) for path in (self.picture, notes, empty)}
        self.pairs = [("town" + TERRITORY, "town" + HEROES)]  # checked, by name in work
        self.serial = 0
        self.pictures = set()  # names given to the export
        self.seen = self.signatures()
        self.saves_checked = 0
        self.reloads_equal = 0

    def path(self, name):
        return os.path.join(self.work, name)

    def read(self, path):
        with open(path, "rb") as f:
            return f.read()

    def new_picture(self):
        """A name for an exported picture, which only a picture may be written under."""
        self.serial += 1
        name = f"export{self.serial}.png"
        self.pictures.add(name)
        return name

    def new_pair(self):
        """Names nobody has used, so no save dialog asks to replace a file."""
        self.serial += 1
        return f"w{self.serial}{TERRITORY}", f"w{self.serial}{HEROES}"

    def signatures(self):
        found = {}
        for name in os.listdir(self.work):
            path = self.path(name)
            if os.path.isfile(path) and not SAVE_TEMP.match(name):
                st = os.stat(path)
                found[name] = (st.st_size, st.st_mtime_ns, st.st_ino)
        return found

    def changed(self):
        """Names of the files written since the last call."""
        now = self.signatures()
        changed = {name for name, sig in now.items() if self.seen.get(name) != sig}
        self.seen = now
        return changed

    def check_no_temps(self):
        """Called once the editor has ended: no save left a file of its own behind."""
        left = sorted(name for name in os.listdir(self.work) if SAVE_TEMP.match(name))
        if left:
            raise Finding(f"a save left {', '.join(left)} behind")

    def check_written(self, changed, candidates):
        """Checks each pair a save wrote. candidates: the (territory, heroes) names the
        document had or was given during the step, in order; a written file that is none of
        theirs, or a file that is no map, is a finding. Returns the pairs checked."""
        for path, old in self.no_maps.items():
            if self.read(path) != old:
                raise Finding(f"a save wrote over {os.path.basename(path)}, which was never a map")
        checked = []
        for name in sorted(changed):
            if name in self.pictures:
                if not self.read(self.path(name)).startswith(b"\x89PNG\r\n\x1a\n"):
                    raise Finding(f"the export wrote {name}, which is no PNG picture")
                continue
            pair = next((p for p in candidates if name in p), None)
            if pair is None:
                raise Finding(f"{name} was written, though no save named it "
                              f"(the document's pairs: {candidates})")
            if pair not in checked:
                self.check_pair(pair)
                checked.append(pair)
        return checked

    def check_pair(self, pair):
        """The checker's load and write-back of a saved pair give its bytes again."""
        territory, heroes = map(self.path, pair)
        if not (os.path.isfile(territory) and os.path.isfile(heroes)):
            raise Finding(f"a save wrote only one of {pair}")
        back = [os.path.join(self.checks, "back" + suffix) for suffix in (TERRITORY, HEROES)]
        for path in back:
            if os.path.exists(path):
                os.remove(path)
        run = subprocess.run([self.checker, "--territory", territory, "--heroes", heroes,
                              "--write-territory", back[0], "--write-heroes", back[1]],
                             env=self.env, capture_output=True, text=True, timeout=120)
        # What it says of the files' shape is no finding by itself: a world opened from a file
        # of another shape is saved as the editor holds it, and the game reads that back alike.
        said = (run.stdout + run.stderr).strip()
        if run.returncode != 0:
            raise Finding(f"the checker on the saved pair {pair} (exit code {run.returncode}):"
                          f"\n{said[:4000]}")
        for saved, written in zip((territory, heroes), back):
            self.expect_same(saved, written, f"the checker's write-back of {pair}",
                             f"the checker says:\n{said[:3000]}")
        self.saves_checked += 1
        # A pair that shares a file with this one holds another world's half now.
        self.pairs = [p for p in self.pairs if p == pair or not set(p) & set(pair)]
        if pair not in self.pairs:
            self.pairs.append(pair)

    def expect_same(self, saved, other, what, context=""):
        a, b = self.read(saved), self.read(other)
        if a == b:
            return
        at = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]), min(len(a), len(b)))
        line = a[:at].count(b"\n") + 1
        around = slice(max(at - 40, 0), at + 60)
        raise Finding(f"{what}: {os.path.basename(other)} differs from the saved "
                      f"{os.path.basename(saved)} from byte {at} (line {line}): saved "
                      f"{a[around]!r}, {os.path.basename(other)} {b[around]!r}\n{context}")

    def expect_reloaded(self, source, copy):
        """A pair opened and saved under new names with no edit between gives its bytes back."""
        for a, b in zip(source, copy):
            self.expect_same(self.path(a), self.path(b),
                             f"{source} opened again and saved under new names")
        self.reloads_equal += 1
