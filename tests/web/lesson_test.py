#!/usr/bin/python3
"""A lesson in the page, in one engine: 授業の進め方... and its error box, the clicker's keys, F5 kept from
the browser, three rounds under the pace to おわり with their times.
usage: lesson_test.py ENGINE PAGE.html [unittest options]    (ENGINE: chromium, webkit or firefox)
"""
import sys
import unittest

from page_session import PageSession

ENGINE, PAGE = None, None
YELLOW, LIME = "#ffff00", "#00ff00"  # question and answer colours at start
LESSON = "frmLesson"
# The drill state and the card's words.
SHOWN = """
const s = window.numbarioTesting.state();
return [s.QuestIndex, s.AnswerShown, document.getElementById('cardWords').textContent];
"""


class LessonTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.s = PageSession(ENGINE, PAGE)

    def setUp(self):
        self.s.load()

    def tearDown(self):
        self.assertEqual(self.s.console_errors(), [])

    def control(self, name, item=None):
        return f'#{LESSON} [data-name="{name}"]' + (f' input[value="{item}"]' if item is not None else "")

    def set_lesson(self, ticks=(), items=(), seconds=None):
        """Opens the dialog from its menu entry, ticks the boxes, picks the radio items, types the seconds, OK."""
        s = self.s
        s.open_from_menu(LESSON)
        for name in ticks:
            s.click(self.control(name))
        for name, item in items:
            s.click(self.control(name, item))
        if seconds is not None:
            s.type_into(self.control("edtPace"), seconds)
        s.click(self.control("BitBtn1"))
        s.wait(lambda: not s.is_open(LESSON), message="the lesson dialog did not close")

    def run_addition(self, count):
        s = self.s
        s.open_from_menu("frmP2Option")
        s.type_into('#frmP2Option [data-name="edtQuestNum"]', count)
        s.click('#frmP2Option [data-name="BitBtn1"]')
        return s.wait_state(CardKind=3, QuestIndex=1, AnswerShown=0)

    def test_the_dialog_starts_as_todays_deck_and_refuses_a_seconds_field_that_is_no_such_number(self):
        s = self.s
        s.open_from_menu(LESSON)
        checked = s.js(f"""return [...document.querySelectorAll('#{LESSON} input:checked')]
                          .map((i) => i.closest('[data-name]').dataset.name + ':' + i.value);""")
        self.assertEqual(sorted(checked), ["rgLaterOrder:0", "rgRound1:0", "rgRound2:3", "rgRound3:3"])
        self.assertEqual(s.value(self.control("edtPace")), "1.0")
        s.click(self.control("cbClicker"))
        for typed in ["abc", "0.2", "1.25"]:
            with self.subTest(typed=typed):
                s.type_into(self.control("edtPace"), typed)
                s.keys("Enter")
                s.wait(lambda: s.is_open("errorBox"), message="no error box")
                self.assertEqual(s.text("#errorText"), f"'{typed}' は 0.3 から 9.9 までの秒数ではありません.")
                s.click("#errorBox button")
                s.wait(lambda: not s.is_open("errorBox"), message="the error box did not close")
                self.assertTrue(s.is_open(LESSON), "the dialog stays open on the field")
        values = {v["role"]: v["value"] for v in s.js("return window.numbarioTesting.app.lessonValues()")}
        self.assertEqual((values["Clicker"], values["Pace"]), (False, "1.0"), "nothing changed")
        s.keys("Escape")

    def test_the_clickers_keys_step_only_with_the_box(self):
        s = self.s
        self.run_addition("3")
        s.keys("Enter")
        s.wait_state(QuestIndex=1, AnswerShown=1)
        for key in ["PageDown", "PageUp", "b", " ", "ArrowRight", "Backspace"]:
            with self.subTest(defaults=key):
                s.keys(key)
                self.assertEqual(s.js(SHOWN)[:2], [1, 1], f"{key} only redraws")
        self.set_lesson(ticks=["cbTiming"])  # a lesson, still without the clicker
        s.click("#FileMenu")
        s.click("#menubar [data-action='Replay']")
        s.wait_state(QuestIndex=1, AnswerShown=0)
        for key in ["PageDown", "ArrowRight", " "]:
            with self.subTest(lesson_without_the_box=key):
                s.keys(key)
                self.assertEqual(s.js(SHOWN)[:2], [1, 0], f"{key} only redraws")
        self.set_lesson(ticks=["cbClicker"])
        s.click("#FileMenu")
        s.click("#menubar [data-action='Replay']")
        s.wait_state(QuestIndex=1, AnswerShown=0)
        rows = [  # key, (QuestIndex, AnswerShown) after it
            ("PageDown", (1, 1)), ("ArrowRight", (2, 0)), ("ArrowDown", (2, 1)), (" ", (3, 0)),
            ("PageUp", (2, 1)), ("ArrowLeft", (2, 0)), ("ArrowUp", (1, 1)), ("Backspace", (1, 0)),
        ]
        for key, (index, answer) in rows:
            with self.subTest(clicker=key):
                s.keys(key)
                s.wait_state(QuestIndex=index, AnswerShown=answer)
        for key in ["b", "B", "."]:
            with self.subTest(black_out=key):
                s.keys(key)
                s.wait(lambda: s.colour_counts(YELLOW) == [0], message=f"{key} left the card shown")
                s.keys(key)
                s.wait(lambda: s.colour_counts(YELLOW)[0] > 0, message=f"{key} again did not bring it back")
        s.keys("b", "PageDown")
        s.wait(lambda: s.colour_counts(YELLOW)[0] > 0, message="a step key did not bring the card back")
        self.assertEqual(s.js(SHOWN)[:2], [1, 0], "bringing it back is no step")

    def test_f5_with_the_clicker_does_not_reload_the_page(self):
        s = self.s
        self.set_lesson(ticks=["cbClicker"])
        self.run_addition("3")
        # After the page's own handler (the window's listeners run after the document's): whether it kept
        # each F5 from the browser, which is what stops a reload where a driver's keys would reload.
        s.js("""window.lessonMarker = 'kept';
                window.f5Kept = [];
                addEventListener('keydown', (e) => { if (e.key === 'F5') f5Kept.push(e.defaultPrevented); });""")
        if s.engine == "chromium":
            for modifiers in (0, 8):  # F5, Shift+F5
                for kind in ("rawKeyDown", "keyUp"):
                    s.browser.cdp("Input.dispatchKeyEvent", {
                        "type": kind, "key": "F5", "code": "F5", "windowsVirtualKeyCode": 116,
                        "nativeVirtualKeyCode": 116, "modifiers": modifiers})
        else:
            s.keys("F5", "Shift+F5")
        s.keys("PageDown")  # keys arrive in order: once this one has stepped, F5 has been handled
        s.wait_state(QuestIndex=1, AnswerShown=1)
        self.assertEqual(s.js("return window.lessonMarker"), "kept", "the page was reloaded")
        self.assertEqual(s.js("return window.f5Kept"), [True, True], "F5 and Shift+F5 kept from the browser")

    def test_three_rounds_run_by_the_pace_to_the_end_with_their_times(self):
        s = self.s
        self.set_lesson(ticks=["cbAuto", "cbTiming"], items=[("rgRound2", 1), ("rgRound3", 2)], seconds="0.3")
        s.js("""window.lessonWords = [];
                new MutationObserver(() => lessonWords.push(document.getElementById('cardWords').textContent))
                  .observe(document.getElementById('cardWords'), {childList: true, characterData: true, subtree: true});""")
        deck = self.run_addition("2")
        self.assertEqual(deck["QuestNum"], 2)
        s.wait(lambda: s.js(SHOWN)[2].startswith("おわり"), 30, lambda: f"the pace stopped at {s.js(SHOWN)}")
        words = s.js("return window.lessonWords")
        end = s.js(SHOWN)[2].split()
        self.assertEqual(end[0], "おわり")
        self.assertEqual(len(end), 4, f"every round's time: {end}")
        self.assertTrue(all(t.endswith("びょう") for t in end[1:]), end)
        self.assertTrue(any(w.startswith("2かいめ ") and w.endswith("びょう") for w in words), words)
        self.assertTrue(any(" は " in w for w in words), f"a combined card's words: {words}")
        self.assertEqual(s.js("return window.numbarioTesting.app.dueAt()"), None, "the pace stops at おわり")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    ENGINE, PAGE = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
