"""Chromium, WebKit and Firefox on fresh profiles, each behind the same small driver: open a URL, run
script, send real keys, mouse and touch, size the viewport, take a picture, read what was logged.

    with engines.launch("webkit", 1000, 700) as b:
        b.navigate("http://127.0.0.1:8000/")      # or a file:// URL
        b.call("return document.title")

Chromium runs headless through chromedriver; WebKit is MiniBrowser in automation mode on an Xvfb
of its own, through WebKitWebDriver; Firefox runs headless and is driven over WebDriver BiDi, its
own remote protocol, by the small client below.
"""
import base64
import contextlib
import json
import os
import pathlib
import queue
import re
import shutil
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.parse
import warnings

ENGINES = ("chromium", "webkit", "firefox")
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

# WebDriver's code points for the keys that are not text ("\ue007" is the keypad's Enter).
KEY_NAMES = {
    "Enter": "\ue006", "Escape": "\ue00c", "Tab": "\ue004", "Backspace": "\ue003", "F11": "\ue03b",
    "ArrowLeft": "\ue012", "ArrowUp": "\ue013", "ArrowRight": "\ue014", "ArrowDown": "\ue015",
    "Shift": "\ue008", "Control": "\ue009", "Alt": "\ue00a", "Home": "\ue011", "End": "\ue010",
    "PageUp": "\ue00e", "PageDown": "\ue00f", "F5": "\ue035",
}


def key_events(keys):
    """[("down"|"up", code point)] for keys given as names ("Enter", "Shift+Tab", "Alt+f") or text."""
    events = []
    for key in keys:
        modifier, _, rest = key.partition("+")
        if rest and modifier in ("Shift", "Control", "Alt"):
            mod = KEY_NAMES[modifier]
            events.append(("down", mod))
            events += key_events([rest])
            events.append(("up", mod))
        elif key in KEY_NAMES:
            events += [("down", KEY_NAMES[key]), ("up", KEY_NAMES[key])]
        else:
            for ch in key:
                events += [("down", ch), ("up", ch)]
    return events


# In place before the page's own scripts run: records what the page logs as an error, what its policy
# blocked, and the state of its face at the moment it marks itself ready (body's data-ready).
PAGE_HOOK = """
if (!window.__pageErrors) {
  const errors = window.__pageErrors = [];
  const blocked = window.__pageBlocked = [];
  addEventListener('error', (e) => errors.push(String(e.message || e)));
  addEventListener('unhandledrejection', (e) => errors.push('unhandled rejection: ' + String(e.reason)));
  document.addEventListener('securitypolicyviolation', (e) => {
    blocked.push(e.blockedURI);
    errors.push('blocked ' + e.blockedURI + ' by ' + e.violatedDirective);
  });
  const error = console.error.bind(console);
  console.error = (...a) => { errors.push(a.map(String).join(' ')); error(...a); };
  new MutationObserver((_, watch) => {
    if (!document.body || document.body.dataset.ready !== '1') return;
    watch.disconnect();
    const faces = [...document.fonts].filter((f) => f.family.replace(/["']/g, '') === 'NumbarioGothic');
    window.__atReady = {faces: faces.map((f) => f.status),
                        bold: document.fonts.check('bold 100px NumbarioGothic'),
                        regular: document.fonts.check('15px NumbarioGothic')};
  }).observe(document, {attributes: true, attributeFilter: ['data-ready'], subtree: true});
}
"""


