#!/usr/bin/python3
"""The page and the desktop program fit every card text to the same height (within 2 %).

usage: fit_heights_test.py ENGINE FIT_HEIGHTS PAGE.html    (ENGINE: chromium, webkit or firefox)

FIT_HEIGHTS is the desktop's tool that prints the fitted heights of every card text at 775, 1920
and 3840 pixels wide, or its output saved as a .json file; the page's module measures the same texts with its embedded face in the engine,
opened from a file:// URL.
"""
import json
import os
import subprocess
import sys

import app_page

WIDTHS = [775, 1920, 3840]
TOLERANCE = 0.02

MEASURE = """
const [texts, widths] = args;
done({fits: texts.map(t => widths.map(w => M.WebAppTesting.fitHeight(t, w))),
      face: document.fonts.check('bold 100px NumbarioGothic')});
"""


def desktop_fits(tool_or_json):
    """The desktop's fitted heights: from the tool's output saved as a .json file, or by running the tool."""
    if str(tool_or_json).endswith(".json"):
        with open(tool_or_json, encoding="utf-8") as f:
            return json.load(f)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([tool_or_json] + [str(w) for w in WIDTHS], check=True, capture_output=True, env=env).stdout
    return json.loads(out)


def page_fits(engine, page, texts):
    with app_page.page(engine, page) as browser:
        result = app_page.run_with_app(browser, MEASURE, texts, WIDTHS)
    if not result["face"]:
        sys.exit("the page's face NumbarioGothic did not load")
    return result["fits"]


def check(engine, desktop, page):
    """Exits with the texts whose fitted heights differ by more than the tolerance."""
    if desktop["face"] != "IPAPGothic":
        sys.exit(f"the desktop draws with {desktop['face']}, not IPAPGothic: nothing to compare")
    if desktop["widths"] != WIDTHS:
        sys.exit(f"the desktop's fitted heights are not for the widths {WIDTHS}")
    rows = desktop["fits"]
    texts = [row[0] for row in rows]
    web = page_fits(engine, page, texts)
    failures = []
    worst = (0.0, None)
    for row, page_row in zip(rows, web):
        for width, want, got in zip(WIDTHS, row[1:], page_row):
            off = abs(got - want) / want
            if off > worst[0]:
                worst = (off, (row[0], width, want, got))
            if off > TOLERANCE:
                failures.append(f"'{row[0]}' at {width}: desktop {want}, page {got} ({100 * off:.1f} %)")
    print(f"{engine}: {len(texts)} texts x {len(WIDTHS)} widths; largest difference {100 * worst[0]:.2f} % {worst[1]}")
    if failures:
        print("\n".join(failures[:40]))
        sys.exit(f"{len(failures)} fitted heights differ by more than {100 * TOLERANCE:.0f} %")


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    engine, tool, page = argv
    check(engine, desktop_fits(tool), page)


if __name__ == "__main__":
    main(sys.argv[1:])
