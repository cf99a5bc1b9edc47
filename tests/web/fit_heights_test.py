#!/usr/bin/python3
"""The page and the desktop program fit every card text alike: the width rule's height within 2 %, and
the height drawn (the ink inside the surface) within what each engine's own bold allows.

usage: fit_heights_test.py ENGINE FIT_HEIGHTS PAGE.html    (ENGINE: chromium, webkit or firefox)

FIT_HEIGHTS is the desktop's tool that prints the fitted heights of every card text on the surfaces
below, or its output saved as a .json file; the page's module measures the same texts with its
embedded face in the engine, opened from a file:// URL. The surfaces are the design size, where the
width rule decides, and wide ones (a laptop's browser window, full HD, 4K), where the ink's height
bound decides most short texts, and a portrait one.
"""
import json
import os
import subprocess
import sys

import app_page

SURFACES = [[775, 484], [1280, 657], [1920, 1080], [768, 1024], [3840, 2160]]
TOLERANCE = 0.02
# The height drawn depends on the ink each engine writes and measures, never more than TOLERANCE above
# the desktop's. Below it: each engine's synthesized bold is its own (Firefox's about 3 % wider than
# Qt's), and the page's ink box is a little larger than the ink (canvas_library.js). The largest seen:
# Chromium 5.5 %, WebKit 6.8 %, Firefox 8.6 % lower.
BOUND_TOLERANCE_BELOW = {"chromium": 0.08, "webkit": 0.08, "firefox": 0.10}

MEASURE = """
const [texts, surfaces] = args;
done({fits: texts.map(t => surfaces.map(([w, h]) => [M.WebAppTesting.fitHeight(t, w, 0), M.WebAppTesting.fitHeight(t, w, h)])),
      face: document.fonts.check('bold 100px NumbarioGothic')});
"""


def desktop_fits(tool_or_json):
    """The desktop's fitted heights: from the tool's output saved as a .json file, or by running the tool."""
    if str(tool_or_json).endswith(".json"):
        with open(tool_or_json, encoding="utf-8") as f:
            return json.load(f)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([tool_or_json] + [f"{w}x{h}" for w, h in SURFACES], check=True, capture_output=True,
                         env=env).stdout
    return json.loads(out)


def page_fits(engine, page, texts):
    with app_page.page(engine, page) as browser:
        result = app_page.run_with_app(browser, MEASURE, texts, SURFACES)
    if not result["face"]:
        sys.exit("the page's face NumbarioGothic did not load")
    return result["fits"]


def check(engine, desktop, page):
    """Exits with the texts whose fitted heights differ by more than the tolerance."""
    if desktop["face"] != "IPAPGothic":
        sys.exit(f"the desktop draws with {desktop['face']}, not IPAPGothic: nothing to compare")
    if desktop.get("surfaces") != SURFACES:
        sys.exit(f"the desktop's fitted heights are not for the surfaces {SURFACES}")
    rows = desktop["fits"]
    texts = [row[0] for row in rows]
    web = page_fits(engine, page, texts)
    failures = []
    worst = {"width rule": (0.0, None), "drawn": (0.0, None)}
    below = BOUND_TOLERANCE_BELOW[engine]
    for row, page_row in zip(rows, web):
        for (w, h), (want_wide, want), (got_wide, got) in zip(SURFACES, row[1:], page_row):
            for kind, a, b, low in (("width rule", want_wide, got_wide, TOLERANCE), ("drawn", want, got, below)):
                off = (b - a) / a
                if abs(off) > abs(worst[kind][0]):
                    worst[kind] = (off, (row[0], f"{w}x{h}", a, b))
                if off > TOLERANCE or off < -low:
                    failures.append(f"'{row[0]}' at {w}x{h}, {kind}: desktop {a}, page {b} ({100 * off:+.1f} %)")
    for kind, (off, where) in worst.items():
        print(f"{engine}: {len(texts)} texts x {len(SURFACES)} surfaces, {kind}: largest difference {100 * off:+.2f} % {where}")
    if failures:
        print("\n".join(failures[:40]))
        sys.exit(f"{len(failures)} fitted heights differ from the desktop's by more than allowed")


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    engine, tool, page = argv
    check(engine, desktop_fits(tool), page)


if __name__ == "__main__":
    main(sys.argv[1:])
