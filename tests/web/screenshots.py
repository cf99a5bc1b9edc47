#!/usr/bin/python3
"""Takes the teachers' guide's pictures of the browser page: the addition dialog and a card, in each engine.

usage: screenshots.py PAGE.html OUTPUT_DIR [ENGINE ...]    (default: chromium webkit firefox)
Writes ENGINE-dialog.png and ENGINE-question.png.
"""
import pathlib
import sys

import engines
from page_session import PageSession


def take(engine, page, out):
    s = PageSession(engine, page, 800, 520)
    try:
        s.load()
        s.open_from_menu("frmP2Option")
        s.click('#frmP2Option [data-name=rgQuestOp] input[value="2"]')
        s.screenshot(out / f"{engine}-dialog.png")
        s.click('#frmP2Option [data-name="BitBtn1"]')
        s.wait_state(CardKind=3, QuestIndex=1)
        s.screenshot(out / f"{engine}-question.png")
    finally:
        s.quit()


def main(argv):
    if len(argv) < 2 or any(e not in engines.ENGINES for e in argv[2:]):
        sys.exit(__doc__)
    out = pathlib.Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for engine in argv[2:] or engines.ENGINES:
        take(engine, argv[0], out)


if __name__ == "__main__":
    main(sys.argv[1:])
