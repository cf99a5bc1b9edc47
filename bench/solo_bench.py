#!/usr/bin/python3
"""The solo screen's response in Chromium throttled 4x at 1366 x 768 (a low-end Chromebook): a tap on the
pad to the frame that shows its digit, and a tap on こたえる to the frame that shows ○.

usage: solo_bench.py [PAGE.html]    (default: build-web/numbario.html; build it with scripts/web)
Each figure is the median and the slowest of TAPS taps, in ms, from the tap's event to the next frame.
"""
import pathlib
import statistics
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "web"))
import engines  # noqa: E402
from page_session import golden_decks  # noqa: E402

TAPS = 30

# Before a tap: the tap's event time is noted as it arrives, and the first frame that begins after the
# driver has sent it notes the ms from that event and what the screen then shows.
ARM = """
window.soloBenchResult = null;
window.soloBenchStart = null;
document.addEventListener('pointerup', (e) => { window.soloBenchStart = e.timeStamp; }, { capture: true, once: true });
"""
AFTER_TAP = """
requestAnimationFrame((now) => {
  window.soloBenchResult = { ms: now - window.soloBenchStart,
                             view: JSON.parse(numbarioTesting.app.soloView(performance.now())) };
});
"""


def tap(browser, name):
    at = browser.call("const r = document.querySelector(`#solo .soloKeys:not([hidden]) [data-name='${arguments[0]}']`)"
                      ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];", name)
    browser.call(ARM)
    browser.touch([tuple(at)])
    browser.call(AFTER_TAP)
    end = time.monotonic() + 10
    while not browser.call("return window.soloBenchResult"):
        if time.monotonic() > end:
            sys.exit("no frame after a tap")
        time.sleep(0.01)
    return browser.call("return window.soloBenchResult")


def main(argv):
    page = pathlib.Path(argv[0] if argv else ROOT / "build-web" / "numbario.html").resolve()
    code = golden_decks()[2][0]
    digit, answer = [], []
    with engines.launch("chromium", 1366, 768) as browser:
        browser.navigate(page.as_uri() + "#solo=" + code)
        end = time.monotonic() + 60
        while not browser.call("return document.body.dataset.ready === '1' && !document.getElementById('solo').hidden"):
            if time.monotonic() > end:
                sys.exit("the solo screen did not open")
            time.sleep(0.05)
        browser.cdp("Emulation.setCPUThrottlingRate", {"rate": 4})
        lines = browser.call("return numbarioTesting.sheetLines()")
        while len(answer) < TAPS:
            v = browser.call("return JSON.parse(numbarioTesting.app.soloView(performance.now()))")
            if v["screen"] == "End":
                browser.call("numbarioTesting.solo.press('Again')")
                continue
            if v["mark"]:
                time.sleep(0.05)
                continue
            key = lines[v["card"] - 1]["key"].split("=")[-1]
            r = tap(browser, key[0])
            digit.append(r["ms"])
            for more in key[1:]:
                browser.call("numbarioTesting.solo.press(arguments[0])", more)
            r = tap(browser, "Enter")
            if r["view"]["mark"] != "○":
                sys.exit(f"こたえる showed no ○: {r['view']}")
            answer.append(r["ms"])
    for label, xs in (("tap to its digit", digit), ("こたえる to ○", answer)):
        print(f"{label:18} median {statistics.median(xs):6.1f} ms  slowest {max(xs):6.1f} ms  ({len(xs)} taps)")


if __name__ == "__main__":
    main(sys.argv[1:])