class Browser:
    """What every engine's driver does. Coordinates are CSS pixels of the viewport."""
    engine = ""

    def navigate(self, url):
        raise NotImplementedError

    def call(self, body, *args):
        """Runs a function body with `arguments` bound to args; returns its JSON-able result."""
        raise NotImplementedError

    def call_async(self, body, *args):
        """As call, with a callback as the last argument that the body calls with its result."""
        raise NotImplementedError

    def key_events(self, events):
        raise NotImplementedError

    def pointer(self, steps):
        """Mouse steps: ("move", x, y), ("down", button), ("up", button); button 0 left, 2 right."""
        raise NotImplementedError

    def touch(self, points):
        raise unittest.SkipTest(f"{self.engine}'s driver cannot send touches")

    def full_screen(self):
        """Raises SkipTest where the engine, as driven here, grants no full screen."""

    def set_viewport(self, width, height):
        raise NotImplementedError

    def set_pixel_ratio(self, ratio):
        """True if the page keeps running at the new ratio; False if the browser had to start anew."""
        raise NotImplementedError

    def screenshot(self, path):
        raise NotImplementedError

    def console_errors(self):
        """Errors logged since the last call: the driver's log where it keeps one, and the page hook's."""
        return self.logged_errors() + self.call("return window.__pageErrors ? __pageErrors.splice(0) : []")

    def logged_errors(self):
        return []

    def blocked(self):
        """What the page's policy blocked since it was loaded."""
        return self.call("return window.__pageBlocked || null")

    def at_ready(self):
        """The face as it was when the page marked itself ready, or None if it has not."""
        return self.call("return window.__atReady || null")

    def requests(self):
        """URLs asked for since the last call, or None where the engine cannot tell."""
        return None

    def quit(self):
        raise NotImplementedError

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.quit()


# MiniBrowser's switch for a browser that draws 2D canvases on the CPU. WebKitGTK 2.50's accelerated
# canvas (Skia's Ganesh) kills the web process with a deliberate trap (SIGILL) after some thousands of
# cards of large text (tests/web/webkit_canvas_trap.py counts it), so a long run of the page uses this;
# every other test keeps the default, accelerated canvas.
WEBKIT_CPU_CANVAS = ("--enable-2d-canvas-acceleration=false",)


def launch(engine, width=1000, height=700, pixel_ratio=1, flags=()):
    """A browser of the given engine with a viewport of width x height CSS pixels; flags: the browser's
    own command-line switches beside the usual ones (Chromium's, or MiniBrowser's for WebKit)."""
    kinds = {"chromium": Chromium, "webkit": WebKit, "firefox": Firefox}
    if engine not in kinds:
        raise ValueError(f"unknown engine {engine!r}; one of {', '.join(ENGINES)}")
    if engine == "firefox":
        if flags:
            raise ValueError("no extra flags for firefox")
        return Firefox(width, height, pixel_ratio)
    return kinds[engine](width, height, pixel_ratio, flags)


def end_process(process):
    """Ends a process this module or a test started: asked first, then killed after 20 s."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(20)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def wait_for(condition, timeout, message):
    """Polls condition() until it is truthy and returns it; fails after timeout seconds with the message,
    which may be a function that builds it (it is called only then)."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(message() if callable(message) else message)
        time.sleep(0.02)


# ---- WebDriver classic (Chromium, WebKit) ----

class _Selenium(Browser):
    driver = None

    def navigate(self, url):
        self.driver.get(url)
        self.release()

    def release(self):
        """Forgets keys and buttons the driver still holds as pressed (a window that went full screen
        in the middle of a click may never have had the button's release)."""
        from selenium.webdriver.remote.command import Command
        self.driver.execute(Command.W3C_CLEAR_ACTIONS)

    def call(self, body, *args):
        return self.driver.execute_script(body, *args)

    def call_async(self, body, *args):
        return self.driver.execute_async_script(body, *args)

    def key_events(self, events):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        # Long runs go in parts, so that no one request keeps the driver busy for long.
        for start in range(0, len(events), 400):
            builder = ActionBuilder(self.driver)
            for kind, value in events[start:start + 400]:
                (builder.key_action.key_down if kind == "down" else builder.key_action.key_up)(value)
            builder.perform()

    def pointer(self, steps):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        builder = ActionBuilder(self.driver)
        for step in steps:
            if step[0] == "move":
                builder.pointer_action.move_to_location(round(step[1]), round(step[2]))
            elif step[0] == "down":
                builder.pointer_action.pointer_down(step[1])
            else:
                builder.pointer_action.pointer_up(step[1])
        builder.perform()

    def screenshot(self, path):
        self.driver.save_screenshot(str(path))


CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--disable-extensions", "--enable-precise-memory-info", "--js-flags=--expose-gc",
]


