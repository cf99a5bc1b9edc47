#!/usr/bin/python3
"""Takes the teachers' guide's pictures of marking: a marked card and 「ふりかえり」 with two marks.

usage: review_pictures.py PAGE.html OUTPUT_DIR [ENGINE]    (default: chromium)
Writes marked-card.png and review.png.
"""
import pathlib
import sys

import engines
from page_session import PageSession


def take(engine, page, out):
    s = PageSession(engine, page, 900, 600)
    try:
        s.load()
        s.open_from_menu("frmP2Option")
        s.type_into('#frmP2Option [data-name="edtQuestNum"]', "10")
        s.click('#frmP2Option [data-name="BitBtn1"]')
        s.wait_state(CardKind=3, QuestIndex=1)
        s.keys("Enter", "Enter", "m")
        s.wait(lambda: s.js("return numbarioTesting.app.marks()") == [2])
        s.screenshot(out / "marked-card.png")
        s.js("numbarioTesting.app.setMark(7, true)")
        s.click("#FileMenu")
        s.click('#menubar [data-action="Review"]')
        s.wait(lambda: s.is_open("frmReview"))
        s.keys("ArrowRight", "ArrowRight", "ArrowRight", "ArrowRight")
        s.screenshot(out / "review.png")
    finally:
        s.quit()


def main(argv):
    if len(argv) < 2 or any(e not in engines.ENGINES for e in argv[2:]):
        sys.exit(__doc__)
    take((argv[2:] or ["chromium"])[0], argv[0], pathlib.Path(argv[1]))


if __name__ == "__main__":
    main(sys.argv[1:])
