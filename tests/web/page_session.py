"""The browser page driven as a user would, the same way in every engine (chromium, webkit, firefox).

One browser per engine serves every session of a process (each session loads a fresh page in it), and
ends when the process does.
"""
import atexit
import pathlib

import engines

_browsers = {}


def end_shared_browser(engine):
    """Ends the process's browser of the engine, if it has one; the next session starts another."""
    browser = _browsers.pop(engine, None)
    if browser is not None:
        browser.quit()


@atexit.register
def _end_all():
    for engine in list(_browsers):
        end_shared_browser(engine)


def shared_browser(engine, width=1000, height=700):
    """The process's browser of the engine, at ratio 1 and a width x height viewport."""
    browser = _browsers.get(engine)
    if browser is None:
        browser = _browsers[engine] = engines.launch(engine, width, height)
        return browser
    if browser.ratio != 1:
        browser.set_pixel_ratio(1)
    if tuple(browser.size) != (width, height):
        browser.set_viewport(width, height)
    return browser

# Counts the canvas pixels of each given "#rrggbb" colour, exactly.
COUNT_COLOURS = """
const c = cardCanvas();
const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
const wanted = arguments[0].map((h) => [1, 3, 5].map((i) => parseInt(h.substr(i, 2), 16)));
const counts = wanted.map(() => 0);
for (let p = 0; p < data.length; p += 4) {
  for (let k = 0; k < wanted.length; ++k) {
    const w = wanted[k];
    if (data[p] === w[0] && data[p + 1] === w[1] && data[p + 2] === w[2] && data[p + 3] === 255) counts[k]++;
  }
}
return counts;
"""


# The way to a dialog's menu entry: the access key of its menu, and the entry's place in each menu
# down to it (a menu opens with its first entry focused).
MENU_PATH = """
const entries = (popup) => [...popup.querySelectorAll(':scope > .item, :scope > .menu > .item')];
let el = document.querySelector(`#menubar [data-dialog="${arguments[0]}"]`);
const steps = [];
for (let popup = el.closest('.popup'); popup; popup = el.closest('.popup')) {
  steps.unshift(entries(popup).indexOf(el));
  el = popup.previousElementSibling;
}
return [el.dataset.access, steps];
"""


def golden_decks():
    """The decks every edition must deal, as [(code, [key lines])]."""
    path = pathlib.Path(__file__).parents[1] / "data" / "golden_decks.txt"
    return [(line.split()[0], line.split()[1:]) for line in path.read_text("utf-8").splitlines()
            if line.strip() and not line.startswith("#")]


def page_url(url_or_path):
    text = str(url_or_path)
    if text.startswith(("http://", "https://", "file:")):
        return text
    return pathlib.Path(text).resolve().as_uri()


