#!/usr/bin/python3
"""The solo screen's response in Chromium throttled 4x at 1366 x 768 (a low-end Chromebook): a tap on the
pad to the frame that shows its digit, and a tap on こたえる to the frame that shows ○, timed inside the
page, beside a floor page with the same pad that does nothing but write the digit.

usage: solo_bench.py [PAGE.html] [--taps N] [--rate R]    (default: build-web/numbario.html, built by
scripts/web; 30 taps of each kind; the CPU throttled R = 4 times)
Every figure is in ms from the tap's pointerup event: from its timeStamp (when the browser took the
touch, as the Event Timing API counts), and from its arrival on the page's thread (what the page's own
work adds):
  arrived  the pointerup reaching the page (a capturing listener on the document)
  handled  the end of the page's click handler (a listener after the pad's own)
  frame    the start of the first animation frame after the handler (requestAnimationFrame's time)
  painted  the end of that frame's work on the page's thread (a message posted from its callback)
  next     taps shown on the first frame that began after the pointerup arrived, of all taps
"""
import pathlib
import statistics
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "web"))
import engines  # noqa: E402
from page_session import golden_decks  # noqa: E402

TAPS = 30
RATE = 4

# Every frame's start, from the moment the figures are taken.
FRAMES = """
window.soloBench = { frames: [], taps: [] };
const frame = (t) => { soloBench.frames.push(t); requestAnimationFrame(frame); };
requestAnimationFrame(frame);
"""
# Before a tap: its event time as it arrives, the handler's end, the next frame and the end of its work,
# and what the screen shows then.
ARM = """
const tap = {};
document.addEventListener('pointerup', (e) => {
  tap.event = e.timeStamp;
  tap.arrived = performance.now();
}, { capture: true, once: true });
window.addEventListener('click', () => {
  tap.handled = performance.now();
  requestAnimationFrame((t) => {
    tap.frame = t;
    tap.shown = document.querySelector(arguments[0]).textContent;
    const after = new MessageChannel();
    after.port1.onmessage = () => {
      tap.painted = performance.now();
      tap.frames = soloBench.frames.filter((f) => f > tap.arrived && f <= tap.frame).length;
      soloBench.taps.push(tap);
    };
    after.port2.postMessage(0);
  });
}, { once: true });
"""
# The floor: the pad's buttons as the solo screen styles them, whose click writes the digit in a field.
FLOOR = """<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><style>
body { margin: 0; display: grid; grid-template-columns: 3fr 2fr; gap: 12px; padding: 12px; height: 100vh;
  box-sizing: border-box; background: #20242a; font-family: sans-serif; touch-action: manipulation; }
canvas { width: 100%; height: 100%; background: #fff; }
.side { display: flex; flex-direction: column; gap: 12px; justify-content: center; }
.field { align-self: center; min-width: 2.2em; min-height: 1.3em; padding: 4px 12px; border: 3px solid #888;
  background: #fff; font-size: clamp(32px, 7vmin, 120px); text-align: center; }
.keys { display: grid; gap: 10px; grid-template-columns: repeat(3, minmax(48px, 1fr)); }
button { min-height: 48px; height: clamp(56px, 11vmin, 160px); font-size: clamp(24px, 5vmin, 80px); }
</style></head><body><canvas></canvas><div class="side"><span class="field"></span><div class="keys"></div></div>
<script>
const field = document.querySelector('.field');
for (const name of ['1', '2', '3', '4', '5', '6', '7', '8', '9', 'Backspace', '0', 'Enter']) {
  const b = document.createElement('button');
  b.dataset.name = name;
  b.textContent = name;
  b.addEventListener('click', () => { field.textContent = name === 'Enter' ? '○' : name; });
  document.querySelector('.keys').append(b);
}
document.body.dataset.ready = '1';
</script></body></html>
"""
SOLO_FIELD = "#solo .soloFields"
SOLO_MARK = "#solo .soloMark"


