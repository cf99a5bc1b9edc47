"""Headless Chromium driving the one-file page, with the few helpers the page tests share."""
import json
import pathlib
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--hide-scrollbars",
]

DRILLS = [  # menu entry's dialog, CardKind, dialog caption
    ("frmNumOption", 1, "1から10までの数"),
    ("frmWhatOption", 2, "いくつといくつの設定"),
    ("frmP2Option", 3, "2つの数のたし算の設定"),
    ("frmM2Option", 4, "2つの数のひき算の設定"),
    ("frm3Option", 5, "3つの数の計算設定"),
    ("frmClockOption", 6, "時計の設定"),
    ("frm99Option", 7, "九九の設定"),
    ("frmW99Option", 8, "わり算九九の設定"),
]

# Counts the canvas pixels of each given "#rrggbb" colour, exactly.
COUNT_COLOURS = """
const c = document.getElementById('card');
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


class PageSession:
    def __init__(self, page, width=1000, height=700):
        self.url = pathlib.Path(page).resolve().as_uri()
        self.profile = tempfile.mkdtemp(prefix="numbario-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in FLAGS:
            options.add_argument(flag)
        options.add_argument(f"--user-data-dir={self.profile}")
        options.add_argument(f"--window-size={width},{height}")
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    # ---- page ----

    def load(self):
        self.driver.get(self.url)
        self.wait(lambda d: d.execute_script("return document.body.dataset.ready === '1'"), 60)

    def wait(self, condition, timeout=10, message=""):
        return WebDriverWait(self.driver, timeout).until(condition, message)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def state(self):
        return self.js("return numbarioApp.state();")

    def wait_state(self, **expected):
        """Waits until the drill state has the given values; returns it."""
        def matches(_):
            s = self.state()
            return s if all(s[k] == v for k, v in expected.items()) else False
        try:
            return self.wait(matches, 5)
        except Exception as e:
            raise AssertionError(f"state {self.state()} never had {expected}") from e

    def colour_counts(self, *colours):
        return self.js(COUNT_COLOURS, list(colours))

    def canvas(self):
        return self.driver.find_element(By.ID, "card")

    def keys(self, *keys):
        chain = ActionChains(self.driver)
        for k in keys:
            if k == "Shift+Tab":
                chain.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
            else:
                chain.send_keys(k)
        chain.perform()

    # ---- menu and dialogs ----

    def find(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def control(self, dialog, name):
        return self.find(f'#{dialog} [data-name="{name}"]')

    def open_from_menu(self, dialog):
        self.find("#FileMenu").click()
        self.find("#SettingMenu").click()
        self.find(f'[data-dialog="{dialog}"]').click()
        self.wait(lambda d: self.is_open(dialog), message=f"{dialog} did not open")

    def is_open(self, dialog):
        return self.js("return document.getElementById(arguments[0]).open;", dialog)

    def choose_colour(self, dialog, button, value):
        """Clicks a colour button and picks a colour in the chooser it opened, as the picker would."""
        # A script's click opens no picker (that needs a user's gesture), so none is left open here.
        self.js("arguments[0].click();", self.control(dialog, button))
        self.js("""
const input = document.querySelector('#' + arguments[0] + ' input.chooser');
input.value = arguments[1];
input.dispatchEvent(new Event('input', { bubbles: true }));
input.dispatchEvent(new Event('change', { bubbles: true }));
""", dialog, value)

    # ---- touch, as the browser's touch emulation sends it ----

    def touch(self, points):
        """One finger: down at the first point, through the others, up at the last (page pixels)."""
        send = lambda kind, pts: self.driver.execute_cdp_cmd(
            "Input.dispatchTouchEvent", {"type": kind, "touchPoints": [{"x": x, "y": y} for x, y in pts]})
        send("touchStart", points[:1])
        for p in points[1:]:
            send("touchMove", [p])
        send("touchEnd", [])

    def set_pixel_ratio(self, ratio):
        """The same CSS size at another device pixel ratio; None gives the window's own back."""
        if ratio is None:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            return
        width, height = self.js("return [innerWidth, innerHeight]")
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})

    def card_box(self):
        return self.js("const r = document.getElementById('card').getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height];")

    # ---- logs ----

    def requests(self):
        """URLs the browser asked for since the last call."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def console_errors(self):
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
