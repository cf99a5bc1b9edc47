#!/usr/bin/python3
"""A school day at the front of a class, in one engine: 10,000 key presses and 100 resizes across the
eight drills. The first round warms every drill and cache; over the nine rounds after it (9,000 keys)
the module's heap and (where the engine reports it) the script heap grow by less than 512 KiB (so a
leak of 100 bytes a key fails), and the page keeps as many elements and canvases as it had, with the
faces drawn ahead as the page draws them: the card's three canvases, one seen, none of an old size.

In WebKit the soak has a MiniBrowser of its own that draws canvases on the CPU: WebKitGTK's accelerated
canvas traps in its own code part-way through this many cards (engines.WEBKIT_CPU_CANVAS), whatever page
draws them; the page's own logic is soaked the same way in every engine.

Lessons run too: every drill in three rounds under the pace, the clicker's keys among its steps.

usage: soak_test.py ENGINE PAGE.html [unittest options]    (ENGINE: chromium, webkit or firefox)
"""
import sys
import unittest

import engines
from page_session import PageSession

ENGINE, PAGE = None, None
ROUNDS = 10
KEYS_PER_DRILL = 125   # ROUNDS x 8 drills x 125 = 10,000 key presses
# One round's 10 resizes, back to the size the drills run at, so every round repeats the warm one.
SIZES = [(800, 600), (1280, 800), (640, 480), (900, 560), (1024, 768),
         (700, 700), (1200, 640), (760, 520), (1100, 720), (1000, 700)]
# Forward three, back two and a key that only redraws: the deck runs to おわり and steps back from it.
STEPS = ["Enter", "Enter", "Enter", "Escape", "Escape", "x"]
# Whether the card's top row of pixels shows the screen colour (black, opaque): read after a resize,
# which clears the canvas until the card is drawn again.
SCREEN_ON_TOP_ROW = """
const c = cardCanvas();
const row = c.getContext('2d').getImageData(0, 0, c.width, 1).data;
for (let p = 0; p < row.length; p += 4) if (row[p] === 0 && row[p + 1] === 0 && row[p + 2] === 0 && row[p + 3] === 255) return true;
return false;
"""
GROWTH = 512 << 10  # bytes, over the rounds after the warm one
# The page's elements, and its canvases: those in the document and the pictures the card keeps.
COUNTS = """
const card = numbarioTesting.M.nbCard;
return {elements: document.getElementsByTagName('*').length,
        canvases: document.getElementsByTagName('canvas').length + (card && card.layers ? card.layers.size : 0)};
"""

# The card's canvases (the faces drawn ahead are on them): [how many, how many seen, whether each is
# either of the card's size or given up (0 x 0), keys that showed a face drawn ahead].
CARD_CANVASES = """
const all = [...document.querySelectorAll('#card > canvas')], shown = cardCanvas();
return [all.length, all.filter((c) => c.classList.contains('shown')).length,
        all.every((c) => (c.width === shown.width && c.height === shown.height) || c.width * c.height === 0),
        numbarioTesting.M.WebAppTesting.aheadShown(numbarioTesting.app)];
"""


