"""A PulseAudio server of its own with a null sink, and a recording of everything played on it,
for the screen tests that listen to the game."""

import array
import os
import shutil
import subprocess
import tempfile
import time

from xgame import Failure, poll, skip, stop_all

RATE = 44100
# Of 32767; the sink's silence is exactly 0.
LOUD = 1000
RAW = ["--raw", "--format=s16le", f"--rate={RATE}", "--channels=1"]


class PulseSink:
    """The daemon, a keeper that plays silence so that the sink runs at the pace of the clock,
    and parec writing the sink's monitor into a file of the session's."""

    def __init__(self, folder):
        for tool in ("pulseaudio", "pactl", "pacat", "parec"):
            if not shutil.which(tool):
                skip(f"{tool} not installed (scripts/setup-deps installs it)")
        self._dir = tempfile.mkdtemp(prefix="pulse-", dir=folder)
        home = os.path.join(self._dir, "home")
        runtime = os.path.join(self._dir, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self._processes = []
        daemon_env = {"HOME": home, "XDG_RUNTIME_DIR": runtime,
                      "PATH": os.environ.get("PATH", "/usr/bin:/bin")}
        self._daemon = self._start(
            ["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1",
             f"--load=module-null-sink sink_name=null rate={RATE} channels=1 norewinds=1",
             "--load=module-native-protocol-unix"], daemon_env,
            open(os.path.join(self._dir, "pulseaudio.log"), "wb"))
        self.client_env = {"PULSE_SERVER": f"unix:{runtime}/pulse/native",
                           "PULSE_COOKIE": os.path.join(home, ".config", "pulse", "cookie")}
        env = dict(os.environ, **self.client_env)
        poll(lambda: self._daemon.poll() is None and subprocess.run(
            ["pactl", "info"], env=env, capture_output=True, timeout=5).returncode == 0,
            10, "the PulseAudio daemon")
        self._start(["pacat", *RAW, "--latency-msec=5", "/dev/zero"], env, subprocess.DEVNULL)
        self.recording = os.path.join(self._dir, "sink.raw")
        self._start(["parec", *RAW, "--device=null.monitor", "--latency-msec=10"], env,
                    open(self.recording, "wb"))
        poll(lambda: os.path.getsize(self.recording) > 0, 5, "parec's first samples")

    def _start(self, argv, env, out):
        process = subprocess.Popen(argv, env=env, stdout=out, stderr=subprocess.STDOUT)
        self._processes.append(process)
        return process

    def mark(self):
        """Where the recording stands now, once what was played so far has reached it."""
        time.sleep(0.2)
        return os.path.getsize(self.recording)

    def loud_between(self, start, end):
        """Whether anything was heard between two marks."""
        with open(self.recording, "rb") as f:
            f.seek(start - start % 2)
            samples = array.array("h", f.read(end - start - (end - start) % 2))
        return any(abs(s) > LOUD for s in samples)

    def heard_while(self, action, settle=1.0):
        """Runs action and tells whether a sound was heard during it or within settle seconds."""
        start = self.mark()
        action()
        time.sleep(settle)
        return self.loud_between(start, self.mark())

    def close(self):
        stop_all(self._processes)
        shutil.rmtree(self._dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

