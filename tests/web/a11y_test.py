#!/usr/bin/python3
"""What assistive technology gets from the page, in one engine: the card's words in a polite live
region that follows every step; an audit by axe-core (installed from tests/web/package-lock.json by
the scripts) for WCAG 2.x A and AA in every window; in Chromium also the accessibility tree itself.

usage: a11y_test.py ENGINE PAGE.html [unittest options]    (ENGINE: chromium, webkit or firefox)
"""
import pathlib
import re
import sys
import unittest

from page_session import PageSession, golden_decks

ENGINE, PAGE = None, None
GOLDEN_DECKS = golden_decks()
AXE = pathlib.Path(__file__).resolve().parent / "node_modules" / "axe-core" / "axe.min.js"
WCAG_A_AA = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa"]

# The live region's words, its live settings, and where the focus is.
WORDS = """
const r = document.getElementById('cardWords');
return [r.textContent, r.getAttribute('aria-live'), r.getAttribute('aria-atomic'),
        document.activeElement ? document.activeElement.id : null];
"""

# Records in `seen`, in their order, each dialog opened or closed and each write of the card's words.
WATCH_WORDS = """
const words = document.getElementById('cardWords');
window.seen = [];
const watch = new MutationObserver((records) => {
  for (const r of records) {
    if (r.type === 'attributes') seen.push([r.oldValue === null ? 'opened' : 'closed', r.target.id]);
    else if (r.type === 'childList' && words.contains(r.target)) seen.push(['words', r.target.textContent]);
  }
});
watch.observe(document.body, {attributes: true, attributeFilter: ['open'], attributeOldValue: true, subtree: true});
watch.observe(words, {childList: true, characterData: true, subtree: true});
"""

# axe-core's violations of the given tags on the page as it is now, as [rule, impact, [targets]].
RUN_AXE = """
const done = arguments[arguments.length - 1];
axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}, resultTypes: ['violations']})
  .then((r) => done(r.violations.map((v) => [v.id, v.impact, v.nodes.map((n) => n.target.join(' '))])),
        (e) => done(String(e)));
"""


