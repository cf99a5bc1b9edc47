"""The page's marks and 「ふりかえり」: M on the card, the tiles with their marks, toggling by click and by
keys, the three buttons, and Enter and Esc kept from the card behind the window.

usage: review_test.py ENGINE PAGE.html [unittest options]    (ENGINE: chromium, webkit or firefox)
"""
import sys
import unittest

import engines
from a11y_test import AXE, RUN_AXE, WCAG_A_AA
from page_session import PageSession

ENGINE, PAGE = None, None

# Whether each tile of the open window has the dark band of a marked tile: a pixel a few in from its
# left edge, on the canvas the module drew.
TILE_LOOKS = """
const canvas = document.getElementById('reviewTiles');
const g = canvas.getContext('2d');
const layout = numbarioTesting.app.reviewLayout(...arguments[0]);
return layout.tiles.map(([x, y, w, h]) => {
  const [r, gr, b] = g.getImageData(x + 3, y + Math.floor(h / 2), 1, 1).data;
  return (r + gr + b) / 3 < 60;
});
"""
# The window's client size as the page laid it out, and where on the page a tile's centre is.
CLIENT = "const c = document.querySelector('#frmReview .client'); return [c.clientWidth, c.clientHeight];"
TILE_CENTRE = """
const canvas = document.getElementById('reviewTiles');
const r = canvas.getBoundingClientRect();
const [x, y, w, h] = numbarioTesting.app.reviewLayout(...arguments[0]).tiles[arguments[1] - 1];
return [r.left + (x + w / 2) * r.width / canvas.width, r.top + (y + h / 2) * r.height / canvas.height];
"""


# The tiles' canvas at the page's pixel ratio: its backing size, its CSS size, each tile's marked band
# (a pixel a few CSS pixels in from its left edge, read at device pixels) and where its centre is on the page.
DEVICE_TILES = """
const canvas = document.getElementById('reviewTiles');
const g = canvas.getContext('2d');
const r = canvas.getBoundingClientRect();
const ratio = devicePixelRatio;
const layout = numbarioTesting.app.reviewLayout(...arguments[0]);
return {ratio, backing: [canvas.width, canvas.height], css: [r.width, r.height],
        size: [arguments[0][0], layout.contentHeight],
        marked: layout.tiles.map(([x, y, w, h]) => {
          const [red, green, blue] = g.getImageData(Math.round((x + 3) * ratio), Math.round((y + h / 2) * ratio), 1, 1).data;
          return (red + green + blue) / 3 < 60;
        }),
        centres: layout.tiles.map(([x, y, w, h]) => [r.left + x + w / 2, r.top + y + h / 2])};
"""


class ReviewTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.s = PageSession(ENGINE, PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.s.quit()

    def setUp(self):
        self.s.load()
        if self.s.js("return [innerWidth, innerHeight]") != [1000, 700]:
            self.s.set_viewport(1000, 700)

    def tearDown(self):
        self.assertEqual(self.s.console_errors(), [])

    def deal_addition(self, count):
        s = self.s
        s.open_from_menu("frmP2Option")
        s.type_into('#frmP2Option [data-name="edtQuestNum"]', count)
        s.click('#frmP2Option [data-name="BitBtn1"]')
        s.wait_state(CardKind=3, QuestIndex=1, AnswerShown=0)
        return [line["key"] for line in s.js("return numbarioTesting.sheetLines()")]

    def open_review(self):
        s = self.s
        s.click("#FileMenu")
        s.click('#menubar [data-action="Review"]')
        s.wait(lambda: s.is_open("frmReview") and s.js("return document.activeElement.id") == "reviewTiles",
               message="ふりかえり did not open with the focus on its tiles")

    def marks(self):
        return self.s.js("return numbarioTesting.app.marks()")

    def test_m_marks_the_card_and_the_window_toggles_marks_and_keeps_its_keys(self):
        s = self.s
        whole = self.deal_addition("6")
        s.keys("Enter", "Enter", "m")
        s.wait(lambda: self.marks() == [2], message="M did not mark card 2")
        self.assertEqual(s.js("return numbarioTesting.app.speech()"), "しるし")
        s.keys("Enter", "m")
        s.wait(lambda: self.marks() == [], message="m on card 2's answer did not unmark it")
        self.assertEqual(s.js("return numbarioTesting.app.speech()"), "しるしを はずした")
        s.keys("Escape", "M")
        s.wait(lambda: self.marks() == [2])
        before = s.state()

        self.open_review()
        client = s.js(CLIENT)
        self.assertEqual(s.js(TILE_LOOKS, client), [False, True, False, False, False, False])
        s.click_at(*s.js(TILE_CENTRE, client, 5))
        s.wait(lambda: self.marks() == [2, 5], message="a click on tile 5 did not mark it")
        s.keys("Home", "ArrowRight", " ", "ArrowRight", "ArrowRight", "Enter")
        s.wait(lambda: self.marks() == [4, 5], message="the keys did not toggle tiles 2 and 4")
        self.assertEqual(s.js(TILE_LOOKS, client), [False, False, False, True, True, False])
        self.assertTrue(s.is_open("frmReview"), "Enter closed the window")
        s.keys("Escape")
        s.wait(lambda: not s.is_open("frmReview"), message="Esc did not close ふりかえり")
        self.assertEqual(s.state(), before, "Enter or Esc in ふりかえり reached the card")

        self.open_review()
        s.click('#frmReview [data-name="btnStartMarked"]')
        s.wait(lambda: not s.is_open("frmReview"))
        s.wait_state(QuestNum=2, QuestIndex=1, AnswerShown=0)
        self.assertEqual([line["key"] for line in s.js("return numbarioTesting.sheetLines()")], [whole[3], whole[4]])
        self.assertEqual(self.marks(), [], "the new deck has marks of its own")

    def test_clearing_every_mark_disables_starting_and_forty_tiles_fit_a_full_hd_window(self):
        s = self.s
        s.set_viewport(1920, 1080)
        s.js("numbarioTesting.app.ok(3, [{role: 'Count', value: '40'}, {role: 'Pattern', value: 14}])")
        s.wait_state(CardKind=3, QuestNum=40)
        s.js("numbarioTesting.app.setMark(1, true); numbarioTesting.app.setMark(40, true)")
        self.open_review()
        scroll = "const t = document.querySelector('#frmReview .tiles'); return [t.scrollHeight, t.clientHeight];"
        content, shown = s.js(scroll)
        self.assertLessEqual(content, shown, "40 tiles scroll in 1920 x 1080")
        start = '#frmReview [data-name="btnStartMarked"]'
        self.assertFalse(s.js("return document.querySelector(arguments[0]).disabled", start))
        s.click('#frmReview [data-name="btnClearMarks"]')
        s.wait(lambda: self.marks() == [])
        self.assertTrue(s.js("return document.querySelector(arguments[0]).disabled", start))
        s.set_viewport(700, 500)
        s.wait(lambda: s.js(scroll)[0] > s.js(scroll)[1], message="40 tiles in a small window do not scroll")
        s.click('#frmReview [data-name="btnClose"]')
        s.wait(lambda: not s.is_open("frmReview"))
        self.assertEqual(s.state()["QuestIndex"], 1)

    def test_at_twice_the_pixel_ratio_the_tiles_are_drawn_at_the_screens_own_pixels(self):
        with engines.launch(ENGINE, 1000, 700, pixel_ratio=2) as browser:
            s = PageSession(ENGINE, PAGE, browser=browser)
            s.load()
            s.js("numbarioTesting.app.ok(3, [{role: 'Count', value: '6'}, {role: 'Pattern', value: 14}])")
            s.wait_state(CardKind=3, QuestNum=6)
            s.js("numbarioTesting.app.setMark(2, true)")
            s.click("#FileMenu")
            s.click('#menubar [data-action="Review"]')
            s.wait(lambda: s.is_open("frmReview"), message="ふりかえり did not open")
            tiles = s.js(DEVICE_TILES, s.js(CLIENT))
            self.assertEqual(tiles["ratio"], 2)
            self.assertEqual(tiles["css"], tiles["size"], "the tiles' canvas is not as large as its layout")
            self.assertEqual(tiles["backing"], [2 * n for n in tiles["size"]], "the tiles are not drawn at device pixels")
            self.assertEqual(tiles["marked"], [False, True, False, False, False, False])
            # A click on a tile still finds it, in CSS pixels.
            s.click_at(*tiles["centres"][4])
            s.wait(lambda: s.js("return numbarioTesting.app.marks()") == [2, 5], message="a click on tile 5 did not mark it")
            self.assertEqual(s.js(DEVICE_TILES, s.js(CLIENT))["marked"], [False, True, False, False, True, False])
            self.assertEqual(s.console_errors(), [])

    def test_axe_finds_no_wcag_a_or_aa_violation_in_the_window(self):
        s = self.s
        if not AXE.exists():
            self.fail(f"axe-core is not installed: run npm ci in {AXE.parents[2]}")
        self.deal_addition("4")
        s.js("numbarioTesting.app.setMark(2, true)")
        self.open_review()
        s.js(AXE.read_text(encoding="utf-8") + "\nreturn 0;")
        self.assertEqual(s.js_async(RUN_AXE, WCAG_A_AA), [])


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in ("chromium", "webkit", "firefox"):
        sys.exit(__doc__)
    ENGINE, PAGE = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
