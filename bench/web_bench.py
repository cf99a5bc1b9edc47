#!/usr/bin/python3
"""Browser edition benchmarks in each engine (Chromium, WebKit, Firefox): key-to-paint per face against
a floor page, the page's size, the time from opening the file to a usable menu against a page that
only loads the same face, and the time to lay out a deck of each drill for printing.

usage: web_bench.py [--open-only] [--engine ENGINE ...] [--scale 1|2 ...] [PAGE.html]
       web_bench.py --will-read-frequently ROUNDS [--engine ENGINE ...] [--scale 1|2 ...] [PAGE.html]
       (default: every engine, build-web/numbario.html; build it with scripts/web)

--open-only prints the page's size and time to a usable menu and skips the key-to-paint rows.
--scale keeps the key-to-paint rows to one surface: 1 for 1920 x 1080, 2 for 3840 x 2160 (default both).
--will-read-frequently compares the key-to-paint rows with those of the same page whose card canvas and
layer pictures are made with getContext("2d", {willReadFrequently: true}): the two pages run in turn,
ROUNDS times each at each surface (the order swapped every round), and each face gets its draw and
frame times against its own run's floor, as the median and the range over the rounds.
"""
import pathlib
import re
import statistics
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "web"))
import engines  # noqa: E402

PRESSES = 40   # frame-timed key presses per face and surface: Enter (answer) and Esc (question) in turn
BATCHES = 15   # draw-timed batches per face and surface, of BATCH key presses each
BATCH = 20
LOADS = 7      # page openings per load figure

# (face, the values of a run's setup dialog by role, the question text and the answer text the floor draws)
FACES = [
    ("numbers", 1, [("Pattern", 0), ("Order", 0)], "  1  ", "  1  "),
    ("what", 2, [("Pattern", 0), ("Order", 0)], "1と2で", "  3  "),
    ("add", 3, [("Count", "40"), ("Pattern", 2)], "8+5", "  13  "),
    ("sub", 4, [("Count", "40"), ("Pattern", 2)], "13-5", "  8  "),
    ("three", 5, [("Count", "40"), ("Pattern", 0)], "5+1+3", "  9  "),
    ("clock", 6, [("Count", "40"), ("Pattern", 3)], "7じ45ふん", "7じ45ふん"),
    ("times", 7, [("Row", 7, True), ("Order", 0)], "7×1", "  7  "),
    ("divide", 8, [("Row", 6, True), ("Order", 0)], "7÷7", "  1  "),
]
# Each as the page's setup dialog hands it to the module: [{role, row, value}].
FACES = [(name, kind, [{"role": v[0], "row": v[1] if len(v) == 3 else 0, "value": v[-1]} for v in values], q, a)
         for name, kind, values, q, a in FACES]