class A11yTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.s = PageSession(ENGINE, PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.s.quit()

    def setUp(self):
        self.s.load()

    def tearDown(self):
        self.assertEqual(self.s.console_errors(), [])

    def words(self):
        return self.s.js(WORDS)[0]

    def step(self, *keys, says=None, like=None):
        """Presses the keys, waits for the card's words and returns them: `says` exactly, or matching `like`."""
        s = self.s
        s.keys(*keys)
        return self.heard(says, like, f"after {keys}")

    def heard(self, says=None, like=None, when=""):
        s = self.s
        ok = (lambda w: w == says) if says is not None else (lambda w: re.fullmatch(like, w))
        s.wait(lambda: ok(self.words()), 5, f"{when} the live region says {self.words()!r}, not {says or like!r}")
        text, live, atomic, focused = s.js(WORDS)
        self.assertEqual((live, atomic), ("polite", "true"))
        self.assertEqual(focused, "card", "the focus left the card")
        return text

    def deal(self, dialog, count=None):
        s = self.s
        s.open_from_menu(dialog)
        if count is not None:
            s.type_into(f'#{dialog} [data-name="edtQuestNum"]', count)
        s.click(f'#{dialog} [data-name="BitBtn1"]')
        s.wait(lambda: not s.is_open(dialog), message=f"{dialog} did not close on OK")

    def test_the_live_region_follows_a_short_deck(self):
        s = self.s
        self.assertEqual(s.js(WORDS)[0], "", "no words before a drill")
        # The dialogs opening and closing and the words written, in their order: a browser may never
        # pass on what changes behind a modal dialog.
        s.js(WATCH_WORDS)
        self.deal("frmP2Option", "2")
        sum_of = lambda q: str(sum(int(n) for n in q.split(" たす ")))
        first = self.heard(like=r"\d+ たす \d+", when="a new deck:")
        self.assertEqual(s.js("return seen"), [["opened", "frmP2Option"], ["closed", "frmP2Option"], ["words", first]],
                         "the first card's words, once, after OK closed the dialog")
        self.step("Enter", says=sum_of(first))
        second = self.step("Enter", like=r"\d+ たす \d+")
        self.step("Escape", says=sum_of(first))
        # A click and a right click step as Enter and Esc do.
        left, top, width, height = s.card_box()
        s.click_at(left + width / 2, top + height / 2)
        self.heard(says=second, when="after a click")
        s.click_at(left + width / 2, top + height / 2, button=2)
        self.heard(says=sum_of(first), when="after a right click")
        self.step("Enter", "Enter", says=sum_of(second))
        self.step("Enter", says="おわり")
        self.step("Escape", says=sum_of(second))
        # A new deck is read from its first card.
        self.deal("frmM2Option", "1")
        self.heard(like=r"\d+ ひく \d+", when="another deck:")

    def test_a_picture_question_never_says_its_answer(self):
        for dialog, question, answer in [("frmNumOption", "まるは いくつ？", r"([1-9]|10)"),
                                         ("frmClockOption", "とけいは なんじ なんぷん？", r"\d+じ(\d+[ふぷ]ん)?")]:
            with self.subTest(dialog=dialog):
                self.deal(dialog)
                self.heard(says=question, when=f"{dialog}'s first question:")
                self.step("Enter", like=answer)
                self.step("Enter", says=question)

    def test_the_count_field_is_named_by_its_label_and_the_note_describes_the_dialog(self):
        s = self.s
        read = """
const d = document.getElementById(arguments[0]);
const field = d.querySelector('[data-name="edtQuestNum"]');
const text = (id) => id && document.getElementById(id) ? document.getElementById(id).textContent : null;
return [text(field.getAttribute('aria-labelledby')), text(d.getAttribute('aria-describedby'))];
"""
        note = "問題数の上限は、問題の中身によって変わります。出題数は最大40問となっています。"
        for dialog in ("frmP2Option", "frmClockOption"):
            with self.subTest(dialog=dialog):
                s.open_from_menu(dialog)
                self.assertEqual(s.js(read, dialog), ["出題数", note])
                s.keys("Escape")
                s.wait(lambda: not s.is_open(dialog), message=f"{dialog} did not close on Esc")

    def test_the_accessibility_tree_holds_the_card_words_in_a_live_region(self):
        s = self.s
        if s.engine != "chromium":
            self.skipTest("the whole accessibility tree is read through Chromium's DevTools protocol; WebKit's and "
                          "Firefox's drivers hand out no tree, and the live region's words and settings are "
                          "checked in every engine by the live-region tests")
        self.deal("frmP2Option", "3")
        words = self.heard(like=r"\d+ たす \d+")
        nodes = s.browser.cdp("Accessibility.getFullAXTree")["nodes"]
        by_id = {n["nodeId"]: n for n in nodes}
        prop = lambda n, name: next((p["value"].get("value") for p in n.get("properties", []) if p["name"] == name), None)
        role = lambda n: n.get("role", {}).get("value")
        name = lambda n: n.get("name", {}).get("value")
        texts = [n for n in nodes if role(n) == "StaticText" and name(n) == words]
        self.assertTrue(texts, f"no text {words!r} in the accessibility tree")

        def live_ancestor(n):
            while n:
                if prop(n, "live") == "polite" and prop(n, "atomic") is True:
                    return n
                n = by_id.get(n.get("parentId"))
            return None
        self.assertTrue(any(live_ancestor(n) for n in texts), "the card's words are not inside a polite live region")
        # The canvas is an image with its short label; the landmarks and the heading an audit expects.
        self.assertIn(("image", "カード"), [(role(n), name(n)) for n in nodes])
        self.assertIn("main", [role(n) for n in nodes])
        self.assertIn(("heading", "ナンバリオ"), [(role(n), name(n)) for n in nodes])
        # The menu bar holds menu items only; 全画面 is beside it.
        bars = [n for n in nodes if role(n) == "menubar"]
        self.assertEqual(len(bars), 1)
        def owned(n):  # the roles a menu bar owns: through wrappers without a role of their own
            for c in (by_id[i] for i in n.get("childIds", []) if i in by_id):
                yield from owned(c) if c.get("ignored") or role(c) in ("generic", "none") else [role(c)]
        held = list(owned(bars[0]))
        self.assertEqual(set(held), {"menuitem"}, f"the menu bar holds {held}")

    def test_axe_finds_no_wcag_a_or_aa_violation(self):
        s = self.s
        if not AXE.exists():
            self.fail(f"axe-core is not installed: run npm ci in {AXE.parents[2]}")
        source = AXE.read_text(encoding="utf-8")

        def audit(where):
            if not s.js("return !!window.axe"):
                s.js(source + "\nreturn 0;")
            found = s.js_async(RUN_AXE, WCAG_A_AA)
            with self.subTest(where=where):
                self.assertEqual(found, [])

        audit("start")
        for dialog, _, _ in s.drills():
            s.open_from_menu(dialog)
            audit(dialog)
            s.keys("Escape")
            s.wait(lambda: not s.is_open(dialog), message=f"{dialog} did not close on Esc")
        s.keys("Alt+h", "Enter")
        s.wait(lambda: s.is_open("OkDlg"), message="the version box did not open")
        audit("version box")
        s.keys("Enter")
        s.wait(lambda: not s.is_open("OkDlg"), message="the version box did not close")
        s.open_from_menu("frmDeckCode")
        audit("code dialog")
        s.keys("Escape")
        s.wait(lambda: not s.is_open("frmDeckCode"), message="the code dialog did not close on Esc")
        s.open_from_menu("frmP2Option")
        s.type_into('#frmP2Option [data-name="edtQuestNum"]', "x")
        s.keys("Enter")
        s.wait(lambda: s.is_open("errorBox"), message="no error box")
        audit("error box")
        s.click("#errorBox button")
        s.wait(lambda: not s.is_open("errorBox") and not s.is_open("frmP2Option"))
        self.deal("frmP2Option", "3")
        self.heard(like=r"\d+ たす \d+")
        audit("a card")
        s.click("#FileMenu")
        s.click('#menubar [data-action="Share"]')
        s.wait(lambda: s.is_open("frmShare"), message="みんなの端末で did not open")
        audit("share screen")
        s.keys("Escape")
        s.wait(lambda: not s.is_open("frmShare"), message="みんなの端末で did not close on Esc")

    def test_axe_finds_no_violation_on_the_solo_window_and_screens_and_the_pad_is_named(self):
        """ひとりで練習... opened from the menu, a code typed and OK: the pad, the × after a wrong answer
        and the end, each audited; the pad's keys carry their names and each result reaches the
        assertive region."""
        s = self.s
        if not AXE.exists():
            self.fail(f"axe-core is not installed: run npm ci in {AXE.parents[2]}")
        source = AXE.read_text(encoding="utf-8")

        def audit(where):
            if not s.js("return !!window.axe"):
                s.js(source + "\nreturn 0;")
            with self.subTest(where=where):
                self.assertEqual(s.js_async(RUN_AXE, WCAG_A_AA), [])

        view = lambda: s.js("return JSON.parse(numbarioTesting.app.soloView(performance.now()))")
        said = lambda: s.js("return document.querySelector('#solo [aria-live=assertive]').textContent")
        s.open_from_menu("frmSolo")
        audit("solo window")
        s.type_into('#frmSolo [data-name="edtSoloCode"]', GOLDEN_DECKS[2][0])
        s.click('#frmSolo [data-name="BitBtn1"]')
        s.wait(lambda: s.js("return !document.getElementById('solo').hidden"), message="OK opened no solo screen")
        names = s.js("return [...document.querySelectorAll('#solo .soloKeys:not([hidden]) button')]"
                     ".map(b => b.getAttribute('aria-label'))")
        self.assertEqual(names, ["1", "2", "3", "4", "5", "6", "7", "8", "9", "けす", "0", "こたえる"])
        s.wait(lambda: re.fullmatch(r"\d+ たす \d+", said()), message=f"the solo card says {said()!r}")
        audit("pad")
        lines = s.js("return numbarioTesting.sheetLines()")
        answer = lines[view()["card"] - 1]["key"].split("=")[-1]
        s.keys(str((int(answer) + 1) % 10), "Enter")
        s.wait(lambda: said() == f"ざんねん。こたえは {answer}", message=f"a wrong answer said {said()!r}")
        audit("wrong")
        s.keys("Enter")
        answer = lines[view()["card"] - 1]["key"].split("=")[-1]
        s.keys(answer, "Enter")
        s.wait(lambda: said() == "せいかい", message=f"a right answer said {said()!r}")
        while view()["screen"] != "End":
            v = view()
            if v["screen"] == "Pad" and not v["mark"]:
                for key in lines[v["card"] - 1]["key"].split("=")[-1]:
                    s.js("numbarioTesting.solo.press(arguments[0])", key)
                s.js("numbarioTesting.solo.press('Enter')")
            elif v["screen"] == "Wrong":
                s.js("numbarioTesting.solo.press('Enter')")
        s.wait(lambda: said().startswith(view()["score"]), message=f"the end said {said()!r}")
        audit("end")


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in ("chromium", "webkit", "firefox"):
        sys.exit(__doc__)
    ENGINE, PAGE = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
