#!/usr/bin/python3
"""「みんなの端末で」 in one engine: the page served from 127.0.0.1 shows a QR code that zbarimg reads as
exactly the link to the running deck, and that link opened in a browser of its own deals the same cards;
the screen shows the parts its description lists; Esc and 「とじる」 close it and leave the card alone;
from a file: URL it shows the code and no QR code.

usage: share_test.py ENGINE PAGE.html [unittest options]    (ENGINE: chromium, webkit or firefox)
"""
import functools
import http.server
import pathlib
import subprocess
import sys
import tempfile
import threading
import unittest

from a11y_test import AXE, RUN_AXE, WCAG_A_AA
import engines
from page_session import PageSession, golden_decks

ENGINE, PAGE = None, None
SCREEN = "#frmShare"
# The parts of the open screen as it shows them, in order: [name, kind, text, shown].
SHOWN_PARTS = """
return [...document.querySelectorAll('#frmShare [data-name]')].map((el) =>
  [el.dataset.name, el.dataset.kind, el.value || el.textContent, !el.hidden]);
"""
ENTRY = '#menubar [data-action="Share"]'


SOLO_VIEW = "return JSON.parse(numbarioTesting.app.soloView(performance.now()))"


def read_qr(page):
    """What zbarimg reads from a screenshot of the page: one line a code found."""
    with tempfile.TemporaryDirectory(prefix="numbario-share-") as tmp:
        shot = pathlib.Path(tmp) / "share.png"
        page.screenshot(shot)
        read = subprocess.run(["zbarimg", "--quiet", "--raw", str(shot)], capture_output=True, text=True)
    return read.stdout.splitlines()


def teacher_cards(page):
    """What the card says of each card of the running deck, its question, stepping through it by keys."""
    said = []
    for index in range(1, page.state()["QuestNum"] + 1):
        page.wait_state(QuestIndex=index, AnswerShown=0)
        said.append(page.js("return numbarioTesting.app.speech()"))
        page.keys("Enter")
        page.wait_state(QuestIndex=index, AnswerShown=1)
        page.keys("Enter")
    return said


def solo_cards(page):
    """What the solo screen says of each card it asks, each answered right on the pad (its answer as the
    page's own worksheet key writes it), until the end."""
    lines = page.js("return numbarioTesting.sheetLines()")
    said = []
    while True:
        v = page.wait(lambda: (lambda v: v if v["screen"] in ("Pad", "End") and not v["mark"] else None)(
            page.js(SOLO_VIEW)), 10, "the solo screen did not come to a card or the end")
        if v["screen"] == "End" or len(said) > len(lines):
            return said, v
        said.append(v["words"])
        for name in lines[v["card"] - 1]["key"].split("=")[-1]:
            page.js("numbarioTesting.solo.press(arguments[0])", name)
        answered = page.js("numbarioTesting.solo.press('Enter');" + SOLO_VIEW)
        if answered["mark"] != "○":
            raise AssertionError(f"a right answer showed no ○: {answered}")


