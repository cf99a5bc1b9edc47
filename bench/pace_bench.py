#!/usr/bin/python3
"""The flash pace as shown: the page in Chromium at 3840 x 2160 device pixels (1920 x 1080 at a ratio of
2), a lesson of three rounds of 40 cards at 0.5 s a step run by the pace alone, with the CPU throttled
x1 and x4 (the DevTools protocol's Emulation.setCPUThrottlingRate). Each step's frame (the animation
frame whose callback drew it) against its schedule, the start plus k x 0.5 s: median and worst, how many
came more than 17 ms late, and the drift of the end card.

usage: pace_bench.py [--rate R ...] [PAGE.html]    (default: rates 1 and 4, build-web/numbario.html)
"""
import pathlib
import statistics
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "web"))
import engines  # noqa: E402

PACE_TENTHS = 5
# 40 additions ("40+7のようなたし算", which holds 40), each round its question alone, the later rounds mixed.
DEAL = [{"role": "Count", "row": 0, "value": "40"}, {"role": "Pattern", "row": 0, "value": 11}]
LESSON = [{"role": "Round", "row": r, "value": 2} for r in range(3)] + [
    {"role": "LaterOrder", "row": 0, "value": 2}, {"role": "AutoAdvance", "row": 0, "value": True},
    {"role": "Pace", "row": 0, "value": "0.5"}]

# Starts the lesson and records, for each step the pace takes, the frame that drew it: the module's
# tick is wrapped, and the frame's time is document.timeline.currentTime inside the frame's callback.
START = """
const t = window.numbarioTesting, app = t.app;
if (!app.lesson(arguments[1]).ok) throw new Error('lesson refused');
window.paceLog = [];
const tick = app.tick.bind(app);
app.tick = (ms) => {
  const moved = tick(ms);
  if (moved) paceLog.push([document.timeline.currentTime, t.M.WebAppTesting.lessonStep(app)]);
  return moved;
};
window.paceStart = performance.now();
app.ok(3, arguments[0]);
return window.paceStart;
"""


def measure(page, rate):
    with engines.launch("chromium", 1920, 1080, pixel_ratio=2) as b:
        b.navigate(pathlib.Path(page).resolve().as_uri())
        engines.wait_for(lambda: b.call("return document.body.dataset.ready === '1'"), 60, "not ready")
        b.cdp("Emulation.setCPUThrottlingRate", {"rate": rate})
        start = b.call(START, DEAL, LESSON)
        cards = b.call("return window.numbarioTesting.state().QuestNum")
        assert cards == 40, f"a deck of {cards} cards"
        engines.wait_for(lambda: b.call("return window.numbarioTesting.app.dueAt() === null"), 300, "pace never ended")
        log = b.call("return window.paceLog")
        b.cdp("Emulation.setCPUThrottlingRate", {"rate": 1})
    pace = PACE_TENTHS * 100
    errors = [frame - (start + step * pace) for frame, step in log]
    skipped = sum(1 for (_, a), (_, b2) in zip(log, log[1:]) if b2 - a > 1)
    return {
        "steps": log[-1][1], "frames": len(log), "skipped": skipped,
        "median": statistics.median(errors), "worst": max(errors, key=abs),
        "late": sum(1 for e in errors if e > 17), "drift": errors[-1],
    }


def main(argv):
    rates, pages = [], []
    it = iter(argv)
    for a in it:
        if a == "--rate":
            rates.append(float(next(it)))
        else:
            pages.append(a)
    page = pages[0] if pages else str(ROOT / "build-web" / "numbario.html")
    print("A lesson of 3 x 40 cards at 0.5 s a step, 3840 x 2160 device pixels, Chromium")
    print("rate  steps  frames  skipped  median ms  worst ms  late >17 ms  drift at the end ms")
    for rate in rates or [1, 4]:
        r = measure(page, rate)
        print(f"x{rate:<4g} {r['steps']:5d}  {r['frames']:6d}  {r['skipped']:7d}  {r['median']:9.1f}  "
              f"{r['worst']:8.1f}  {r['late']:11d}  {r['drift']:8.1f}")


if __name__ == "__main__":
    main(sys.argv[1:])