class PageSession:
    def __init__(self, engine, url_or_path, width=1000, height=700, browser=None):
        """In the process's browser of the engine, or in the browser given (which the caller ends)."""
        self.engine = engine
        self.url = page_url(url_or_path)
        self.browser = browser or shared_browser(engine, width, height)

    def quit(self):
        """The browser stays for the next session; it ends with the process."""

    def screenshot(self, path):
        self.browser.screenshot(path)

    # ---- page ----

    def load(self, url=None):
        self.browser.navigate(page_url(url) if url else self.url)
        self.wait(lambda: self.js("return !!document.body && document.body.dataset.ready === '1'"), 60,
                  "the page did not get ready")

    def js(self, script, *args):
        return self.browser.call(script, *args)

    def js_async(self, script, *args):
        return self.browser.call_async(script, *args)

    def wait(self, condition, timeout=10, message=""):
        """Polls condition() until it is truthy and returns it; fails with the message after timeout seconds
        (a function that builds the message is called only then)."""
        return engines.wait_for(condition, timeout, message or (lambda: f"still waiting after {timeout} s"))

    # ---- input ----

    def centre(self, css):
        """The centre of the element, once it is shown (an engine may still be handling earlier input)."""
        box = lambda: self.js("const e = document.querySelector(arguments[0]);"
                              "if (!e) return null; const r = e.getBoundingClientRect();"
                              "return r.width > 0 && r.height > 0 ? [r.left + r.width / 2, r.top + r.height / 2] : 0;",
                              css)
        return self.wait(box, 5, lambda: f"{css} is not shown on the page")

    def click(self, css):
        self.click_at(*self.centre(css))

    def click_at(self, x, y, button=0):
        self.browser.pointer([("move", x, y), ("down", button), ("up", button)])

    def keys(self, *keys):
        self.browser.key_events(engines.key_events(keys))

    def type_into(self, css, text):
        self.click(css)
        self.js("document.querySelector(arguments[0]).select();", css)
        self.keys("Backspace", *([text] if text else []))

    def touch(self, points):
        self.browser.touch(points)

    def full_screen(self):
        """Raises unittest.SkipTest where the engine as driven cannot go full screen."""
        self.browser.full_screen()

    def set_viewport(self, width, height):
        self.browser.set_viewport(width, height)

    def set_pixel_ratio(self, ratio):
        """True if the page kept running; False if the engine had to start anew at that ratio, in
        which case the page is loaded again (and what was shown before is gone)."""
        if self.browser.set_pixel_ratio(ratio):
            return True
        self.load()
        return False

    # ---- reading the page ----

    def text(self, css):
        return self.js("return document.querySelector(arguments[0]).innerText.trim();", css)

    def value(self, css):
        return self.js("return document.querySelector(arguments[0]).value;", css)

    def css(self, css, prop):
        return self.js("return getComputedStyle(document.querySelector(arguments[0])).getPropertyValue(arguments[1]);",
                       css, prop)

    def console_errors(self):
        """What the page logged as errors, less Firefox's own ask for /favicon.ico of a page served over
        HTTP, which the one-file page's policy (images from data: only) blocks; it can arrive after the
        next test's page has loaded."""
        return [e for e in self.browser.console_errors() if "/favicon.ico" not in e]

    def requests(self):
        return self.browser.requests()

    def requested(self):
        """What the page asked for since the last call, but itself and data: URLs: as the engine saw it
        where the engine tells, and by the page's own record of resources fetched since it loaded."""
        seen = (self.browser.requests() or []) + self.js("return performance.getEntriesByType('resource').map((e) => e.name)")
        here = {self.url, self.js("return location.href")}
        return sorted({u for u in seen if not u.startswith("data:") and u not in here})

    def blocked(self):
        """What the page's policy blocked since it loaded."""
        return self.browser.blocked()

    def at_ready(self):
        """The face as it stood when the page marked itself ready."""
        return self.browser.at_ready()

    def heap(self):
        """Bytes in use: the module's heap, and the script heap where the engine reports it (else None)."""
        # The least of three readings, each after a full collection and a turn of the event loop, in
        # which the engine frees what the collection let go (large pixel buffers go last).
        return self.js_async("""
const done = arguments[arguments.length - 1];
(async () => {
  let js = null;
  for (let i = 0; i < 3; i++) {
    if (window.gc) gc();
    await new Promise((next) => setTimeout(next, 0));
    if (performance.memory) js = Math.min(js === null ? Infinity : js, performance.memory.usedJSHeapSize);
  }
  done({wasm: numbarioTesting.heapInUse(), js});
})();""")

    # ---- the drills, menus and dialogs ----

    def state(self):
        return self.js("return numbarioTesting.state();")

    def drills(self):
        """[(dialog, CardKind, caption)] of the setup dialogs, in the order the module describes them."""
        return [tuple(d) for d in self.js("return numbarioTesting.description.forms.filter((f) => f.kind > 0)"
                                           ".map((f) => [f.name, f.kind, f.caption])")]

    def forms(self):
        """The module's description of every window."""
        return self.js("return numbarioTesting.description.forms")

    def wait_state(self, **expected):
        """Waits until the drill state has the given values; returns it."""
        def matches():
            s = self.state()
            return s if all(s[k] == v for k, v in expected.items()) else False
        return self.wait(matches, 5, lambda: f"state never had {expected}: {self.state()}")

    def colour_counts(self, *colours):
        return self.js(COUNT_COLOURS, list(colours))

    def card_box(self):
        return self.js("const r = document.getElementById('card').getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height];")

    def is_open(self, dialog):
        """False also for a dialog not built yet: the page builds each one when it first opens."""
        return self.js("const d = document.getElementById(arguments[0]); return !!d && d.open;", dialog)

    def open_from_menu(self, dialog, by_mouse=False):
        """Opens the dialog from its menu entry: by clicks, or by the menu's access key, arrows and Enter
        (sent as one run of keys)."""
        if by_mouse:
            self.click("#FileMenu")
            if self.js("return !!document.querySelector(`#SettingMenu + .popup [data-dialog='${arguments[0]}']`)", dialog):
                self.click("#SettingMenu")
            self.click(f'[data-dialog="{dialog}"]')
        else:
            access, steps = self.js(MENU_PATH, dialog)
            keys = [f"Alt+{access[len('Key'):].lower()}"]
            for depth, index in enumerate(steps):
                keys += (["ArrowRight"] if depth else []) + ["ArrowDown"] * index
            self.keys(*keys, "Enter")
        self.wait(lambda: self.is_open(dialog), message=lambda: f"{dialog} did not open from its menu entry")

    def choose_colour(self, dialog, button, value):
        """Starts a colour choice on a button and picks a colour in the chooser, as the engine's picker would.
        No picker of the engine's own is opened, so none is left open to take the keys that follow."""
        self.js("""
const button = document.querySelector('#' + arguments[0] + ' [data-name="' + arguments[2] + '"]');
const input = button.nextElementSibling;
if (!input || !input.matches('input.chooser')) throw new Error('no colour chooser after ' + arguments[2]);
input.showPicker = input.click = () => {};
try {
  button.click();
} finally {
  delete input.showPicker;
  delete input.click;
}
input.value = arguments[1];
input.dispatchEvent(new Event('input', { bubbles: true }));
input.dispatchEvent(new Event('change', { bubbles: true }));
""", dialog, value, button)
