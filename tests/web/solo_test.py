#!/usr/bin/python3
"""The solo screen in one engine: the #solo link, a deck answered on the pad with one wrong answer, the
end and its code, a bad code in the link, and the menu's access keys kept from behind the screens over
the whole window.

usage: solo_test.py ENGINE PAGE.html [unittest options]    (ENGINE: chromium, webkit or firefox)
"""
import sys
import unittest

import engines
from page_session import PageSession, golden_decks

ENGINE, PAGE = None, None
VIEW = "return JSON.parse(numbarioTesting.app.soloView(performance.now()))"
# Each missed card's tile at the end: its backing size and its content box's CSS size.
END_TILES = """
return [...document.querySelectorAll('#solo .soloTile')].map((t) => {
  const r = t.getBoundingClientRect();
  return [t.width, t.height, r.width - 2 * t.clientLeft, r.height - 2 * t.clientTop];
});
"""


class SoloTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.s = PageSession(ENGINE, PAGE)

    def open_link(self, code):
        """The page opened anew on the link (a fragment set, then a reload: WebKit's driver drops a
        fragment it is handed)."""
        s = self.s
        s.load()
        s.js("window.oldPage = true; location.hash = arguments[0]; location.reload();", "#solo=" + code)
        s.wait(lambda: s.js("return !window.oldPage && document.body && document.body.dataset.ready === '1'"),
               60, "the page did not open again on the link")

    def view(self):
        return self.s.js(VIEW)

    def tap(self, name):
        self.s.click(f'#solo .soloKeys:not([hidden]) [data-name="{name}"]')

    def test_the_link_runs_the_deck_alone_the_missed_card_comes_back_and_its_code_deals_it(self):
        s = self.s
        code = golden_decks()[2][0]
        self.open_link(code)
        s.wait(lambda: s.js("return !document.getElementById('solo').hidden"), message="the link opened no solo screen")
        lines = s.js("return numbarioTesting.sheetLines()")
        answers = {i + 1: line["key"].split("=")[-1] for i, line in enumerate(lines)}
        self.assertTrue(all(a.isdigit() for a in answers.values()), answers)
        first = self.view()["card"]
        seen = []
        for _ in range(len(lines) + 1):
            v = self.view()
            if v["screen"] == "End":
                break
            card = v["card"]
            seen.append(card)
            typed = str(int(answers[card]) + 1) if len(seen) == 1 else answers[card]  # the first one wrong
            for digit in typed:
                self.tap(digit)
            s.wait(lambda: self.view()["fields"][0] == typed, message="the pad did not show the digits")
            self.tap("Enter")
            if len(seen) == 1:
                s.wait(lambda: self.view()["screen"] == "Wrong", message="a wrong answer showed no ×")
                self.assertEqual(self.view()["mark"], "×")
                self.tap("Enter")
            else:
                s.wait(lambda: self.view()["card"] != card or self.view()["screen"] == "End",
                       message="a right answer did not lead to the next card")
        v = s.wait(lambda: self.view() if self.view()["screen"] == "End" else None, message="no end")
        self.assertEqual(seen.count(first), 2, f"the missed card did not come back once: {seen}")
        self.assertEqual(v["score"], f"{len(lines)}もん中 {len(lines) - 1}もん できた")
        self.assertRegex(v["time"], "びょう|ふん|ぷん")
        self.assertEqual(v["missed"], [str(first)])
        self.assertIn(v["score"], s.text("#solo .soloEnd"))
        self.assertIn(v["missedCode"], s.text("#solo .soloEnd"))
        started = s.js("numbarioTesting.solo.stop(); return numbarioTesting.app.startCode(arguments[0])", v["missedCode"])
        self.assertTrue(started["ok"])
        self.assertEqual(s.js("return numbarioTesting.sheetLines()"), [lines[first - 1]])

    def test_a_bad_code_in_the_link_shows_the_error_box(self):
        s = self.s
        self.open_link("ZZZZ")
        s.wait(lambda: s.js("return document.getElementById('errorBox').open"), message="no error box")
        self.assertTrue(s.js("return document.getElementById('solo').hidden"))

    def test_pad_targets_are_a_finger_wide_and_never_zoom(self):
        s = self.s
        self.open_link(golden_decks()[2][0])
        s.wait(lambda: s.js("return !document.getElementById('solo').hidden"))
        for w, h in ((390, 844), (844, 390), (1366, 768), (3840, 2160)):
            try:
                s.set_viewport(w, h)
            except AssertionError:
                if s.engine != "webkit":
                    raise
                continue  # WebKit's window under its driver keeps a width of its own below some size
            sizes = s.js("return [...document.querySelectorAll('#solo .soloKeys:not([hidden]) button')]"
                         ".map(b => { const r = b.getBoundingClientRect(); return [r.width, r.height, r.bottom <= innerHeight]; })")
            self.assertEqual(len(sizes), 12)
            for width, height, inside in sizes:
                self.assertGreaterEqual(min(width, height), 48, (w, h, sizes))
                self.assertTrue(inside, (w, h, sizes))
        self.assertEqual(s.css("#solo", "touch-action"), "manipulation")
        self.assertEqual(s.js("const c = getComputedStyle(document.querySelector('#solo .soloKey'));"
                              "return c.userSelect || c.webkitUserSelect"), "none")
        s.set_viewport(1000, 700)

    def test_taps_on_the_pad_type_erase_and_answer(self):
        s = self.s
        self.open_link(golden_decks()[2][0])
        s.wait(lambda: s.js("return !document.getElementById('solo').hidden"))
        card = self.view()["card"]
        answer = s.js("return numbarioTesting.sheetLines()")[card - 1]["key"].split("=")[-1]
        tap = lambda name: s.touch([tuple(s.centre(f'#solo .soloKeys:not([hidden]) [data-name="{name}"]'))])
        for name, fields in (("7", "7"), ("Backspace", ""), (answer, answer)):
            tap(name)  # skips the test where the engine's driver cannot send touches
            s.wait(lambda: self.view()["fields"] == [fields], message=f"a tap on {name} did not show {fields!r}")
        tap("Enter")
        s.wait(lambda: self.view()["mark"] == "○", message="a right answer showed no ○")
        s.wait(lambda: self.view()["card"] != card, message="○ did not lead to the next card")

    def test_a_digit_and_o_leave_the_card_as_drawn_and_the_focus_on_it_and_the_next_card_is_drawn(self):
        s = self.s
        self.open_link(golden_decks()[2][0])
        s.wait(lambda: s.js("return !document.getElementById('solo').hidden"))
        self.assertEqual(s.js("return [...document.querySelectorAll('#card > canvas')]"
                              ".filter((c) => getComputedStyle(c).visibility !== 'hidden').length"), 0,
                         "the page's own card is drawn under the solo screen")
        # A pixel of the card's canvas in a colour no face has: gone once the module draws the card again.
        stamp = "const g = document.getElementById('soloCard').getContext('2d'); g.fillStyle = '#123457'; g.fillRect(0, 0, 1, 1);"
        stamped = ("return [...document.getElementById('soloCard').getContext('2d').getImageData(0, 0, 1, 1).data]"
                   ".join() === '18,52,87,255';")
        s.js(stamp)
        card = self.view()["card"]
        answer = s.js("return numbarioTesting.sheetLines()")[card - 1]["key"].split("=")[-1]
        for digit in answer:
            self.tap(digit)
        s.wait(lambda: self.view()["fields"] == [answer], message="the pad did not show the digits")
        self.assertTrue(s.js(stamped), "a digit drew the card again")
        self.tap("Enter")
        s.wait(lambda: s.text("#solo .soloMark") == "○", message="a right answer showed no ○")
        self.assertTrue(s.js(stamped), "○ drew the card again")
        self.assertEqual(s.js("return document.activeElement.id"), "soloCard")
        s.wait(lambda: self.view()["card"] != card, message="○ did not lead to the next card")
        s.wait(lambda: not s.js(stamped), message="the next card was not drawn")

    def test_at_twice_the_pixel_ratio_the_missed_cards_tiles_are_drawn_at_the_screens_own_pixels(self):
        with engines.launch(ENGINE, 1000, 700, pixel_ratio=2) as browser:
            s = PageSession(ENGINE, PAGE, browser=browser)
            s.load()
            self.assertTrue(s.js_async("const done = arguments[arguments.length - 1];"
                                       "numbarioTesting.solo.start(arguments[0], 1, '0', false).then(done);",
                                       golden_decks()[2][0]))
            missed = set()
            for _ in range(40):  # 「じぶんで まるつけ」: the first two cards marked ×, every other ○
                # Past ○'s moment, on a screen that waits for a press.
                v = s.wait(lambda: (lambda v: v if not v["mark"] or v["screen"] == "Wrong" else None)(s.js(VIEW)), 5,
                           "○ stayed on the screen")
                if v["screen"] == "End":
                    break
                if v["screen"] == "Mark":
                    wrong = len(missed) < 2 and v["card"] not in missed
                    missed |= {v["card"]} if wrong else set()
                    s.js("numbarioTesting.solo.press(arguments[0])", "x" if wrong else "o")
                else:
                    s.js("numbarioTesting.solo.press('Enter')")
            self.assertEqual(s.js(VIEW)["screen"], "End")
            tiles = s.js(END_TILES)
            self.assertEqual(len(tiles), 2)
            for width, height, css_width, css_height in tiles:
                self.assertEqual([width, height], [round(css_width * 2), round(css_height * 2)],
                                 "a missed card's tile is not drawn at device pixels")
            self.assertEqual(s.console_errors(), [])

    def test_enter_on_a_pad_key_reached_by_tab_presses_it_and_the_focus_returns_to_the_card(self):
        s = self.s
        self.open_link(golden_decks()[2][0])
        s.wait(lambda: s.js("return document.activeElement.id === 'soloCard'"), message="the card has no focus")
        s.keys("Tab")
        s.wait(lambda: s.js("return document.activeElement.dataset.name === '1'"),
               message=lambda: "Tab reached " + s.js("return document.activeElement.outerHTML.slice(0, 80)"))
        s.keys("Enter")
        s.wait(lambda: self.view()["fields"] == ["1"], message=lambda: f"Enter on 1 typed {self.view()['fields']}")
        self.assertEqual(s.js("return document.activeElement.id"), "soloCard")
        self.assertEqual(self.view()["mark"], "")  # the key, not こたえる
        s.js("numbarioTesting.solo.stop()")

    def test_the_menus_access_keys_open_nothing_behind_a_screen_over_the_window(self):
        """Alt+F on the solo screen, 「みんなの端末で」 and ふりかえり: no menu of the page opens, the browser's
        is kept shut (the key's default prevented), and the focus stays on the screen."""
        s = self.s
        code = golden_decks()[2][0]
        screens = [
            ("solo", lambda: self.open_link(code), "#solo"),
            ("share", lambda: (s.load(), s.js("numbarioTesting.app.startCode(arguments[0]);"
                                              "numbarioTesting.share.open()", code)), "#frmShare"),
            ("review", lambda: (s.load(), s.js("numbarioTesting.app.startCode(arguments[0]);"
                                               "numbarioTesting.review.open()", code)), "dialog[open]"),
        ]
        for name, open_screen, screen in screens:
            with self.subTest(screen=name):
                open_screen()
                s.wait(lambda: s.js("const el = document.querySelector(arguments[0]);"
                                    "return !!el && !el.hidden && el.contains(document.activeElement)", screen),
                       message=f"{name} did not open with the focus on it")
                # Each key event as it ends: the screens' own handlers may stop it on its way.
                s.js("window.keysSeen = []; addEventListener('keydown', (e) => keysSeen.push(e), true)")
                s.keys("Alt+f", "Shift")
                seen = s.wait(lambda: s.js("return keysSeen.some((e) => e.key === 'Shift')"
                                           " && keysSeen.map((e) => [e.key, e.defaultPrevented])"),
                              message="the keys did not arrive")
                self.assertIn(["f", True], seen)
                self.assertEqual(s.js("return [...document.querySelectorAll('#menubar [aria-expanded=\"true\"]')].map(e => e.id)"), [])
                self.assertTrue(s.js("return document.querySelector(arguments[0]).contains(document.activeElement)", screen),
                                s.js("return document.activeElement.outerHTML.slice(0, 80)"))
                if name == "solo":
                    s.keys("7")
                    s.wait(lambda: self.view()["fields"] == ["7"], message="the pad took no key after Alt+F")
                    s.js("numbarioTesting.solo.stop()")


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in ("chromium", "webkit", "firefox"):
        sys.exit(__doc__)
    ENGINE, PAGE = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
