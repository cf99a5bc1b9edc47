#!/usr/bin/python3
"""A private desktop with Orca listening, for hearing what Orca says to the program and the page.

Everything runs in its own PID namespace (see orca_test.sh), so that Orca, which refuses to start
beside another Orca of the user, never sees one outside, and nothing outlives the run: its own Xvfb,
D-Bus session and accessibility bus, openbox (without a window manager Orca has no focus and drops
every event), speech-dispatcher writing to ALSA's null device (it hangs without an output it can
open), and a Japanese locale compiled into the run's folder. Orca's debug file is written a line at
a time, so a step waits until Orca has spoken.
"""
import json
import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import time

DEBUG_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*\}|None)?$", re.M)

# Runs Orca with its debug file written a line at a time: Orca opens it block-buffered.
ORCA_LAUNCHER = """
import builtins, runpy, sys
debug_file, sys.argv = sys.argv[1], ['orca'] + sys.argv[2:]
plain_open = builtins.open
def line_buffered(file, mode='r', *args, **kwargs):
    if file == debug_file:
        return plain_open(file, mode, 1, encoding='utf-8')
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
runpy.run_path('/usr/bin/orca', run_name='__main__')
"""


class Timeout(Exception):
    pass


def wait_for(check, seconds, what):
    """Polls `check` until it gives a true value, which it returns; raises Timeout after `seconds`."""
    end = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise Timeout(what)
        time.sleep(0.05)


class OrcaDesktop:
    def __init__(self, keep=None, orca=True, settings=None):
        """`settings`: Orca's own settings (names as in its user-settings.conf) to start with."""
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="numbario-orca-"))
        self.keep = keep
        self.procs = []
        home = self.dir / "home"
        run = self.dir / "run"
        for d in (home / ".config", run, self.dir / "locale", self.dir / "orca-prefs"):
            d.mkdir(parents=True)
        run.chmod(0o700)
        subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", str(self.dir / "locale" / "ja_JP.UTF-8")],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        (home / ".asoundrc").write_text("pcm.!default { type null }\n")
        speechd = home / ".config" / "speech-dispatcher"
        shutil.copytree("/etc/speech-dispatcher", speechd)
        with open(speechd / "speechd.conf", "a") as conf:
            conf.write(f'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\nDefaultLanguage "ja"\nLogLevel 4\nLogDir "{self.dir}"\n')
        self.env = {
            **{k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                                               "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "LC_ALL")},
            "HOME": str(home), "XDG_RUNTIME_DIR": str(run), "XDG_CONFIG_HOME": str(home / ".config"),
            "XDG_DATA_HOME": str(home / ".local" / "share"), "XDG_CACHE_HOME": str(home / ".cache"),
            "LOCPATH": str(self.dir / "locale"), "LANG": "ja_JP.UTF-8", "LANGUAGE": "ja",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "GTK_A11Y": "atspi", "NO_AT_BRIDGE": "0",
        }
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                   pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as f:
            self.env["DISPLAY"] = ":" + f.readline().strip()
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.procs.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.start(["openbox"])
        wait_for(lambda: "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]), 30,
                 "openbox did not start")
        self.debug = self.dir / "orca.debug"
        if not orca:
            return
        # Started before Orca, which gives up when speech takes over ten seconds to start.
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
                    "--socket-path", "default"])
        socket = run / "speech-dispatcher" / "speechd.sock"
        wait_for(lambda: socket.exists(), 60, "speech-dispatcher did not start")
        if settings:
            (self.dir / "orca-prefs" / "user-settings.conf").write_text(json.dumps({
                "general": settings, "pronunciations": {}, "keybindings": {},
                "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {},
                                         **settings}}}))
        self.debug = self.dir / "orca.debug"
        self.orca = self.start(["/usr/bin/python3", "-c", ORCA_LAUNCHER, str(self.debug), "--debug",
                                f"--debug-file={self.debug}", "-u", str(self.dir / "orca-prefs")],
                               stderr=open(self.dir / "orca.err", "w"))
        try:
            wait_for(lambda: "ORCA: Starting ATSPI registry" in self.log(), 120, "Orca did not start")
        except Timeout:
            self.close()
            raise

    def start(self, argv, env=None, **kwargs):
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        p = subprocess.Popen(argv, env={**self.env, **(env or {})}, stdout=subprocess.DEVNULL, **kwargs)
        self.procs.append(p)
        return p

    def run(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True).stdout

    def log(self):
        return self.debug.read_text(encoding="utf-8", errors="replace") if self.debug.exists() else ""

    def spoken(self, since=0):
        """What Orca has said since `since` lines of speech."""
        return [m.group(1) for m in DEBUG_LINE.finditer(self.log())][since:]

    def focus(self, title):
        """Waits for the window whose title matches, gives it the keyboard and waits until it has it."""
        find = lambda: self.run(["xdotool", "search", "--onlyvisible", "--name", title]).split()
        window = wait_for(find, 60, f"no window {title}")[0]
        subprocess.run(["xdotool", "windowfocus", window], env=self.env, stderr=subprocess.DEVNULL)
        wait_for(lambda: self.run(["xdotool", "getwindowfocus"]).strip() == window, 30, f"{title} has no keyboard")

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", text], env=self.env, check=True)

    def hear(self, *keys, until, seconds=20):
        """Presses the keys and gives what Orca says until a line of it contains `until`."""
        before = len(self.spoken())
        self.key(*keys)
        try:
            wait_for(lambda: any(until in line for line in self.spoken(before)), seconds, until)
        except Timeout:
            pass
        return self.spoken(before)

    def close(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        if self.keep:
            for f in ("orca.debug", "orca.err", "speech-dispatcher.log"):
                if (self.dir / f).exists():
                    shutil.copy(self.dir / f, f"{self.keep}.{f}")
        shutil.rmtree(self.dir, ignore_errors=True)
