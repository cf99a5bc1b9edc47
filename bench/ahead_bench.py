#!/usr/bin/python3
"""Faces drawn ahead, in the browser: key to the next frame with the pages of two builds in one sitting
(the page before drawing ahead, whose card is one canvas, and the page with it, whose card stacks
three), on a card of 1920 x 1080 and 3840 x 2160 device pixels, in Chromium at CPU throttling x1
and x4 (the DevTools protocol's stand-in for a slow device), and in WebKit and Firefox at 3840 x 2160
unthrottled; and the canvas memory each page holds at 4K.

usage: ahead_bench.py BEFORE.html AFTER.html [--engine ENGINE ...]
       ahead_bench.py --fill-floor PAGE.html [--engine ENGINE ...]

--fill-floor times, on the same card and pace, a "key" that only fills the whole card with one colour
(changing every pixel, as any new face does): the frame's floor for a card that changes.

Each face is dealt from the page's own WebApp, as its dialog's OK deals it, and stepped KEYS times
(Enter, Enter, Esc in turn) a teacher's pace apart (GAP_MS, the quickest flash pace), each key pressed
at the start of a frame and timed to the next one; the floor is a frame with no key, the same pace
later, timed the same way. Printed per row: median, p90 and worst in ms.
"""
import pathlib
import statistics
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "web"))
import engines  # noqa: E402
from web_bench import wait_for  # noqa: E402

KEYS = 30
# The card's canvas seen, in either page.
CARD = "(typeof cardCanvas === 'function' ? cardCanvas() : document.getElementById('card'))"
GAP_MS = 300
# (face, drill, its setup dialog's values by role)
FACES = [
    ("addition", 3, [{"role": "Count", "value": "40"}, {"role": "Pattern", "value": 2}]),
    ("clock", 6, [{"role": "Count", "value": "40"}, {"role": "Pattern", "value": 3}]),
    ("dots", 1, [{"role": "Pattern", "value": 0}, {"role": "Order", "value": 0}]),
    ("九九", 7, [{"role": "Row", "row": 7, "value": True}, {"role": "Order", "value": 0}]),
]
# (engine, device pixel ratio, CPU throttling rate; 0 where the engine has none)
RUNS = [("chromium", 1, 1), ("chromium", 1, 4), ("chromium", 2, 1), ("chromium", 2, 4),
        ("webkit", 2, 0), ("firefox", 2, 0)]

STEPS = """
const [kind, settings, keys, gap, done] = arguments;
(async () => {
  const app = window.numbarioTesting.app;
  const frame = () => new Promise(r => requestAnimationFrame(() => r()));
  const pause = (ms) => new Promise(r => setTimeout(r, ms));
  app.ok(kind, settings);
  const next = [], floor = [];
  for (let i = 0; i < keys; i++) {
    await pause(gap);
    await frame();
    let t0 = performance.now();
    app.key(i % 3 === 2 ? 'Escape' : 'Enter');
    await frame();
    next.push(performance.now() - t0);
    await pause(gap);
    await frame();
    t0 = performance.now();
    await frame();
    floor.push(performance.now() - t0);
  }
  await pause(gap);
  done({next, floor});
})().catch(e => done({error: String(e)}));
"""

FILL = """
const [keys, gap, done] = arguments;
(async () => {
  const c = CARD;
  const ctx = c.getContext('2d');
  const frame = () => new Promise(r => requestAnimationFrame(() => r()));
  const pause = (ms) => new Promise(r => setTimeout(r, ms));
  const next = [];
  for (let i = 0; i < keys; i++) {
    await pause(gap);
    await frame();
    const t0 = performance.now();
    ctx.fillStyle = i % 2 ? '#000000' : '#202020';
    ctx.fillRect(0, 0, c.width, c.height);
    await frame();
    next.push(performance.now() - t0);
  }
  done(next);
})().catch(e => done({error: String(e)}));
""".replace("CARD", CARD)

