#!/usr/bin/python3
"""Browser edition benchmarks in headless Chromium: key-to-paint per face against a floor page, the
page's size, and the time from opening the file to a usable menu against a page that only loads
the same face.

usage: web_bench.py [--open-only] [PAGE.html]   (default build-web/numbario.html; build it with scripts/web)

--open-only prints the page's size and time to a usable menu and skips the key-to-paint rows.
"""
import pathlib
import re
import shutil
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parent.parent
CHROME_FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync"]
PRESSES = 40   # frame-timed key presses per face and surface: Enter (answer) and Esc (question) in turn
BATCHES = 15   # draw-timed batches per face and surface, of BATCH key presses each
BATCH = 20
LOADS = 7      # page openings per load figure

# (face, dialog settings of a run, the question text and the answer text the floor draws)
FACES = [
    ("numbers", 1, {"questOp": 0, "randomOrder": 0}, "  1  ", "  1  "),
    ("what", 2, {"questOp": 0, "randomOrder": 0}, "1と2で", "  3  "),
    ("add", 3, {"count": "40", "questOp": 2}, "8+5", "  13  "),
    ("sub", 4, {"count": "40", "questOp": 2}, "13-5", "  8  "),
    ("three", 5, {"count": "40", "questOp": 0}, "5+1+3", "  9  "),
    ("clock", 6, {"count": "40", "questOp": 3}, "7じ45ふん", "7じ45ふん"),
    ("times", 7, {"rows": [False] * 7 + [True] + [False] * 3, "randomOrder": 0}, "7×1", "  7  "),
    ("divide", 8, {"rows": [False] * 6 + [True] + [False] * 3, "randomOrder": 0}, "7÷7", "  1  "),
]

# Runs one face: PRESSES key presses timed to the next frame; then BATCHES x BATCH key presses timed
# to the card rasterised (a one-pixel read waits for it; batches because the page's clock is
# coarse), each batch followed by as many floor cards on a canvas of the same size, so both see the
# same load of the machine.
CARD_RUN = """
const [kind, settings, texts, cells, presses, batches, batch, done] = arguments;
(async () => {
  const app = window.numbarioApp;
  const c = document.getElementById('card');
  const ctx = c.getContext('2d');
  const floorCanvas = document.createElement('canvas');
  floorCanvas.width = c.width;
  floorCanvas.height = c.height;
  const floor = floorCard(floorCanvas, texts, cells);
  app.ok(kind, settings);
  const frame = () => new Promise(r => requestAnimationFrame(() => r()));
  const draw = [], floorDraw = [], next = [];
  await frame();
  // Frames first: reading pixels back may change how the browser keeps the canvas.
  for (let i = 0; i < presses; i++) {
    const t0 = performance.now();
    app.key(i % 2 === 0 ? 13 : 27);
    await frame();
    next.push(performance.now() - t0);
  }
  for (let b = 0; b < batches; b++) {
    let t0 = performance.now();
    for (let i = 0; i < batch; i++) {
      app.key(i % 2 === 0 ? 13 : 27);
      ctx.getImageData(0, 0, 1, 1);
    }
    draw.push((performance.now() - t0) / batch);
    t0 = performance.now();
    for (let i = 0; i < batch; i++) floor(i, true);
    floorDraw.push((performance.now() - t0) / batch);
    await frame();
  }
  done({draw, floorDraw, next, w: c.width, h: c.height});
})().catch(e => done({error: String(e)}));
"""

# The floor card: the canvas filled, then the same text written at its size known in advance.
FLOOR_CARD = """
window.floorCard = (canvas, texts, cells) => {
  const ctx = canvas.getContext('2d');
  const probe = document.createElement('canvas').getContext('2d');
  probe.font = 'normal 1000px NumbarioGothic';
  const m = probe.measureText('M');
  const cellPerPx = (m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) / 1000;
  const fonts = cells.map(cell => 'bold ' + (cell / cellPerPx) + 'px NumbarioGothic');
  const w = canvas.width, h = canvas.height;
  return (i, readBack) => {
    const k = i % 2 === 0 ? 1 : 0;
    ctx.fillStyle = '#000000';
    ctx.fillRect(0, 0, w, h);
    ctx.font = fonts[k];
    ctx.fillStyle = k ? '#00ff00' : '#ffff00';
    ctx.fillText(texts[k], w / 4, h / 2);
    if (readBack) ctx.getImageData(0, 0, 1, 1);
  };
};
"""