def tap(browser, button, shows):
    at = browser.call("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                      "return [r.left + r.width / 2, r.top + r.height / 2];", button)
    count = browser.call("return soloBench.taps.length")
    browser.call(ARM, shows)
    browser.touch([tuple(at)])
    end = time.monotonic() + 10
    while browser.call("return soloBench.taps.length") == count:
        if time.monotonic() > end:
            sys.exit("no frame after a tap")
        time.sleep(0.01)
    return browser.call("return soloBench.taps[soloBench.taps.length - 1]")


def open_throttled(browser, url, ready):
    browser.navigate(url)
    end = time.monotonic() + 60
    while not browser.call(f"return document.body && document.body.dataset.ready === '1' && {ready}"):
        if time.monotonic() > end:
            sys.exit(f"{url} did not get ready")
        time.sleep(0.05)
    browser.cdp("Emulation.setCPUThrottlingRate", {"rate": RATE})
    browser.call(FRAMES)


def solo_taps(page, taps):
    """[(digit taps, こたえる taps)] on the solo screen of a deck of ten additions, run again as needed."""
    digit, answer = [], []
    with engines.launch("chromium", 1366, 768) as browser:
        open_throttled(browser, page.as_uri() + "#solo=" + golden_decks()[2][0],
                       "!document.getElementById('solo').hidden")
        lines = browser.call("return numbarioTesting.sheetLines()")
        key = lambda name: f"#solo .soloKeys:not([hidden]) [data-name='{name}']"
        while len(answer) < taps:
            v = browser.call("return JSON.parse(numbarioTesting.app.soloView(performance.now()))")
            if v["screen"] == "End":
                browser.call("numbarioTesting.solo.press('Again')")
                continue
            if v["mark"]:
                time.sleep(0.05)
                continue
            typed = lines[v["card"] - 1]["key"].split("=")[-1]
            r = tap(browser, key(typed[0]), SOLO_FIELD)
            if r["shown"] != typed[0]:
                sys.exit(f"the frame after a tap on {typed[0]} showed {r['shown']!r}")
            digit.append(r)
            for more in typed[1:]:
                browser.call("numbarioTesting.solo.press(arguments[0])", more)
            r = tap(browser, key("Enter"), SOLO_MARK)
            if r["shown"] != "○":
                sys.exit(f"the frame after こたえる showed {r['shown']!r}, not ○")
            answer.append(r)
    return digit, answer


def floor_taps(taps):
    with tempfile.TemporaryDirectory(prefix="numbario-solo-bench-") as tmp:
        floor = pathlib.Path(tmp) / "floor.html"
        floor.write_text(FLOOR, encoding="utf-8")
        out = []
        with engines.launch("chromium", 1366, 768) as browser:
            open_throttled(browser, floor.as_uri(), "true")
            for i in range(taps):
                out.append(tap(browser, f"[data-name='{i % 9 + 1}']", ".field"))
    return out


def cell(xs):
    return f"{statistics.median(xs):5.1f} /{max(xs):5.1f}"


def row(label, taps):
    cells = [cell([t["arrived"] - t["event"] for t in taps])]
    for name in ("handled", "frame", "painted"):
        cells.append(cell([t[name] - t["event"] for t in taps]) + " (" + cell([t[name] - t["arrived"] for t in taps]) + ")")
    nexts = sum(1 for t in taps if t["frames"] == 1)
    return f"{label:22}" + "  ".join(cells) + f"  {nexts:3}/{len(taps)}"


def option(argv, name, default):
    if name not in argv:
        return default
    at = argv.index(name)
    value = argv[at + 1]
    del argv[at:at + 2]
    return type(default)(value)


def main(argv):
    global RATE
    taps = option(argv, "--taps", TAPS)
    RATE = option(argv, "--rate", RATE)
    page = pathlib.Path(argv[0] if argv else ROOT / "build-web" / "numbario.html").resolve()
    digit, answer = solo_taps(page, taps)
    floor = floor_taps(taps)
    print(f"CPU x{RATE}: ms from the pointerup's timeStamp (from its arrival), median / slowest of {taps}")
    print(f"{'':22}{'arrived':>12}  {'handled':>26}  {'frame':>26}  {'painted':>26}  next frame")
    print(row("a digit", digit))
    print(row("こたえる to ○", answer))
    print(row("floor page: a digit", floor))


if __name__ == "__main__":
    main(sys.argv[1:])