class SoakTest(unittest.TestCase):
    def setUp(self):
        browser = None
        if ENGINE == "webkit":
            browser = engines.launch(ENGINE, 1000, 700, flags=engines.WEBKIT_CPU_CANVAS)
            self.addCleanup(browser.quit)
        self.s = PageSession(ENGINE, PAGE, browser=browser)
        self.addCleanup(self.s.quit)
        self.s.load()

    def fitted(self, width, height):
        return self.s.js("const c = cardCanvas(); const r = c.getBoundingClientRect();"
                         "return innerWidth === arguments[0] && innerHeight === arguments[1]"
                         " && c.width === Math.round(r.width * devicePixelRatio)"
                         " && c.height === Math.round(r.height * devicePixelRatio);", width, height)

    def run_drill(self, dialog, kind):
        s = self.s
        s.open_from_menu(dialog)
        if kind in (7, 8) and not s.js(f"return document.querySelector('#{dialog} input[data-row=\"2\"]').checked"):
            s.click(f'#{dialog} input[data-row="2"]')
        s.keys("Enter")  # OK, wherever the dialog has put the focus
        s.wait_state(CardKind=kind, QuestIndex=1, AnswerShown=0)
        keys = (STEPS * (KEYS_PER_DRILL // len(STEPS) + 1))[:KEYS_PER_DRILL]
        s.keys(*keys)
        # Each card is its question then its answer, and the end card after the last, where Enter
        # marks its answer shown and stays: Enter steps one on, Esc one back (not before the first
        # question), any other key stays.
        deck, at = s.state()["QuestNum"], 0
        for key in keys:
            at = min(at + 1, 2 * deck + 1) if key == "Enter" else max(at - 1, 0) if key == "Escape" else at
        s.wait(lambda: (lambda st: (st["QuestIndex"], st["AnswerShown"]) == (at // 2 + 1, at % 2))(s.state()), 30,
               lambda: f"{dialog}: the keys did not all arrive: {s.state()}")

    def test_heaps_elements_and_canvases_stay_flat_over_ten_thousand_keys_and_a_hundred_resizes(self):
        s = self.s
        drills = s.drills()
        after_first = None
        for round_ in range(ROUNDS):
            for dialog, kind, _ in drills:
                self.run_drill(dialog, kind)
            # Ten resizes a round, the card redrawn to each.
            for width, height in SIZES:
                s.set_viewport(width, height)
                s.wait(lambda: self.fitted(width, height), 10,
                       lambda: f"the card did not follow the viewport {width}x{height}")
                self.assertTrue(s.js(SCREEN_ON_TOP_ROW), "the card is drawn after a resize")
            self.assertEqual(s.console_errors(), [], f"round {round_ + 1}")
            heap, counts = s.heap(), s.js(COUNTS)
            canvases, seen, sized, ahead = s.js(CARD_CANVASES)
            self.assertEqual((canvases, seen, sized), (3, 1, True), f"round {round_ + 1}: the card's canvases")
            if after_first is None:
                after_first = heap, counts
                self.assertIsNotNone(heap["wasm"], "the module reports its heap")
            print(f"{ENGINE} round {round_ + 1}: module heap {heap['wasm']} B, script heap {heap['js']} B, {counts},"
                  f" {ahead} faces shown drawn ahead", file=sys.stderr)
        self.assertEqual(counts, after_first[1], "elements or canvases piled up after the first round")
        self.assertGreater(ahead, 0, "no key showed a face drawn ahead")
        for part in ("wasm", "js"):
            if after_first[0][part] is not None:
                growth = heap[part] - after_first[0][part]
                self.assertLess(growth, GROWTH, f"the {part} heap grew by {growth} bytes after the first round")

    def test_lessons_under_the_pace_with_the_clickers_keys_keep_the_heaps_flat(self):
        """Every drill as a lesson of three rounds at 0.3 s a step, the clicker's keys among the pace's
        steps: the state stays inside its deck, nothing is logged, and the heaps stay flat after the
        first round as above."""
        s = self.s
        s.open_from_menu("frmLesson")
        for css in ['[data-name="rgRound2"] input[value="1"]', '[data-name="rgRound3"] input[value="2"]',
                    '[data-name="rgLaterOrder"] input[value="2"]', '[data-name="cbAuto"]', '[data-name="cbTiming"]',
                    '[data-name="cbClicker"]']:
            s.click(f"#frmLesson {css}")
        s.type_into('#frmLesson [data-name="edtPace"]', "0.3")
        s.click('#frmLesson [data-name="BitBtn1"]')
        s.wait(lambda: not s.is_open("frmLesson"), message="the lesson dialog did not close")
        keys = ["PageDown", "b", " ", "PageUp", "b", "ArrowRight", "x", "Backspace", "PageDown", "."] * 6
        drills, after_first = s.drills(), None
        for round_ in range(5):
            for dialog, kind, _ in drills:
                s.open_from_menu(dialog)
                if kind in (7, 8) and not s.js(f"return document.querySelector('#{dialog} input[data-row=\"2\"]').checked"):
                    s.click(f'#{dialog} input[data-row="2"]')
                s.keys("Enter")
                s.wait_state(CardKind=kind)
                s.keys(*keys)
                st = s.state()
                self.assertTrue(1 <= st["QuestIndex"] <= st["QuestNum"] + 1 and st["AnswerShown"] in (0, 1), st)
            self.assertEqual(s.console_errors(), [], f"round {round_ + 1}")
            heap = s.heap()
            after_first = after_first or heap
            print(f"{ENGINE} lesson round {round_ + 1}: module heap {heap['wasm']} B, script heap {heap['js']} B",
                  file=sys.stderr)
        for part in ("wasm", "js"):
            if after_first[part] is not None:
                self.assertLess(heap[part] - after_first[part], GROWTH, f"the {part} heap grew in lessons")


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in ("chromium", "webkit", "firefox"):
        sys.exit(__doc__)
    ENGINE, PAGE = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
