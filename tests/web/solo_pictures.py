#!/usr/bin/python3
"""Takes the teachers' guide's pictures of the solo screen: the pad on a phone-sized and an iPad-sized
screen, and the end with one card missed.

usage: solo_pictures.py PAGE.html OUTPUT_DIR [ENGINE]    (default: chromium)
Writes solo-phone.png, solo-ipad.png and solo-end.png.
"""
import pathlib
import sys

from page_session import PageSession, golden_decks


def take(engine, page, out):
    s = PageSession(engine, page)
    s.load()
    s.js("window.oldPage = true; location.hash = arguments[0]; location.reload();", "#solo=" + golden_decks()[2][0])
    s.wait(lambda: s.js("return !window.oldPage && document.body && document.body.dataset.ready === '1'"), 60)
    view = lambda: s.js("return JSON.parse(numbarioTesting.app.soloView(performance.now()))")
    press = lambda name: s.js("numbarioTesting.solo.press(arguments[0])", name)
    for w, h, name in ((390, 844, "phone"), (1024, 768, "ipad")):
        s.set_viewport(w, h)
        press("8")
        s.wait(lambda: s.js("return document.querySelector('#solo .soloField').textContent") == "8")
        s.screenshot(out / f"solo-{name}.png")
        press("Backspace")
    lines = s.js("return numbarioTesting.sheetLines()")
    wrong = True  # the first card answered wrong
    while view()["screen"] != "End":
        v = view()
        if v["screen"] == "Wrong":
            press("Enter")
        elif not v["mark"]:
            answer = lines[v["card"] - 1]["key"].split("=")[-1]
            for digit in ("0" if wrong else answer):
                press(digit)
            press("Enter")
            wrong = False
    s.screenshot(out / "solo-end.png")
    s.set_viewport(1000, 700)


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    out = pathlib.Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    take(argv[2] if len(argv) == 3 else "chromium", argv[0], out)


if __name__ == "__main__":
    main(sys.argv[1:])
