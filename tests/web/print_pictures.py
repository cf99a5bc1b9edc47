#!/usr/bin/python3
"""Takes the pictures of printed worksheets: each golden deck printed by Chromium as Ctrl+P prints it,
the first page of its worksheet drawn by pdftoppm, and for the clock the first page of its key too.

usage: print_pictures.py PAGE.html OUTPUT_DIR
Writes numbers.png, what.png, add.png, sub.png, three.png, clock.png, clock-key.png, times.png and
divide.png.
"""
import base64
import pathlib
import subprocess
import sys
import tempfile

from page_session import PageSession, golden_decks

DPI = 60  # an A4 page of 496 × 702 pixels
NAMES = {1: "numbers", 2: "what", 3: "add", 4: "sub", 5: "three", 6: "clock", 7: "times", 8: "divide"}
KEYS_TOO = {6}


def page_picture(pdf, page, path):
    subprocess.run(["pdftoppm", "-png", "-r", str(DPI), "-f", str(page), "-l", str(page), "-singlefile", str(pdf),
                    str(path)], check=True)


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = pathlib.Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    s = PageSession("chromium", argv[0])
    s.load()
    left = dict(NAMES)
    for code, _ in golden_decks():
        kind = s.js("return numbarioTesting.app.startCode(arguments[0]).kind", code)
        if kind not in left:
            continue
        with tempfile.TemporaryDirectory() as folder:
            pdf = pathlib.Path(folder) / "sheet.pdf"
            pdf.write_bytes(base64.b64decode(s.browser.cdp("Page.printToPDF", {"preferCSSPageSize": True})["data"]))
            name = left.pop(kind)
            page_picture(pdf, 1, out / name)
            if kind in KEYS_TOO:
                page_picture(pdf, s.js("return numbarioTesting.sheetPages()") // 2 + 1, out / f"{name}-key")
    s.quit()
    if left:
        sys.exit(f"no golden deck of {sorted(left.values())}")


if __name__ == "__main__":
    main(sys.argv[1:])
