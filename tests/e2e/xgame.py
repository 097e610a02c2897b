"""An X server of its own for the real game: start and stop, screenshots, clicks, keys, clipboard."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

# Exit status that CTest reads as "skipped".
SKIP = 77

SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768
TOOLS = ("Xvfb", "xdotool", "import", "xclip")


class Failure(Exception):
    """A check of the screen or of the game's process that did not hold."""


def skip(reason):
    print(f"SKIPPED: {reason}", file=sys.stderr)
    sys.exit(SKIP)


class Picture:
    """Rows of (r, g, b) pixels; (0, 0) is the top-left corner."""

    def __init__(self, width, height, rgb, stride=None, bottom_up=False):
        self.width, self.height = width, height
        self._rgb, self._stride = rgb, stride or width * 3
        self._bottom_up = bottom_up

    def px(self, x, y):
        row = self.height - 1 - y if self._bottom_up else y
        i = row * self._stride + x * 3
        return tuple(self._rgb[i:i + 3])

    def opaque(self, x, y):
        """The game's bitmaps are drawn with black as their transparent colour."""
        return self.px(x, y) != (0, 0, 0)

    def drawn(self):
        """The opaque pixels as ((x, y), colour), row by row."""
        if not hasattr(self, "_drawn"):
            self._drawn = [((x, y), self.px(x, y)) for y in range(self.height)
                           for x in range(self.width) if self.opaque(x, y)]
        return self._drawn


def read_bmp(path):
    """An uncompressed 24-bit BMP, as every picture of the data folder is."""
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise Failure(f"{path}: not a BMP file")
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    bits, compression = struct.unpack_from("<HI", data, 28)
    if bits != 24 or compression != 0:
        raise Failure(f"{path}: {bits}-bit, compression {compression}; expected plain 24-bit")
    stride = (width * 3 + 3) // 4 * 4
    bgr = data[offset:offset + stride * abs(height)]
    rgb = bytearray(bgr)
    for row in range(abs(height)):
        for x in range(width):
            i = row * stride + x * 3
            rgb[i], rgb[i + 2] = bgr[i + 2], bgr[i]
    return Picture(width, abs(height), bytes(rgb), stride, bottom_up=height > 0)


def read_ppm(data):
    """The binary PPM that ImageMagick's import writes to its standard output."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    if magic != b"P6" or maxval != 255:
        raise Failure(f"unexpected screenshot format {magic!r}, maxval {maxval}")
    return Picture(width, height, data[pos + 1:pos + 1 + width * height * 3])


def poll(check, timeout, what, interval=0.05):
    """Calls check() until it returns something true, for at most timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def stop_all(processes):
    """Ends the processes, the last started first; one that ignores SIGTERM for 5 s is killed.
    The list is emptied."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    processes.clear()


class XSession:
    """An Xvfb of its own with a fixed 1024x768x24 screen and the processes started on it."""

    def __init__(self):
        missing = [t for t in TOOLS if not shutil.which(t)]
        if missing:
            skip(f"{', '.join(missing)} not installed (scripts/setup-deps installs them)")
        self.home = tempfile.mkdtemp(prefix="bf-e2e-")
        self._processes = []
        self.display = self._start_server()
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                        HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                        XDG_RUNTIME_DIR=self.home, LANG="C.UTF-8")
        # The programs speak Russian here, whatever languages the desktop running the tests has.
        for name in ("QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                     "QT_STYLE_OVERRIDE", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)

    def _start_server(self):
        read_end, write_end = os.pipe()
        try:
            server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        except OSError as e:
            skip(f"Xvfb cannot start: {e}")
        os.close(write_end)
        self._processes.append(server)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            error = server.communicate(timeout=5)[1].decode(errors="replace")
            self.close()
            skip(f"Xvfb did not start: {error.strip()}")
        return ":" + number.decode().strip()

    def start(self, argv, cwd=None, log_path=os.devnull):
        with open(log_path, "wb") as log:
            process = subprocess.Popen(argv, cwd=cwd, env=self.env, stdout=log,
                                       stderr=subprocess.STDOUT)
        self._processes.append(process)
        return process

    def close(self):
        stop_all(self._processes)
        shutil.rmtree(self.home, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _run(self, *argv, check=True):
        result = subprocess.run(argv, env=self.env, capture_output=True, timeout=20)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed: {result.stderr.decode(errors='replace')}")
        return result.stdout

    def shot(self):
        return read_ppm(self._run("import", "-window", "root", "-depth", "8", "ppm:-"))

    def save_shot(self, path):
        self._run("import", "-window", "root", path)

    def click(self, x, y, button=1, repeat=1):
        self._run("xdotool", "mousemove", str(x), str(y), "click", "--repeat",
                  str(repeat), "--delay", "60", str(button))

    def double_click(self, x, y):
        self.click(x, y, 1, repeat=2)

    def windows(self, name):
        """Ids of the mapped windows whose title contains name."""
        out = self._run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
        return [int(w) for w in out.split()]

    def window_titles(self):
        """The titles of every mapped window, to tell what was on the screen when a check failed."""
        titles = []
        for window in self.windows(""):
            out = self._run("xdotool", "getwindowname", str(window), check=False)
            titles.append(out.decode(errors="replace").strip())
        return titles

    def window_pid(self, window):
        """The process that shows the window, as it tells the X server; None if it does not."""
        out = self._run("xdotool", "getwindowpid", str(window), check=False).strip()
        return int(out) if out.isdigit() else None

    def geometry(self, window):
        out = self._run("xdotool", "getwindowgeometry", "--shell", str(window)).decode()
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def focus(self, window):
        self._run("xdotool", "windowfocus", "--sync", str(window))

    def type_text(self, text):
        self._run("xdotool", "type", "--delay", "10", text)

    def key(self, *keys):
        self._run("xdotool", "key", "--delay", "30", *keys)

    def selection(self, target="TARGETS", selection="primary"):
        """A selection's data as target; None when nobody owns it."""
        out = subprocess.run(["xclip", "-selection", selection, "-o", "-t", target],
                             env=self.env, capture_output=True, timeout=10)
        return out.stdout if out.returncode == 0 else None

    def clipboard(self):
        out = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env,
                             capture_output=True, timeout=10)
        return out.stdout.decode("utf-8", errors="replace") if out.returncode == 0 else None


def round_on_yard_copy(name, maps, out, play):
    """Plays play(session, work, territory, heroes) on a copy of the sample yard in a temporary
    folder, under an X server of its own. A Failure leaves out/NAME.failure.png and gives 1; the
    folder is removed either way."""
    work = tempfile.mkdtemp(prefix=f"bf-{name}-")
    try:
        territory = os.path.join(work, "yard-territory.txt")
        heroes = os.path.join(work, "yard-heroes.txt")
        shutil.copy(os.path.join(maps, "yard-territory.txt"), territory)
        shutil.copy(os.path.join(maps, "yard-heroes.txt"), heroes)
        with XSession() as session:
            try:
                play(session, work, territory, heroes)
            except Failure as failure:
                session.save_shot(os.path.join(out, f"{name}.failure.png"))
                print(f"FAILED: {failure}", file=sys.stderr)
                print(f"windows: {session.window_titles()}", file=sys.stderr)
                return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{name.replace('_', ' ')}: passed")
    return 0