# Runs one face: PRESSES key presses timed to the next frame; then BATCHES x BATCH key presses timed
# to the card rasterised (a one-pixel read waits for it; batches because the page's clock is
# coarse), each batch followed by as many floor cards on a canvas of the same size, so both see the
# same load of the machine.
CARD_RUN = """
const [kind, settings, texts, cells, presses, batches, batch, done] = arguments;
(async () => {
  const app = window.numbarioTesting.app;
  const c = cardCanvas();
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
    app.key(i % 2 === 0 ? 'Enter' : 'Escape');
    await frame();
    next.push(performance.now() - t0);
  }
  for (let b = 0; b < batches; b++) {
    let t0 = performance.now();
    for (let i = 0; i < batch; i++) {
      app.key(i % 2 === 0 ? 'Enter' : 'Escape');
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


def wait_for(browser, script, message, timeout=60):
    end = time.monotonic() + timeout
    while not browser.call(script):
        if time.monotonic() > end:
            sys.exit(message)
        time.sleep(0.02)


def open_page(browser, url):
    browser.navigate(url)
    wait_for(browser, "return !!document.body && document.body.dataset.ready === '1'", "the page did not get ready")


def median(xs):
    return statistics.median(xs)


def key_to_paint(engine, page, floor_url, scale):
    rows = []
    with engines.launch(engine, 1920, 1080, scale) as browser:
        open_page(browser, page.as_uri())
        # A card surface of 1920 x 1080 CSS pixels (times the scale in device pixels) below the menu bar.
        menu = browser.call("return innerHeight - document.getElementById('card').clientHeight")
        browser.set_viewport(1920, 1080 + menu)
        wait_for(browser, f"return cardCanvas().width === {1920 * scale}",
                 "the card did not take the surface's size")
        browser.call(FLOOR_CARD)
        w, h = browser.call("const c = cardCanvas(); return [c.width, c.height]")
        cards = {}
        for name, kind, settings, question, answer in FACES:
            cells = [browser.call("return numbarioTesting.fitHeight(arguments[0], arguments[1], arguments[2])", t, w, h)
                     for t in (question, answer)]
            r = browser.call_async(CARD_RUN, kind, settings, [question, answer], cells, PRESSES, BATCHES, BATCH)
            if "error" in r:
                sys.exit(f"{engine} {name}: {r['error']}")
            cards[name] = (r, cells)
        browser.navigate(floor_url)
        browser.set_viewport(1920, 1080)
        for name, _, _, question, answer in FACES:
            card, cells = cards[name]
            floor = browser.call_async(
                "const done = arguments[arguments.length - 1];"
                "floorRun(...Array.from(arguments).slice(0, 5)).then(done, e => done({error: String(e)}));",
                w, h, [question, answer], cells, PRESSES)
            rows.append((name, f"{w}x{h}", median(card["draw"]), median(card["floorDraw"]), median(card["next"]),
                         median(floor["next"])))
    return rows


def load_times(engine, page, floor_url):
    ready, face = [], []
    with engines.launch(engine, 1000, 700) as browser:
        for _ in range(LOADS):
            # The moment the page marks itself usable, on its own clock from the start of the navigation.
            open_page(browser, page.as_uri())
            ready.append(browser.call("return performance.getEntriesByName('numbario-ready')[0].startTime"))
            browser.navigate(floor_url)
            face.append(browser.call_async("const done = arguments[arguments.length - 1]; window.faceLoaded.then(done);"))
    return median(ready), median(face)


PRINT_RUNS = 5  # layouts per drill for the print figure

# Deals the face's deck (40 cards where the drill takes a count) and lays its worksheet out for
# printing: the SVG pages drawn by the module and put into the page's print-only part.
PRINT_RUN = """
const [kind, settings, runs] = arguments;
const testing = window.numbarioTesting;
testing.app.ok(kind, settings);
const times = [];
for (let i = 0; i < runs; i++) {
  const t0 = performance.now();
  testing.printer.prepare();
  times.push(performance.now() - t0);
}
return [testing.state().QuestNum, testing.sheetPages(), times];
"""


def print_layout(engine, page):
    """(face, cards, pages, median ms) for a deck of each drill laid out for printing."""
    rows = []
    with engines.launch(engine, 1000, 700) as browser:
        open_page(browser, page.as_uri())
        for name, kind, settings, _, _ in FACES:
            cards, pages, times = browser.call(PRINT_RUN, kind, settings, PRINT_RUNS)
            rows.append((name, cards, pages, median(times)))
    return rows


# The card canvas's and the layer pictures' contexts in the module (the page's other canvases are made
# in its own script, with single quotes).
CARD_CONTEXT = 'getContext("2d")'
READ_CONTEXT = 'getContext("2d",{willReadFrequently:true})'


def compare_will_read_frequently(engine, page, floor_url, rounds, folder, scales):
    html = page.read_text(encoding="utf-8")
    if html.count(CARD_CONTEXT) != 2:
        sys.exit(f"expected the card's and the layers' {CARD_CONTEXT} in {page}, found {html.count(CARD_CONTEXT)}")
    variant = folder / "will_read_frequently.html"
    variant.write_text(html.replace(CARD_CONTEXT, READ_CONTEXT), encoding="utf-8")
    pages = {"default": page, "wRF": variant}
    print(f"{engine}: key-to-paint, x = the card's time over its own run's floor: median of {rounds} rounds "
          f"(lowest to highest); default context against willReadFrequently (wRF)")
    print(f"{'face':8} {'surface':10} {'draw x default':>20} {'draw x wRF':>20}   {'frame x default':>20} "
          f"{'frame x wRF':>20}   {'draw ms':>13} {'frame ms':>15}")
    fmt = lambda xs: f"{median(xs):5.2f} ({min(xs):4.2f}-{max(xs):4.2f})"
    for scale in scales:
        got = {name: {"default": [], "wRF": []} for name, *_ in FACES}
        for round_ in range(rounds):
            for kind in (("default", "wRF") if round_ % 2 == 0 else ("wRF", "default")):
                for name, surface, draw, fdraw, nxt, fnext in key_to_paint(engine, pages[kind], floor_url, scale):
                    got[name][kind].append((draw / fdraw, nxt / fnext, draw, nxt, surface))
                print(f"  ({engine} {kind} at scale {scale}: round {round_ + 1} done)", file=sys.stderr, flush=True)
        for name, by_kind in got.items():
            d, w = by_kind["default"], by_kind["wRF"]
            col = lambda rows, i: [r[i] for r in rows]
            print(f"{name:8} {d[0][4]:10} {fmt(col(d, 0)):>20} {fmt(col(w, 0)):>20}   {fmt(col(d, 1)):>20} "
                  f"{fmt(col(w, 1)):>20}   {median(col(d, 2)):6.2f}/{median(col(w, 2)):6.2f} "
                  f"{median(col(d, 3)):7.2f}/{median(col(w, 3)):7.2f}", flush=True)


def main(argv):
    open_only = "--open-only" in argv
    argv = [a for a in argv if a != "--open-only"]
    rounds = 0
    if "--will-read-frequently" in argv:
        at = argv.index("--will-read-frequently")
        rounds = int(argv[at + 1])
        del argv[at:at + 2]
    scales = []
    while "--scale" in argv:
        at = argv.index("--scale")
        scales.append(int(argv[at + 1]))
        del argv[at:at + 2]
    if any(s not in (1, 2) for s in scales):
        sys.exit(__doc__)
    scales = scales or [1, 2]
    chosen = []
    while "--engine" in argv:
        at = argv.index("--engine")
        chosen.append(argv[at + 1])
        del argv[at:at + 2]
    if any(e not in engines.ENGINES for e in chosen):
        sys.exit(__doc__)
    page = pathlib.Path(argv[0] if argv else ROOT / "build-web" / "numbario.html").resolve()
    html = page.read_text(encoding="utf-8")
    face_rule = re.search(r"@font-face\s*\{[^}]*NumbarioGothic[^}]*\}", html).group(0)
    with tempfile.TemporaryDirectory(prefix="numbario-floor-") as tmp:
        floor = pathlib.Path(tmp) / "floor.html"
        floor.write_text(FLOOR_PAGE % (face_rule, FLOOR_CARD), encoding="utf-8")
        floor_url = floor.as_uri()

        if rounds:
            for engine in chosen or engines.ENGINES:
                compare_will_read_frequently(engine, page, floor_url, rounds, pathlib.Path(tmp), scales)
            return
        size = page.stat().st_size
        print(f"page size: {size} bytes ({size / 1e6:.2f} MB; target at most 1.5 MB)")
        for engine in chosen or engines.ENGINES:
            print()
            ready, face = load_times(engine, page, floor_url)
            print(f"{engine}: open to usable menu: {ready:.1f} ms; face-only page: {face:.1f} ms; x {ready / face:.2f} "
                  f"(target at most 1.5)")
            if open_only:
                continue
            print(f"{engine}: print layout in ms (median of {PRINT_RUNS}; target under 1000)")
            for name, cards, pages, ms in print_layout(engine, page):
                print(f"{name:8} {cards:3} cards {pages:2} pages {ms:8.1f}", flush=True)
            print(f"{engine}: key-to-paint in ms: draw = key to the card rasterised (median of {BATCHES} batches of "
                  f"{BATCH}); frame = key to the next frame (median of {PRESSES})")
            print(f"{'face':8} {'surface':10} {'draw':>7} {'floor':>7} {'x':>5}   {'frame':>7} {'floor':>7} {'x':>5}")
            for scale in scales:
                for name, surface, draw, fdraw, nxt, fnext in key_to_paint(engine, page, floor_url, scale):
                    print(f"{name:8} {surface:10} {draw:7.2f} {fdraw:7.2f} {draw / fdraw:5.2f}   "
                          f"{nxt:7.2f} {fnext:7.2f} {nxt / fnext:5.2f}", flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])