# The floor: fill the canvas and write the same texts at sizes known in advance.
FLOOR_PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><style>%s
html, body { margin: 0; height: 100%%; overflow: hidden; background: #f0f0f0; }
canvas { display: block; }</style></head><body><canvas id="floor"></canvas><script>%s
window.floorRun = async (w, h, texts, cells, presses) => {
  await document.fonts.load('bold 100px NumbarioGothic');
  const c = document.getElementById('floor');
  c.width = w; c.height = h;
  c.style.width = (w / devicePixelRatio) + 'px'; c.style.height = (h / devicePixelRatio) + 'px';
  const card = floorCard(c, texts, cells);
  const frame = () => new Promise(r => requestAnimationFrame(() => r()));
  const next = [];
  await frame();
  for (let i = 0; i < presses; i++) {
    const t0 = performance.now();
    card(i);
    await frame();
    next.push(performance.now() - t0);
  }
  return {next};
};
window.faceLoaded = document.fonts.load('bold 100px NumbarioGothic').then(() => performance.now());
</script></body></html>
"""


def browser(scale):
    options = Options()
    profile = tempfile.mkdtemp(prefix="numbario-bench-")
    for flag in CHROME_FLAGS + ["--user-data-dir=" + profile, "--window-size=1920,1200",
                                f"--force-device-scale-factor={scale}"]:
        options.add_argument(flag)
    options.binary_location = shutil.which("chromium") or "chromium"
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "chromedriver"), options=options)
    driver.set_script_timeout(600)
    return driver, profile


def open_page(driver, url):
    driver.get(url)
    WebDriverWait(driver, 60).until(lambda d: d.execute_script("return document.body.dataset.ready === '1'"))


def median(xs):
    return statistics.median(xs)


def key_to_paint(page, floor_url, scale):
    driver, profile = browser(scale)
    rows = []
    try:
        open_page(driver, page.as_uri())
        # A card surface of 1920 x 1080 CSS pixels (times the scale in device pixels) below the menu bar.
        menu = driver.execute_script("return innerHeight - document.getElementById('card').clientHeight")
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 1920, "height": 1080 + menu, "deviceScaleFactor": scale, "mobile": False})
        WebDriverWait(driver, 30).until(lambda d: d.execute_script(
            "return document.getElementById('card').width === arguments[0]", 1920 * scale))
        driver.execute_script(FLOOR_CARD)
        w, h = driver.execute_script("const c = document.getElementById('card'); return [c.width, c.height]")
        cards = {}
        for name, kind, settings, question, answer in FACES:
            cells = [driver.execute_script("return numbarioApp.fitHeight(arguments[0], arguments[1])", t, w)
                     for t in (question, answer)]
            r = driver.execute_async_script(CARD_RUN, kind, settings, [question, answer], cells, PRESSES, BATCHES,
                                            BATCH)
            if "error" in r:
                sys.exit(f"{name}: {r['error']}")
            cards[name] = (r, cells)
        driver.get(floor_url)
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 1920, "height": 1080, "deviceScaleFactor": scale, "mobile": False})
        for name, _, _, question, answer in FACES:
            card, cells = cards[name]
            floor = driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "floorRun(...Array.from(arguments).slice(0, 5)).then(done, e => done({error: String(e)}));",
                w, h, [question, answer], cells, PRESSES)
            rows.append((name, f"{w}x{h}", median(card["draw"]), median(card["floorDraw"]), median(card["next"]),
                         median(floor["next"])))
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    return rows


def load_times(page, floor_url):
    driver, profile = browser(1)
    try:
        ready, face = [], []
        for _ in range(LOADS):
            # The time the page reports itself ready, on the page's own clock from navigation start.
            driver.execute_cdp_cmd("Page.enable", {})
            script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
              new MutationObserver((_, o) => {
                if (document.body && document.body.dataset.ready === '1') { window.readyAt = performance.now(); o.disconnect(); }
              }).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});"""})
            open_page(driver, page.as_uri())
            ready.append(driver.execute_script("return window.readyAt"))
            driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
            driver.get(floor_url)
            face.append(driver.execute_async_script(
                "const done = arguments[arguments.length - 1]; window.faceLoaded.then(done);"))
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    return median(ready), median(face)


def main(argv):
    open_only = "--open-only" in argv
    argv = [a for a in argv if a != "--open-only"]
    page = pathlib.Path(argv[0] if argv else ROOT / "build-web" / "numbario.html").resolve()
    html = page.read_text(encoding="utf-8")
    face_rule = re.search(r"@font-face\s*\{[^}]*NumbarioGothic[^}]*\}", html).group(0)
    with tempfile.TemporaryDirectory(prefix="numbario-floor-") as tmp:
        floor = pathlib.Path(tmp) / "floor.html"
        floor.write_text(FLOOR_PAGE % (face_rule, FLOOR_CARD), encoding="utf-8")
        floor_url = floor.as_uri()

        size = page.stat().st_size
        print(f"page size: {size} bytes ({size / 1e6:.2f} MB; target at most 1.5 MB)")
        ready, face = load_times(page, floor_url)
        print(f"open to usable menu: {ready:.1f} ms; face-only page: {face:.1f} ms; x {ready / face:.2f} "
              f"(target at most 1.5)")
        if open_only:
            return
        print()
        print(f"key-to-paint in ms: draw = key to the card rasterised (median of {BATCHES} batches of {BATCH}); "
              f"frame = key to the next frame (median of {PRESSES})")
        print(f"{'face':8} {'surface':10} {'draw':>7} {'floor':>7} {'x':>5}   {'frame':>7} {'floor':>7} {'x':>5}")
        for scale in (1, 2):
            for name, surface, draw, fdraw, nxt, fnext in key_to_paint(page, floor_url, scale):
                print(f"{name:8} {surface:10} {draw:7.2f} {fdraw:7.2f} {draw / fdraw:5.2f}   "
                      f"{nxt:7.2f} {fnext:7.2f} {nxt / fnext:5.2f}")


if __name__ == "__main__":
    main(sys.argv[1:])