def page_errors(page):
    """What the page logged as errors (the session leaves out Firefox's own ask for /favicon.ico)."""
    return page.console_errors()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class ShareTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = pathlib.Path(PAGE).resolve().parent
        cls.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(folder)))
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        # A query stays in the link; only the hash is the page's own to replace.
        cls.served = f"http://127.0.0.1:{cls.server.server_port}/{pathlib.Path(PAGE).name}?class=1"
        cls.code = golden_decks()[0][0]

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()

    def served_url(self, hash=""):
        """The served page, with a query of each test's own: a page of the same address would not load again."""
        names = sorted(n for n in dir(self) if n.startswith("test_"))
        return f"{self.served}&t={names.index(self._testMethodName)}{hash}"

    def open_page(self, url):
        page = PageSession(ENGINE, url)
        page.load()
        self.assertTrue(page.js("return numbarioTesting.app.startCode(arguments[0]).ok", self.code))
        return page

    def open_share(self, page):
        page.click("#FileMenu")
        page.click(ENTRY)
        page.wait(lambda: page.js(f"return document.querySelector('{SCREEN}').open"), 5, "the screen did not open")
        return page.js("return JSON.parse(numbarioTesting.M.shareScreen())")

    def test_the_qr_code_read_from_the_screen_is_exactly_the_link_to_the_running_deck(self):
        page = self.open_page(self.served_url("#old"))
        self.open_share(page)
        page.wait(lambda: page.js(f"return +document.querySelector('{SCREEN} [data-kind=Qr]').width > 0"), 5,
                  "no QR code was drawn")
        code = page.js("return numbarioTesting.app.deckCode()")
        self.assertEqual(code.replace(" ", ""), code)
        link = self.served_url("#solo=" + code)
        with tempfile.TemporaryDirectory(prefix="numbario-share-") as tmp:
            shot = pathlib.Path(tmp) / "share.png"
            page.screenshot(shot)
            read = subprocess.run(["zbarimg", "--quiet", "--raw", str(shot)], capture_output=True, text=True)
        self.assertEqual(read.stdout.splitlines(), [link], read.stderr)
        self.assertEqual(page.value(f"{SCREEN} [data-kind=Link]"), link)
        # Whole device pixels a module, a quiet zone of four modules and large modules on a 1000 x 700 page.
        modules, unit, width = page.js(f"const q = document.querySelector('{SCREEN} [data-kind=Qr]');"
                                       "return [+q.dataset.modules, +q.dataset.unit, q.width];")
        self.assertEqual(width, (modules + 8) * unit)
        self.assertGreaterEqual(unit, 8)
        # With its QR code, link and copy button, axe-core finds nothing either.
        if not AXE.exists():
            self.fail(f"axe-core is not installed: run npm ci in {AXE.parents[2]}")
        page.js(AXE.read_text(encoding="utf-8") + "\nreturn 0;")
        self.assertEqual(page.js_async(RUN_AXE, WCAG_A_AA), [])
        self.assertEqual(page_errors(page), [])

    def test_the_link_read_from_the_qr_code_deals_the_same_cards_in_a_browser_of_its_own(self):
        page = PageSession(ENGINE, self.served_url())
        page.load()
        self.assertTrue(page.js("return numbarioTesting.app.startCode(arguments[0]).ok", golden_decks()[2][0]))
        self.open_share(page)
        page.wait(lambda: page.js(f"return +document.querySelector('{SCREEN} [data-kind=Qr]').width > 0"), 5,
                  "no QR code was drawn")
        read = read_qr(page)
        self.assertEqual(len(read), 1, f"zbarimg read {read}")
        page.keys("Escape")
        page.wait(lambda: not page.js(f"return document.querySelector('{SCREEN}').open"), 5, "the screen did not close")
        dealt = page.js("return numbarioTesting.sheetLines()")
        said = teacher_cards(page)
        # A child's device: a browser and profile of its own, which shares nothing with the teacher's but the link.
        with engines.launch(ENGINE) as other:
            child = PageSession(ENGINE, read[0], browser=other)
            child.load()
            self.assertEqual(child.js("return location.href"), read[0])
            child.wait(lambda: child.js("return !document.getElementById('solo').hidden"), 10,
                       lambda: "the link opened no solo screen" + (
                           ": " + child.text("#errorText") if child.js("return document.getElementById('errorBox').open")
                           else ""))
            self.assertEqual(child.js("return numbarioTesting.sheetLines()"), dealt)
            asked, end = solo_cards(child)
            self.assertEqual(child.console_errors(), [])
        self.assertEqual(asked, said)
        self.assertEqual(end["score"], f"{len(dealt)}もん中 {len(dealt)}もん できた")
        self.assertEqual(page_errors(page), [])

    def test_at_twice_the_pixel_ratio_a_module_is_whole_device_pixels_and_the_code_still_reads(self):
        page = self.open_page(self.served_url("#old"))
        if not page.set_pixel_ratio(2):  # the engine started anew: the deck is dealt again
            self.assertTrue(page.js("return numbarioTesting.app.startCode(arguments[0]).ok", self.code))
        try:
            self.open_share(page)
            page.wait(lambda: page.js(f"return +document.querySelector('{SCREEN} [data-kind=Qr]').width > 0"), 5,
                      "no QR code was drawn")
            modules, unit, width, css = page.js(
                f"const q = document.querySelector('{SCREEN} [data-kind=Qr]');"
                "return [+q.dataset.modules, +q.dataset.unit, q.width, q.getBoundingClientRect().width];")
            self.assertEqual(width, (modules + 8) * unit)
            self.assertEqual(css * 2, width)
            self.assertGreaterEqual(unit, 16)
            with tempfile.TemporaryDirectory(prefix="numbario-share-") as tmp:
                shot = pathlib.Path(tmp) / "share.png"
                page.screenshot(shot)
                read = subprocess.run(["zbarimg", "--quiet", "--raw", str(shot)], capture_output=True, text=True)
            self.assertEqual(read.stdout.splitlines(), [page.value(f"{SCREEN} [data-kind=Link]")], read.stderr)
        finally:
            page.set_pixel_ratio(1)

    def test_the_screen_shows_its_described_parts_and_esc_and_close_leave_the_card_alone(self):
        page = self.open_page(self.served_url())
        page.keys("Enter")  # the first card's answer
        page.wait(lambda: page.state()["AnswerShown"], 5, "Enter did not show the answer")
        before = page.state()
        for how in ("Escape", "click", "Enter on close"):
            with self.subTest(how=how):
                desc = self.open_share(page)
                wanted = [[p["name"], p["kind"], p["when"] != "NoWebAddress"] for p in desc["parts"]]
                shown = page.js(SHOWN_PARTS)
                self.assertEqual([[n, k, s] for n, k, _, s in shown], wanted)
                texts = {n: t for n, _, t, _ in shown}
                for p in desc["parts"]:
                    if p["caption"]:
                        self.assertEqual(texts[p["name"]], p["caption"])
                self.assertEqual(texts["txtCode"], page.js("return numbarioTesting.app.deckCode()"))
                self.assertEqual(page.js("return document.activeElement.dataset.name"), desc["firstFocus"])
                # A click beside the parts, then keys that step the card: the screen keeps them.
                page.click_at(3, 697)
                page.keys("Enter", " ", "a")
                self.assertTrue(page.js(f"return document.querySelector('{SCREEN}').open"))
                self.assertEqual(page.state(), before)
                if how == "Escape":
                    page.keys("Escape")
                elif how == "click":
                    page.click(f"{SCREEN} [data-name=btnClose]")
                else:
                    page.js(f"document.querySelector('{SCREEN} [data-name=btnClose]').focus();")
                    page.keys("Enter")
                page.wait(lambda: not page.js(f"return document.querySelector('{SCREEN}').open"), 5,
                          "the screen did not close")
                self.assertEqual(page.state(), before)
        page.keys("Enter")  # the card has the keys again
        page.wait(lambda: page.state()["QuestIndex"] == before["QuestIndex"] + 1, 5, "Enter did not reach the card")

    def test_copying_puts_the_link_on_the_clipboard_or_selects_it_when_refused(self):
        refuse = "navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));"
        for refused in (False, True):
            with self.subTest(refused=refused):
                page = self.open_page(self.served_url())
                desc = self.open_share(page)
                if refused:
                    page.js(refuse)
                page.click(f"{SCREEN} [data-name=btnCopy]")
                said = page.wait(lambda: page.text(f"{SCREEN} [data-kind=CopyResult]"), 5, "copying said nothing")
                # Every engine here lets the page write the clipboard; one that did not would select the link.
                self.assertEqual(said, desc["selected"] if refused else desc["copied"])
                whole = page.js(f"const l = document.querySelector('{SCREEN} [data-kind=Link]');"
                                "return document.activeElement === l && l.selectionStart === 0 && l.selectionEnd === l.value.length;")
                self.assertEqual(whole, refused)
                page.keys("Escape")

    def test_from_a_file_the_screen_shows_the_code_and_no_qr_code(self):
        page = self.open_page(pathlib.Path(PAGE))
        self.open_share(page)
        shown = {n: (t, s) for n, _, t, s in page.js(SHOWN_PARTS)}
        self.assertEqual(shown["txtCode"], (page.js("return numbarioTesting.app.deckCode()"), True))
        for name in ("imgQr", "txtLink", "btnCopy", "lblLeadQr"):
            self.assertFalse(shown[name][1], name)
        self.assertTrue(shown["lblLeadCode"][1])
        self.assertEqual(page.js(f"return document.querySelector('{SCREEN} [data-kind=Qr]').width"), 300)  # never drawn
        self.assertEqual(page_errors(page), [])
        page.keys("Escape")

    def test_the_entry_is_disabled_until_a_deck_runs(self):
        page = PageSession(ENGINE, self.served_url())
        page.load()
        page.click("#FileMenu")
        self.assertEqual(page.js("return document.querySelector(arguments[0]).getAttribute('aria-disabled')", ENTRY),
                         "true")
        page.click(ENTRY)
        self.assertFalse(page.js(f"return document.querySelector('{SCREEN}').open"))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    ENGINE, PAGE = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