class Chromium(_Selenium):
    engine = "chromium"

    def __init__(self, width, height, pixel_ratio=1, flags=()):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        self.profile = tempfile.mkdtemp(prefix="numbario-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in CHROMIUM_FLAGS + [f"--user-data-dir={self.profile}", f"--window-size={width},{height}", *flags]:
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        try:
            self.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                                           options=options)
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        self.driver.set_script_timeout(600)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PAGE_HOOK})
        self.size, self.ratio = (width, height), pixel_ratio
        self._emulate()

    def _emulate(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": self.size[0], "height": self.size[1], "deviceScaleFactor": self.ratio, "mobile": False})

    def set_viewport(self, width, height):
        self.size = (width, height)
        self._emulate()

    def set_pixel_ratio(self, ratio):
        self.ratio = ratio
        self._emulate()
        return True

    def cdp(self, method, params=None):
        """A command of Chromium's own protocol, for what only Chromium can tell."""
        return self.driver.execute_cdp_cmd(method, params or {})

    def touch(self, points):
        send = lambda kind, pts: self.driver.execute_cdp_cmd(
            "Input.dispatchTouchEvent", {"type": kind, "touchPoints": [{"x": x, "y": y} for x, y in pts]})
        send("touchStart", points[:1])
        for p in points[1:]:
            send("touchMove", [p])
        send("touchEnd", [])

    def logged_errors(self):
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def requests(self):
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


@contextlib.contextmanager
def xvfb(width=4096, height=2560):
    """An X server of our own on a free display; yields its name (":N")."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                               "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        yield ":" + number
    finally:
        server.terminate()
        server.wait(10)


class WebKit(_Selenium):
    """MiniBrowser through WebKitWebDriver on its own Xvfb. GDK_SCALE sets the pixel ratio, fixed for
    the life of the browser, so a new ratio means a new browser."""
    engine = "webkit"

    def touch(self, points):
        raise unittest.SkipTest("WebKitGTK's driver sends touches as mouse events, so no tap or swipe can be sent; "
                                "the same gestures run in Chromium and Firefox, and mouse clicks on the card run here")

    def __init__(self, width, height, pixel_ratio=1, flags=()):
        self._copies = {}
        self.flags = tuple(flags)
        self._display = xvfb()
        self.display = self._display.__enter__()
        self.size = (width, height)
        try:
            self._start(pixel_ratio)
        except Exception:
            self._display.__exit__(None, None, None)
            raise

    def _start(self, ratio):
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.service import Service
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        for flag in ("--automation", *self.flags):
            options.add_argument(flag)
        # Classic scroll bars, so that content overflowing its box shows as it would on a desktop.
        options.overlay_scrollbars_enabled = False
        warnings.filterwarnings("ignore", "platform is not a w3c capability", DeprecationWarning)
        env = dict(os.environ, DISPLAY=self.display, GDK_SCALE=str(int(ratio)), GDK_BACKEND="x11",
                   LIBGL_ALWAYS_SOFTWARE="1")
        env.pop("WAYLAND_DISPLAY", None)
        self.service = Service(shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver", env=env)
        self.service.start()
        try:
            self.driver = webdriver.Remote(command_executor=self.service.service_url, options=options)
        except Exception:
            self.service.stop()
            raise
        self.driver.set_script_timeout(600)
        self.ratio = ratio
        self.set_viewport(*self.size)

    def navigate(self, url):
        """WebKit's driver runs no script before a page's own, so a page from disk is opened as a copy
        (in a folder of its own) with the hook as the first thing in its head, before any policy the
        page sets; any other page gets the hook once it has loaded."""
        hooked = self._hooked_copy(url)
        self.driver.get(hooked or url)
        self.release()
        if not hooked:
            self.call(PAGE_HOOK)

    def _hooked_copy(self, url):
        parts = urllib.parse.urlparse(url)
        if parts.scheme != "file" or not parts.path.endswith((".html", ".htm")):
            return None
        source = pathlib.Path(urllib.parse.unquote(parts.path))
        key = (source, source.stat().st_mtime_ns)
        if key not in self._copies:
            html = source.read_text(encoding="utf-8")
            at = re.search(r"<head[^>]*>", html, re.I)
            at = at.end() if at else 0
            copy = pathlib.Path(tempfile.mkdtemp(prefix="numbario-webkit-")) / source.name
            # Addresses in the page still resolve beside the original.
            hook = f'<base href="{url}"><script>{PAGE_HOOK}</script>'
            copy.write_text(html[:at] + hook + html[at:], encoding="utf-8")
            self._copies[key] = copy
        return self._copies[key].as_uri() + (f"?{parts.query}" if parts.query else "")

    def set_viewport(self, width, height):
        """Sizes the window so that the page's viewport is width x height."""
        self.size = (width, height)
        want = (width, height)
        for _ in range(4):
            inner = tuple(self.call("return [innerWidth, innerHeight]"))
            if inner == want:
                return
            rect = self.driver.get_window_size()
            self.driver.set_window_size(rect["width"] + want[0] - inner[0], rect["height"] + want[1] - inner[1])
            wait_for(lambda: tuple(self.call("return [innerWidth, innerHeight]")) != inner, 5,
                     lambda: f"the window did not take the size for a {want} viewport")
        raise AssertionError(f"the viewport stays {inner}, not {want}")

    def set_pixel_ratio(self, ratio):
        if ratio == self.ratio:
            return True
        if ratio != int(ratio):
            raise unittest.SkipTest(f"WebKitGTK takes its pixel ratio from GDK_SCALE, which holds whole numbers only: "
                                    f"it cannot run at {ratio} here, from its start or live")
        raise unittest.SkipTest("WebKitGTK takes its pixel ratio from GDK_SCALE once, when it starts, and no driver "
                                "command changes it while a page runs: a live change of ratio cannot be made here")

    def _stop(self):
        try:
            self.driver.quit()
        finally:
            self.service.stop()

    def quit(self):
        try:
            self._stop()
        finally:
            self._display.__exit__(None, None, None)
            for copy in self._copies.values():
                shutil.rmtree(copy.parent, ignore_errors=True)


# ---- WebDriver BiDi (Firefox) ----

FIREFOX_PREFS = {
    # Nothing of its own on the network: no updates, reports, studies, lists, captive-portal probes.
    "app.update.disabledForTesting": True, "app.normandy.enabled": False, "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False, "browser.safebrowsing.downloads.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False, "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.enabled": False, "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False, "browser.newtabpage.enabled": False,
    "browser.startup.page": 0, "browser.startup.homepage": "about:blank", "extensions.update.enabled": False,
    "browser.search.update": False, "services.settings.server": "data:,", "network.dns.disablePrefetch": True,
    "network.prefetch-next": False, "browser.shell.checkDefaultBrowser": False,
    "dom.w3c_touch_events.enabled": 1,
}


class BiDiError(RuntimeError):
    pass


class Firefox(Browser):
    engine = "firefox"

    def full_screen(self):
        raise unittest.SkipTest("headless Firefox denies every full-screen request (its window never has the "
                                "focus); F11 and the control are checked in Chromium and WebKit")

    def __init__(self, width, height, pixel_ratio=1):
        import websocket
        self.profile = tempfile.mkdtemp(prefix="numbario-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in FIREFOX_PREFS.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        binary = shutil.which("firefox-esr") or shutil.which("firefox") or "/usr/bin/firefox-esr"
        self.process = subprocess.Popen(
            [binary, "--headless", "--no-remote", "--profile", self.profile, "--remote-debugging-port", "0",
             f"--width={width}", f"--height={height}", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
            env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1"))
        found = queue.Queue()
        threading.Thread(target=self._drain, args=(found,), daemon=True).start()
        try:
            address = found.get(timeout=60)
        except queue.Empty:
            self._stop()
            raise RuntimeError("Firefox did not start its remote agent")
        self.ws = websocket.create_connection(address + "/session", suppress_origin=True, timeout=60)
        self.next_id = 0
        self.events = []
        self.send("session.new", capabilities={"alwaysMatch": {"acceptInsecureCerts": False}})
        self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
        self.send("session.subscribe", events=["log.entryAdded", "network.beforeRequestSent"])
        self.send("script.addPreloadScript", functionDeclaration="() => {" + PAGE_HOOK + "}")
        # Firefox's driver sends Enter (the main key) with its key and code, but a focused button does
        # not take it as a press: no click follows. This does the button's part that a real Enter would,
        # a click unless a handler of the key prevented it; and logs an error if Firefox clicked too,
        # so that the emulation cannot hide a double press nor outlive its need.
        self.send("script.addPreloadScript", functionDeclaration="""() => {
          let emulated = null;
          addEventListener('keypress', (e) => {
            if (e.key !== 'Enter' || !e.isTrusted || e.defaultPrevented || !(e.target instanceof HTMLButtonElement)) return;
            emulated = e.target;
            e.target.click();
          });
          addEventListener('click', (e) => {
            if (e.isTrusted && e.detail === 0 && e.target === emulated) {
              (window.__pageErrors || []).push('Enter clicked the button natively as well as by the emulation');
            }
          }, true);
          addEventListener('keyup', (e) => { if (e.key === 'Enter') emulated = null; }, true);
        }""")
        self.size, self.ratio = (width, height), pixel_ratio
        self._viewport()

    def _drain(self, found):
        with self.process.stderr:  # closed once Firefox has ended and the pipe runs dry
            for line in self.process.stderr:
                m = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
                if m:
                    found.put(m.group(1))

    def send(self, method, timeout=60, **params):
        self.next_id += 1
        me = self.next_id
        self.ws.settimeout(timeout)
        self.ws.send(json.dumps({"id": me, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == me:
                if message.get("type") == "error" or "error" in message and "result" not in message:
                    raise BiDiError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message["result"]
            if message.get("type") == "event":
                self.events.append(message)

    def navigate(self, url):
        self.send("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def _call(self, declaration, args, timeout=600):
        r = self.send("script.callFunction", timeout=timeout, functionDeclaration=declaration,
                      arguments=[{"type": "string", "value": json.dumps(list(args))}],
                      target={"context": self.context}, awaitPromise=True, resultOwnership="none")
        if r["type"] == "exception":
            raise BiDiError("script failed: " + r["exceptionDetails"].get("text", ""))
        return json.loads(r["result"]["value"])

    def call(self, body, *args):
        return self._call("function(json) { const __bidiResult = (function() {\n" + body + "\n}).apply(window, JSON.parse(json));"
                          " return JSON.stringify(__bidiResult === undefined ? null : __bidiResult); }", args)

    def call_async(self, body, *args):
        return self._call("function(json) { return new Promise((resolve, reject) => {"
                          " const a = JSON.parse(json); a.push(resolve);"
                          " try { (function() {\n" + body + "\n}).apply(window, a); } catch (e) { reject(e); } })"
                          ".then((r) => JSON.stringify(r === undefined ? null : r)); }", args)

    def _perform(self, source):
        self.send("input.performActions", context=self.context, actions=[source])

    def key_events(self, events):
        for start in range(0, len(events), 400):
            self._perform({"type": "key", "id": "keyboard", "actions": [
                {"type": "keyDown" if kind == "down" else "keyUp", "value": value}
                for kind, value in events[start:start + 400]]})

    def _pointer(self, kind, steps):
        actions = []
        for step in steps:
            if step[0] == "move":
                actions.append({"type": "pointerMove", "x": round(step[1]), "y": round(step[2]), "origin": "viewport"})
            else:
                actions.append({"type": "pointerDown" if step[0] == "down" else "pointerUp", "button": step[1]})
        self._perform({"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": actions})

    def pointer(self, steps):
        self._pointer("mouse", steps)

    def touch(self, points):
        steps = [("move", *points[0]), ("down", 0)] + [("move", *p) for p in points[1:]] + [("up", 0)]
        self._pointer("touch", steps)

    def _viewport(self):
        self.send("browsingContext.setViewport", context=self.context,
                  viewport={"width": self.size[0], "height": self.size[1]}, devicePixelRatio=self.ratio)

    def set_viewport(self, width, height):
        self.size = (width, height)
        self._viewport()

    def set_pixel_ratio(self, ratio):
        self.ratio = ratio
        self._viewport()
        return True

    def screenshot(self, path):
        data = self.send("browsingContext.captureScreenshot", context=self.context)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def _take(self, method):
        self.send("session.status")  # a round trip, so that what was logged before has arrived
        taken = [e["params"] for e in self.events if e["method"] == method]
        self.events = [e for e in self.events if e["method"] != method]
        return taken

    def logged_errors(self):
        return [e.get("text", "") for e in self._take("log.entryAdded") if e.get("level") == "error"]

    def requests(self):
        return [e["request"]["url"] for e in self._take("network.beforeRequestSent")]

    def _stop(self):
        end_process(self.process)
        shutil.rmtree(self.profile, ignore_errors=True)

    def quit(self):
        try:
            with contextlib.suppress(Exception):
                self.send("browser.close", timeout=10)
            with contextlib.suppress(Exception):
                self.ws.close()
        finally:
            self._stop()