# Bytes of every canvas backing store the page's module holds: the card's canvases, other surfaces
# it drew on, layer pictures.
CANVAS_BYTES = """
const M = numbarioTesting.M, card = document.getElementById('card');
const canvases = new Set(card.tagName === 'CANVAS' ? [card] : card.getElementsByTagName('canvas'));
if (M.nbSurfaces) for (const s of M.nbSurfaces.values()) canvases.add(s.canvas);
if (M.nbCard && M.nbCard.layers) for (const p of M.nbCard.layers.values()) canvases.add(p);
let bytes = 0;
for (const c of canvases) bytes += 4 * c.width * c.height;
return bytes;
"""


def figures(xs):
    xs = sorted(xs)
    p90 = xs[min(len(xs) - 1, int(round(0.9 * (len(xs) - 1))))]
    return statistics.median(xs), p90, xs[-1]


def run(engine, page, ratio, throttle, fill=False):
    """{face: (median, p90, worst)} and the canvas bytes after the last face; with `fill`, the fill
    floor's (median, p90, worst)."""
    rows = {}
    with engines.launch(engine, 1920, 1080, ratio) as browser:
        browser.navigate(page.as_uri())
        wait_for(browser, "return !!document.body && document.body.dataset.ready === '1'", "the page did not get ready")
        menu = browser.call("return innerHeight - document.getElementById('card').clientHeight")
        browser.set_viewport(1920, 1080 + menu)
        wait_for(browser, f"return {CARD}.width === {1920 * ratio}",
                 "the card did not take the surface's size")
        if throttle:
            browser.cdp("Emulation.setCPUThrottlingRate", {"rate": throttle})
        if fill:
            return figures(browser.call_async(FILL, KEYS, GAP_MS))
        for name, kind, settings in FACES:
            r = browser.call_async(STEPS, kind, settings, KEYS, GAP_MS)
            if "error" in r:
                sys.exit(f"{engine} {name}: {r['error']}")
            rows[name] = figures(r["next"]), figures(r["floor"])
        canvas = browser.call(CANVAS_BYTES)
    return rows, canvas


def main(argv):
    engines_wanted = []
    while "--engine" in argv:
        at = argv.index("--engine")
        engines_wanted.append(argv[at + 1])
        del argv[at:at + 2]
    if argv and argv[0] == "--fill-floor" and len(argv) == 2:
        page = pathlib.Path(argv[1]).resolve()
        print("a whole card filled -> next frame in ms: median / p90 / worst of %d" % KEYS)
        for engine, ratio, throttle in RUNS:
            if not engines_wanted or engine in engines_wanted:
                f = run(engine, page, ratio, throttle, fill=True)
                label = f"{engine} {1920 * ratio}x{1080 * ratio} " + (f"x{throttle}" if throttle else "unthrottled")
                print(f"{label:<34} {f[0]:5.1f} / {f[1]:5.1f} / {f[2]:5.1f}", flush=True)
        return
    if len(argv) != 2:
        sys.exit(__doc__)
    before, after = (pathlib.Path(p).resolve() for p in argv)
    print("key -> next frame in ms: median / p90 / worst of %d keys, before | after" % KEYS)
    for engine, ratio, throttle in RUNS:
        if engines_wanted and engine not in engines_wanted:
            continue
        label = f"{engine} {1920 * ratio}x{1080 * ratio} " + (f"x{throttle}" if throttle else "unthrottled")
        b, b_canvas = run(engine, before, ratio, throttle)
        a, a_canvas = run(engine, after, ratio, throttle)
        show = lambda f: f"{f[0]:5.1f} / {f[1]:5.1f} / {f[2]:5.1f}"
        for name, _, _ in FACES:
            (fb, floor_b), (fa, floor_a) = b[name], a[name]
            print(f"{label:<34} {name:<9} {show(fb)} | {show(fa)}   floor {show(floor_b)} | {show(floor_a)}",
                  flush=True)
        print(f"{label:<34} canvas memory {b_canvas / 2**20:.1f} MiB | {a_canvas / 2**20:.1f} MiB", flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])
