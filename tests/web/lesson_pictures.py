#!/usr/bin/python3
"""Takes the teachers' guide's pictures of a lesson in Chromium: 授業の進め方 set for three rounds with a
clicker, a card of 問題と答え, a clock's, and the end card with the rounds' times.

usage: lesson_pictures.py PAGE.html OUTPUT_DIR
Writes lesson-dialog.png, lesson-combined.png, lesson-combined-clock.png and lesson-end.png.
"""
import pathlib
import sys

from page_session import PageSession

LESSON = "frmLesson"


def pick(s, name, item=None):
    s.click(f'#{LESSON} [data-name="{name}"]' + (f' input[value="{item}"]' if item is not None else ""))


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = pathlib.Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    s = PageSession("chromium", argv[0], 800, 520)
    s.load()
    s.open_from_menu(LESSON)
    pick(s, "rgRound1", 1)
    pick(s, "rgRound2", 0)
    pick(s, "rgRound3", 2)
    pick(s, "rgLaterOrder", 2)
    pick(s, "cbTiming")
    pick(s, "cbClicker")
    s.screenshot(out / "lesson-dialog.png")
    s.click(f'#{LESSON} [data-name="BitBtn1"]')
    s.wait(lambda: not s.is_open(LESSON))
    # The clock scripted, a card every 1.4 s, so that the end shows the times of a lesson at that pace.
    clock = "const t = window.numbarioTesting; t.M.WebAppTesting.scriptClock(t.app, arguments[0]);"
    s.js(clock, 0)
    s.open_from_menu("frmP2Option")
    s.type_into('#frmP2Option [data-name="edtQuestNum"]', "2")
    s.click('#frmP2Option [data-name="BitBtn1"]')
    s.wait_state(CardKind=3, QuestIndex=1)
    s.screenshot(out / "lesson-combined.png")
    for step in range(10):  # 2 cards a round, a question and its answer in round 2, the round cards
        s.js(clock, 1400 * (step + 1))
        s.keys("PageDown")
    s.wait_state(QuestIndex=3)
    s.wait(lambda: s.js("return document.getElementById('cardWords').textContent").startswith("おわり"))
    s.screenshot(out / "lesson-end.png")
    s.js(clock, -1)
    s.open_from_menu("frmClockOption")
    s.click('#frmClockOption [data-name="BitBtn1"]')
    s.wait_state(CardKind=6, QuestIndex=1)
    s.screenshot(out / "lesson-combined-clock.png")


if __name__ == "__main__":
    main(sys.argv[1:])
