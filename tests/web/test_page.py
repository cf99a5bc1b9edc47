#!/usr/bin/python3
"""The browser page driven from a file:// URL, as a teacher would use it, in one engine.

usage: test_page.py ENGINE PAGE.html [unittest options]    (ENGINE: chromium, webkit or firefox)
"""
import re
import sys
import unittest

import base64
import datetime
import http.server
import pathlib
import subprocess
import tempfile
import threading

import engines
from page_session import PageSession, golden_decks

ENGINE, PAGE = None, None
# A page that logs an error, asks a server for a picture and has its policy block another.
ERRING_PAGE = pathlib.Path(__file__).with_name("erring_page.html")
GOLDEN_DECKS = golden_decks()
CODE_FIELD = '#frmDeckCode [data-name="edtCode"]'
# The menu entries that need a running deck, and whether each is disabled.
DECK_ENTRIES_DISABLED = """
return ['Replay', 'Print'].map((a) => document.querySelector(`#menubar [data-action="${a}"]`)
  .getAttribute('aria-disabled') === 'true');
"""
YELLOW, LIME, BLACK = "#ffff00", "#00ff00", "#000000"  # question, answer and screen colours at start


def shown_version():
    """The version as the program shows it: major and minor of project() in CMakeLists.txt."""
    cmake = (pathlib.Path(__file__).resolve().parents[2] / "CMakeLists.txt").read_text(encoding="utf-8")
    return ".".join(re.search(r"^project\(numbario VERSION (\d+)\.(\d+)", cmake, re.M).groups())


# Controls of an open dialog whose caption is not whole inside them, as [control, caption, why]: text
# touching a button's frame or a group's frame (a pixel clear of it inside), past its own box (a
# label, a radio item, a check box, a note, a panel), or past the dialog; and a dialog that scrolls
# its content or shows a scroll bar.
CAPTIONS_OUTSIDE = """
const d = document.getElementById(arguments[0]);
const bad = [];
const textRect = (el) => {
  let box = null;
  const walk = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
  for (let t = walk.nextNode(); t; t = walk.nextNode()) {
    if (!t.data.trim()) continue;
    const range = document.createRange();
    range.selectNodeContents(t);
    const r = range.getBoundingClientRect();
    box = box ? {left: Math.min(box.left, r.left), right: Math.max(box.right, r.right),
                 top: Math.min(box.top, r.top), bottom: Math.max(box.bottom, r.bottom)} : r;
  }
  return box;
};
const inner = (el) => {
  const r = el.getBoundingClientRect();
  const left = r.left + el.clientLeft, top = r.top + el.clientTop;
  return {left, top, right: left + el.clientWidth, bottom: top + el.clientHeight};
};
const name = (el) => el.dataset.name || el.dataset.box || el.textContent.trim();
// Across, the text's advance box (a label's or item's box is whole pixels, so its text may pass it by
// less than half of one); up and down, its font box, which may pass a tight line by a pixel or two.
const outside = (t, b, clear) => t.left < b.left + clear - 0.01 || t.right > b.right - clear + 0.01
  || t.top < b.top - 2 || t.bottom > b.bottom + 2;
const client = d.querySelector('.client') || d;
for (const el of d.querySelectorAll('button, legend, label, span.label, .note, .title, .bevel')) {
  const t = textRect(el);
  if (!t) continue;
  const group = el.closest('fieldset.group');
  const [within, clear, why] = el.matches('button') ? [inner(el), 1, 'touches its frame']
    : el.matches('label, span.label') ? [el.getBoundingClientRect(), -0.5, 'past its box']
    : el.matches('.note, .bevel') ? [el.getBoundingClientRect(), 0, 'past its box']
    : group ? [inner(group), 2, 'touches the frame of ' + name(group)]
    : el.matches('.title') ? [d.getBoundingClientRect(), 0, 'past the dialog']
    : [client.getBoundingClientRect(), 0, 'past the dialog'];
  if (outside(t, within, clear)) bad.push([name(el), el.textContent.trim(), why]);
}
const cs = getComputedStyle(d);
const bars = [d.offsetWidth - d.clientWidth - parseFloat(cs.borderLeftWidth) - parseFloat(cs.borderRightWidth),
              d.offsetHeight - d.clientHeight - parseFloat(cs.borderTopWidth) - parseFloat(cs.borderBottomWidth)];
const scrolls = (overflow, content, box) => (overflow === 'auto' || overflow === 'scroll') && content > box;
if (bars[0] > 0 || bars[1] > 0 || scrolls(cs.overflowX, d.scrollWidth, d.clientWidth)
    || scrolls(cs.overflowY, d.scrollHeight, d.clientHeight)) {
  bad.push([d.id, '', `scrolls ${d.scrollWidth}x${d.scrollHeight} in ${d.clientWidth}x${d.clientHeight}, bars ${bars}`]);
}
return bad;
"""


# Each control's box in the open dialog's client area (CSS pixels, rounded), and every text that runs
# past the box of the control that holds it.
LIVE_CONTROLS = """
const d = document.getElementById(arguments[0]);
const client = d.querySelector('.client').getBoundingClientRect();
const boxes = {};
const overflowing = [];
for (const el of d.querySelectorAll('.client [data-name], .client [data-box]')) {
  const box = el.dataset.box ? el : (el.closest('label.check') || el);
  const r = box.getBoundingClientRect();
  boxes[el.dataset.box || el.dataset.name] = [r.left - client.left, r.top - client.top, r.width, r.height].map(Math.round);
}
const walker = document.createTreeWalker(d.querySelector('.client'), NodeFilter.SHOW_TEXT);
for (let t = walker.nextNode(); t; t = walker.nextNode()) {
  if (!t.textContent.trim()) continue;
  const holder = t.parentElement.closest('.at');
  const range = document.createRange();
  range.selectNodeContents(t);
  const text = range.getBoundingClientRect();
  const r = holder.getBoundingClientRect();
  if (text.left < r.left - 0.5 || text.right > r.right + 0.5 || text.top < r.top - 0.5 || text.bottom > r.bottom + 0.5) {
    overflowing.push([t.textContent.trim(), Math.round(Math.max(r.left - text.left, text.right - r.right,
                      r.top - text.top, text.bottom - r.bottom))]);
  }
}
return {client: [client.width, client.height].map(Math.round), boxes, overflowing};
"""
# The stop that has the focus: the control's name, a radio item's group.
FOCUSED_STOP = "const e = document.activeElement; return e.closest('[data-name]').dataset.name;"


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.s = PageSession(ENGINE, PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.s.quit()

    def setUp(self):
        self.s.load()
        if self.s.js("return [innerWidth, innerHeight]") != [1000, 700]:  # as a test before may have left it
            self.s.set_viewport(1000, 700)
        self.s.requests()  # what loading the page asked for is checked in its own test

    def tearDown(self):
        self.assertEqual(self.s.console_errors(), [])

    def run_addition(self, count, s=None):
        s = s or self.s
        s.open_from_menu("frmP2Option")
        s.type_into('#frmP2Option [data-name="edtQuestNum"]', count)
        s.click('#frmP2Option [data-name="BitBtn1"]')
        return s.wait_state(CardKind=3, QuestIndex=1, AnswerShown=0)

    def test_every_drill_runs_from_its_menu_entry_and_dialog(self):
        s = self.s
        patterns = {1: 3, 2: 12, 3: 15, 4: 16, 5: 11, 6: 5, 7: 0, 8: 0}
        self.assertEqual(s.state()["CardKind"], 0)
        self.assertEqual(s.js("return document.title"), f"ナンバリオ Ver.{shown_version()}")
        self.assertEqual(s.colour_counts(BLACK), [0], "no card before a drill runs")
        # The face in both weights the page writes in, loaded by the time the page said it was ready.
        at_ready = s.at_ready()
        self.assertTrue(at_ready and at_ready["faces"] and all(f == "loaded" for f in at_ready["faces"]),
                        f"the face at ready: {at_ready}")
        self.assertEqual((at_ready["bold"], at_ready["regular"]), (True, True), "a weight not loaded at ready")
        for dialog, kind, caption in s.drills():
            with self.subTest(dialog=dialog):
                s.open_from_menu(dialog, by_mouse=True)
                self.assertEqual(s.text(f"#{dialog} .title"), caption)
                radios = s.js("return document.querySelectorAll('#' + arguments[0] + ' [data-name=rgQuestOp] input').length",
                              dialog)
                self.assertEqual(radios, patterns[kind])
                if kind in (7, 8):
                    s.click(f'#{dialog} input[data-row="2"]')
                s.click(f'#{dialog} [data-name="BitBtn1"]')
                s.wait(lambda: not s.is_open(dialog), message=f"{dialog} did not close on OK")
                state = s.wait_state(CardKind=kind, QuestIndex=1, AnswerShown=0)
                self.assertGreater(state["QuestNum"], 0)
                # The card covers the canvas: the screen colour shows, and the question on it.
                screen, question = s.colour_counts(BLACK, YELLOW if kind != 1 else "#00ffff")
                self.assertGreater(screen, 0)
                if kind != 6:
                    self.assertGreater(question, 0)

    def test_deck_steps_with_enter_and_esc_to_the_end_and_back(self):
        s = self.s
        self.run_addition("3")
        deck = s.state()["QuestNum"]
        self.assertEqual(deck, 3)
        for card in range(1, deck + 1):
            s.wait_state(QuestIndex=card, AnswerShown=0)
            question, answer = s.colour_counts(YELLOW, LIME)
            self.assertGreater(question, 0)
            self.assertEqual(answer, 0)
            s.keys("Enter")
            s.wait_state(QuestIndex=card, AnswerShown=1)
            question, answer = s.colour_counts(YELLOW, LIME)
            self.assertEqual(question, 0)
            self.assertGreater(answer, 0)
            s.keys("Enter")
        end = s.wait_state(QuestIndex=deck + 1, AnswerShown=0)
        self.assertEqual(end["QuestNum"], deck)
        self.assertGreater(s.colour_counts(YELLOW)[0], 0, "おわり in the question colour")
        for _ in range(2):  # past the end stays on the end card
            s.keys("Enter")
            s.wait_state(QuestIndex=deck + 1)
            self.assertGreater(s.colour_counts(YELLOW)[0], 0)
        s.keys("Escape")
        s.wait_state(QuestIndex=deck, AnswerShown=1)
        self.assertGreater(s.colour_counts(LIME)[0], 0)
        s.keys("Escape", "Escape")
        s.wait_state(QuestIndex=deck - 1, AnswerShown=1)
        s.keys("a")  # any other key only redraws
        s.wait_state(QuestIndex=deck - 1, AnswerShown=1)

    def test_keys_reach_the_card_by_their_names_alone(self):
        """A key event is read by its name (KeyboardEvent.key): one whose numeric code is 0, as in an
        event a script or an input method makes, steps the card all the same. The keys the card uses are
        kept from the browser, except function keys and shortcuts with Ctrl, Alt or Meta."""
        s = self.s
        self.run_addition("3")
        press = """const [key, code, ctrlKey] = arguments;
                   const e = new KeyboardEvent('keydown', {key, code, ctrlKey, bubbles: true, cancelable: true});
                   document.getElementById('card').dispatchEvent(e);
                   return [e.keyCode, e.defaultPrevented];"""
        rows = [  # key, code, Ctrl, (QuestIndex, AnswerShown) after it, kept from the browser
            ("Enter", "Enter", False, (1, 1), True),
            ("Enter", "NumpadEnter", False, (2, 0), True),
            ("Escape", "Escape", False, (1, 1), True),
            ("a", "KeyA", False, (1, 1), True),
            ("F5", "F5", False, (1, 1), False),
            ("Enter", "Enter", True, (2, 0), False),
        ]
        for key, code, ctrl, (index, answer), kept in rows:
            with self.subTest(key=key, code=code, ctrl=ctrl):
                key_code, prevented = s.js(press, key, code, ctrl)
                self.assertEqual(key_code, 0, "the event has a numeric code to go by")
                s.wait_state(QuestIndex=index, AnswerShown=answer)
                self.assertEqual(prevented, kept)

    def test_a_count_that_is_not_a_number_shows_its_text_and_changes_nothing(self):
        s = self.s
        self.run_addition("5")
        s.keys("Enter", "Enter")
        before = s.wait_state(QuestIndex=2, AnswerShown=0)
        for typed, shown in [("<i>", "<i>"), ("abcd", "abc"), ("", ""), ("２a", "２a")]:
            with self.subTest(typed=typed):
                s.open_from_menu("frmP2Option")
                s.type_into('#frmP2Option [data-name="edtQuestNum"]', typed)
                s.keys("Enter")  # Enter in the dialog is OK
                s.wait(lambda: s.is_open("errorBox"), message="no error box")
                self.assertEqual(s.text("#errorText"), f"'{shown}' は整数ではありません.")
                self.assertEqual(s.js("return document.getElementById('errorText').childElementCount"), 0)
                self.assertEqual(s.text("#errorBox .title"), "ナンバリオ")
                s.click("#errorBox button")
                s.wait(lambda: not s.is_open("frmP2Option") and not s.is_open("errorBox"),
                       message="the error box and its dialog did not close")
                self.assertEqual(s.state(), before)
                self.assertGreater(s.colour_counts(YELLOW)[0], 0, "the card shown before stays")

    def test_enter_and_esc_in_a_dialog_leave_the_card_behind_it_alone(self):
        s = self.s
        self.run_addition("5")
        s.keys("Enter", "Enter", "Enter", "Enter")
        s.wait_state(QuestIndex=3, AnswerShown=0)
        focus_kinds = set()
        for dialog, kind, _ in s.drills():
            with self.subTest(dialog=dialog):
                # The close box and Esc where the dialog put the focus: Cancel, and the deck stays.
                before = s.state()
                s.open_from_menu(dialog)
                s.click(f"#{dialog} .title button.close")
                s.wait(lambda: not s.is_open(dialog), message=f"the close box did not close {dialog}")
                self.assertEqual(s.state(), before, "the close box stepped the card behind the dialog")
                s.open_from_menu(dialog)
                s.keys("Escape")
                s.wait(lambda: not s.is_open(dialog), message=f"Esc did not close {dialog}")
                self.assertEqual(s.state(), before, "Esc stepped the card behind the dialog")
                # Enter where the focus is (the count field, a radio, OK; a row box once ticked):
                # OK, and the new deck shows card 1's question.
                s.open_from_menu(dialog)
                if kind in (7, 8):
                    s.click(f'#{dialog} input[data-row="2"]')
                focus_kinds.add(s.js("const e = document.activeElement; return e.type || e.tagName"))
                s.keys("Enter")
                s.wait(lambda: not s.is_open(dialog), message=f"Enter did not close {dialog}")
                self.assertEqual({k: s.state()[k] for k in ("CardKind", "QuestIndex", "AnswerShown")},
                                 {"CardKind": kind, "QuestIndex": 1, "AnswerShown": 0},
                                 "Enter stepped the new deck")
                s.keys("Enter", "Enter", "Enter")  # the next dialog opens over card 2's answer
                s.wait_state(QuestIndex=2, AnswerShown=1)
        self.assertEqual(focus_kinds, {"text", "radio", "checkbox", "button"}, "Enter was tried in each kind of control")

    def test_each_table_row_box_ticks_its_own_row(self):
        """Row boxes reach OK by their row number: division's first box is row 1, not a row 0 it lacks."""
        s = self.s
        # dialog, its kind, the rows ticked, the deck of those rows without 0 and 10: nine cards a row
        cases = [("frm99Option", 7, [0], 9), ("frmW99Option", 8, [1], 9), ("frmW99Option", 8, [1, 10], 18)]
        for dialog, kind, rows, deck in cases:
            with self.subTest(dialog=dialog, rows=rows):
                s.open_from_menu(dialog)
                s.js("for (const b of document.querySelectorAll('#' + arguments[0] + ' input[data-row]'))"
                     " b.checked = arguments[1].includes(Number(b.dataset.row));", dialog, rows)
                s.click(f'#{dialog} [data-name="BitBtn1"]')
                s.wait(lambda: not s.is_open(dialog), message=f"{dialog} did not close on OK")
                s.wait_state(CardKind=kind, QuestNum=deck, QuestIndex=1)

    def test_count_clamped_or_capped_is_written_back(self):
        s = self.s
        cases = [  # dialog, pattern item, typed, field afterwards, cards
            ("frmP2Option", 0, "40", "10", 10),   # the first addition pattern has ten sums
            ("frmP2Option", 2, "0", "1", 1),
            ("frmM2Option", 2, "999", "40", 40),
            ("frmClockOption", 0, "30", "12", 12),
        ]
        for dialog, item, typed, written, cards in cases:
            with self.subTest(dialog=dialog, typed=typed):
                s.open_from_menu(dialog)
                s.click(f'#{dialog} [data-name=rgQuestOp] input[value="{item}"]')
                s.type_into(f'#{dialog} [data-name="edtQuestNum"]', typed)
                s.click(f'#{dialog} [data-name="BitBtn1"]')
                s.wait_state(QuestNum=cards, QuestIndex=1, AnswerShown=0)
                s.open_from_menu(dialog)
                self.assertEqual(s.value(f'#{dialog} [data-name="edtQuestNum"]'), written)
                s.click(f'#{dialog} [data-name="BitBtn2"]')
                s.wait(lambda: not s.is_open(dialog), message=f"{dialog} did not close on Cancel")

    def test_a_count_in_full_width_digits_deals_its_cards(self):
        """As an input method types them: full-width digits and a full-width minus are read as numbers."""
        s = self.s
        cases = [  # dialog, its kind, pattern item, typed, cards, field afterwards
            ("frmP2Option", 3, 14, "２０", 20, "２０"),
            ("frmM2Option", 4, 2, "９９９", 40, "40"),
            ("frmClockOption", 6, 4, "－５", 1, "－５"),
        ]
        for dialog, kind, item, typed, cards, written in cases:
            with self.subTest(dialog=dialog, typed=typed):
                field = f'#{dialog} [data-name="edtQuestNum"]'
                s.open_from_menu(dialog)
                s.click(f'#{dialog} [data-name=rgQuestOp] input[value="{item}"]')
                s.type_into(field, typed)
                self.assertEqual(s.value(field), typed)
                s.click(f'#{dialog} [data-name="BitBtn1"]')
                s.wait(lambda: s.is_open("errorBox") or not s.is_open(dialog), message=f"{dialog} did not close on OK")
                if s.is_open("errorBox"):
                    refused = s.text("#errorText")
                    s.click("#errorBox button")
                    s.wait(lambda: not s.is_open("errorBox") and not s.is_open(dialog))
                    self.fail(f"refused: {refused}")
                s.wait_state(CardKind=kind, QuestNum=cards, QuestIndex=1, AnswerShown=0)
                self.assertEqual(s.value(field), written)

    def test_colour_chosen_changes_swatches_and_card(self):
        s = self.s
        self.run_addition("3")
        s.open_from_menu("frmP2Option")
        s.choose_colour("frmP2Option", "btnMColor", "#ff00ff")
        self.assertEqual(s.css('#frmP2Option [data-name="clMojiShape"]', "background-color"), "rgb(255, 0, 255)")
        self.assertEqual(s.js("return numbarioTesting.app.color('MColor')"), "#ff00ff")
        s.click('#frmP2Option [data-name="BitBtn2"]')  # Cancel redraws the card in the new colour
        s.wait(lambda: s.colour_counts("#ff00ff")[0] > 0, message="the card is not in the new colour")
        self.assertEqual(s.colour_counts(YELLOW), [0])
        # The colour shows in every dialog that sets it; the clock's answer button sets the answer colour.
        s.open_from_menu("frmM2Option")
        self.assertEqual(s.css('#frmM2Option [data-name="clMojiShape"]', "background-color"), "rgb(255, 0, 255)")
        s.keys("Escape")
        s.wait(lambda: not s.is_open("frmM2Option"), message="Esc did not close the dialog")
        s.open_from_menu("frmClockOption")
        s.choose_colour("frmClockOption", "Button2", "#0000ff")
        s.click('#frmClockOption [data-name="BitBtn2"]')
        s.wait(lambda: not s.is_open("frmClockOption"), message="Cancel did not close the clock dialog")
        s.keys("Enter")
        s.wait_state(CardKind=3, QuestIndex=1, AnswerShown=1)  # Cancel kept the addition deck
        self.assertGreater(s.colour_counts("#0000ff")[0], 0)

    def test_colour_choosers_suggest_the_universal_colours_first(self):
        s = self.s
        offered = [[c["color"], c["name"]] for c in s.js("return JSON.parse(numbarioTesting.M.universalColors())")]
        self.assertEqual(len(offered), 20)
        for dialog in ("frmP2Option", "frmClockOption"):
            s.open_from_menu(dialog)
            suggested = s.js("return [...document.querySelectorAll(`#${arguments[0]} input.chooser`)].map((input) =>"
                             " input.list ? [...input.list.options].map((o) => [o.value, o.label]) : null)", dialog)
            self.assertGreater(len(suggested), 1)
            for at, options in enumerate(suggested):
                self.assertEqual(options, offered, f"{dialog}: colour chooser {at}")
            s.keys("Escape")
            s.wait(lambda: not s.is_open(dialog), message=f"Esc did not close {dialog}")
        self.assertEqual(s.js("return document.querySelectorAll('datalist').length"), 1)

    def test_colour_buttons_open_the_engines_own_picker_without_show_picker(self):
        """As on an iPad, where colour inputs have no showPicker()."""
        s = self.s
        s.open_from_menu("frmP2Option")
        # Which colour input a click reached, and whether a user's gesture made it; the picker it
        # would open is held back, as it would take the keys that follow.
        s.js("delete HTMLInputElement.prototype.showPicker; window.opened = [];"
             "addEventListener('click', (e) => { if (e.target.matches('input[type=color]')) {"
             " opened.push([e.target.previousElementSibling.dataset.name, e.isTrusted]); e.preventDefault(); } }, true);")
        opened = lambda: s.js("return opened")
        s.click('#frmP2Option [data-name="btnBColor"]')  # lands on the input laid over the button
        s.wait(lambda: opened(), message="a click on the colour button reached no colour input")
        self.assertEqual(opened(), [["btnBColor", True]])
        s.js("const input = document.querySelector('#frmP2Option [data-name=btnBColor] + input.chooser');"
             "input.value = '#336699'; input.dispatchEvent(new Event('input', {bubbles: true}));")
        self.assertEqual(s.css('#frmP2Option [data-name="clBackShape"]', "background-color"), "rgb(51, 102, 153)")
        # From the keyboard: Enter on the focused button opens the input under it.
        s.js("window.opened = []; document.querySelector('#frmP2Option [data-name=btnKColor]').focus();")
        s.keys("Enter")
        s.wait(lambda: opened(), message="Enter on the colour button opened no colour input")
        self.assertEqual(opened(), [["btnKColor", False]])
        self.assertTrue(s.is_open("frmP2Option"), "Enter on a colour button is not OK")

    def test_resize_and_a_pixel_ratio_change_alone_redraw_at_the_new_scale(self):
        s = self.s
        self.run_addition("3")
        def backing(on=s):  # the canvas's backing size, its CSS size and the ratio
            return on.js("const c = cardCanvas(); const r = c.getBoundingClientRect();"
                         "return [c.width, c.height, r.width, r.height, devicePixelRatio];")
        def follows(ratio, on=s):
            w, h, cw, ch, dpr = backing(on)
            return dpr == ratio and abs(w - cw * ratio) <= 1 and abs(h - ch * ratio) <= 1
        def drawn_at(ratio, on=s):
            on.wait(lambda: backing(on)[4] == ratio, message=f"the page never saw the pixel ratio {ratio}")
            on.wait(lambda: follows(ratio, on), message=f"the card's backing size did not follow the ratio {ratio}")
            w, h, cw, ch, _ = backing(on)
            self.assertEqual([cw, ch], css, "the CSS size changed with the ratio")
            self.assertAlmostEqual(on.state()["ScaleRate"], min(w / 775, h / 484), places=5)
            self.assertGreater(on.colour_counts(YELLOW)[0], 0, f"no question drawn at the ratio {ratio}")
        start_ratio = backing()[4]
        scale = s.state()["ScaleRate"]
        s.set_viewport(700, 500)
        s.wait(lambda: backing()[2] < 1000 and follows(start_ratio), message="the card did not follow the smaller viewport")
        self.assertLess(s.state()["ScaleRate"], scale)
        self.assertGreater(s.colour_counts(YELLOW)[0], 0)
        # The ratio alone, at the same CSS size: as a window dragged onto a projector. The page's look once
        # a second is stopped, so the engine's own report of the new ratio must refit the card; Chromium's
        # emulated ratio fires no report (neither the resolution query nor a device-pixel resize), so
        # there the look refits it. WebKitGTK reads its ratio (GDK_SCALE) once, when it starts: there a
        # browser started at the ratio opens the page, and the live change is skipped.
        css = backing()[2:4]
        if s.engine != "chromium":
            s.js("const last = setTimeout(() => {}); for (let id = 1; id <= last; id++) clearInterval(id);")
        try:
            for ratio in (2, 1.5):
                with self.subTest(ratio=ratio):
                    if s.engine == "webkit" and ratio == int(ratio):
                        with engines.launch("webkit", 700, 500, pixel_ratio=ratio) as other:
                            started = PageSession("webkit", PAGE, 700, 500, browser=other)
                            started.load()
                            self.run_addition("3", started)
                            drawn_at(ratio, started)
                    s.set_pixel_ratio(ratio)  # skips where the engine cannot change it live
                    drawn_at(ratio)
        finally:
            s.set_pixel_ratio(1)
            s.set_viewport(1000, 700)

    def test_f11_and_the_control_toggle_full_screen(self):
        s = self.s
        s.full_screen()
        self.run_addition("3")
        full = lambda: s.js("return [document.fullscreenElement !== null,"
                            " getComputedStyle(document.getElementById('bar')).display === 'none',"
                            " document.getElementById('card').getBoundingClientRect().top]")
        self.assertEqual(full(), [False, False, 25])
        s.keys("F11")
        s.wait(lambda: full() == [True, True, 0], message="F11 did not go full screen")
        s.wait_state(QuestIndex=1, AnswerShown=0)  # F11 is no step key
        s.keys("F11")
        s.wait(lambda: full() == [False, False, 25], message="F11 did not leave full screen")
        s.click("#fullScreen")
        s.wait(lambda: full()[0], message="the control did not go full screen")
        s.keys("F11")
        s.wait(lambda: not full()[0], message="F11 did not leave full screen")
        self.assertEqual(s.state()["QuestIndex"], 1)
        # The window takes its size back (in WebKit a while after the page has left full screen).
        s.wait(lambda: s.js("return [innerWidth, innerHeight]") == [1000, 700], message="the window kept its full size")

    def test_clicks_step_the_cards(self):
        s = self.s
        self.run_addition("5")
        left, top, width, height = s.card_box()
        cx, cy = left + width / 2, top + height / 2
        s.click_at(cx, cy)
        s.wait_state(QuestIndex=1, AnswerShown=1)
        s.js("window.addEventListener('contextmenu', (e) => { window.menuShown = !e.defaultPrevented; });")
        s.click_at(cx, cy, button=2)
        s.wait_state(QuestIndex=1, AnswerShown=0)
        self.assertIs(s.js("return window.menuShown"), False)

    def test_taps_and_the_swipe_step_the_cards(self):
        s = self.s
        self.run_addition("5")
        left, top, width, height = s.card_box()
        cx, cy = left + width / 2, top + height / 2
        gestures = [  # name, points, (QuestIndex, AnswerShown) afterwards
            ("tap shows the answer", [(cx, cy)], (1, 1)),
            ("tap moves on", [(cx, cy)], (2, 0)),
            ("short swipe does nothing", [(cx, cy), (cx + width / 8, cy)], (2, 0)),
            ("upward drag does nothing", [(cx, cy + 100), (cx + 20, cy - 100)], (2, 0)),
            ("swipe to the left does nothing", [(cx + width / 3, cy), (cx - width / 3, cy)], (2, 0)),
            ("swipe to the right steps back", [(left + 20, cy), (cx, cy + 10), (left + width - 20, cy + 30)], (1, 1)),
            ("steep swipe to the right does nothing", [(left + 20, cy - 150), (left + width / 3, cy + 150)], (1, 1)),
        ]
        for name, points, (index, answer) in gestures:
            s.touch(points)  # skips the test where the engine's driver cannot send touches
            with self.subTest(name):
                s.wait_state(QuestIndex=index, AnswerShown=answer)
                s.js("return 0")  # a round trip, so a wrong step would have landed by now
                self.assertEqual((s.state()["QuestIndex"], s.state()["AnswerShown"]), (index, answer))

    def test_a_click_opens_a_menu_another_switches_it_and_the_card_or_esc_closes_it(self):
        s = self.s
        shown = lambda: s.js("return [...document.querySelectorAll('#menubar .popup:not([hidden])')]"
                             ".map((p) => p.getAttribute('aria-label'));")
        s.js("window.pressed = []; document.addEventListener('pointerdown', (e) => pressed.push("
             "[e.target.id || e.target.tagName, e.clientX, e.clientY, e.button, e.pointerType]), true);")
        def menus(*expected):
            s.wait(lambda: shown() == list(expected),
                   message=lambda: f"the menus shown are {shown()}, not {list(expected)}; presses {s.js('return pressed')}")
        # Mouse: a click opens a menu, moving to the other one and clicking keeps that open,
        # a press on the card only closes the menu.
        s.click("#FileMenu")
        menus("ﾌｧｲﾙ(F)")
        s.click("#Help1")
        menus("ﾍﾙﾌﾟ(H)")
        s.click("#Help1")
        menus()
        s.click("#FileMenu")
        menus("ﾌｧｲﾙ(F)")
        s.click("#card")
        menus()
        s.click("#FileMenu")
        menus("ﾌｧｲﾙ(F)")
        s.click("#SettingMenu")
        menus("ﾌｧｲﾙ(F)", "設定")
        s.keys("Escape", "Escape", "Escape")
        menus()
        self.assertEqual(s.state()["CardKind"], 0)

    def test_alt_keys_and_arrows_reach_a_menu_entry_and_enter_runs_it(self):
        s = self.s
        active = lambda: s.js("const e = document.activeElement;"
                              "return e.dataset.name || e.id || e.textContent.trim();")
        # Alt+F, into 設定, down to the addition drill.
        s.keys("Alt+f")
        s.wait(lambda: active() == "SettingMenu")
        s.keys("ArrowRight", "ArrowDown", "ArrowDown")
        s.wait(lambda: active() == "2つの数のたし算")
        s.keys("Enter")
        s.wait(lambda: s.is_open("frmP2Option"))
        s.keys("Escape")  # Cancel
        s.wait(lambda: not s.is_open("frmP2Option"))
        self.assertEqual(s.state()["CardKind"], 0)
        s.keys("Enter")  # back on the card: the step rule, no menu
        self.assertFalse(s.js("return !!document.querySelector('dialog[open]')"))
        # Alt+H: the version box with its picture; Esc closes menus and boxes.
        s.keys("Alt+h")
        s.wait(lambda: active() == "ﾊﾞｰｼﾞｮﾝ情報")
        s.keys("Escape", "Escape")
        s.wait(lambda: s.js("return document.querySelectorAll('#menubar .popup:not([hidden])').length") == 0)
        s.keys("Alt+h")
        s.wait(lambda: active() == "ﾊﾞｰｼﾞｮﾝ情報")
        s.keys("Enter")
        s.wait(lambda: s.is_open("OkDlg"))
        self.assertEqual(s.js("return document.getElementById('Image1').naturalWidth"), 370)
        # Its panel: the notice of the face the page embeds, then the program's licence as described.
        box = next(f for f in s.forms() if f["name"] == "OkDlg")
        licence = next(c["text"] for c in box["controls"] if c["kind"] == "Panel")
        notice = (pathlib.Path(__file__).resolve().parents[2] / "data" / "fonts" / "font_notice.txt").read_text(encoding="utf-8")
        self.assertIn("MIT License", licence)
        self.assertEqual(s.js("return document.querySelector('#OkDlg .lowered').textContent"), f"{notice.strip()}　{licence}")
        s.keys("Enter")
        s.wait(lambda: not s.is_open("OkDlg"))

    def test_keys_and_a_second_click_while_a_dialog_is_about_to_open_leave_the_card_alone(self):
        # The entry's dialog opens two frames after its click: in between, an Enter and a second
        # click of the entry must neither step the card behind it nor open the dialog twice.
        s = self.s
        self.run_addition("5")
        before = s.state()
        s.click("#FileMenu")
        s.click("#SettingMenu")
        s.js("""const item = document.querySelector('[data-dialog="frmM2Option"]');
                item.click();
                const enter = new KeyboardEvent('keydown', {key: 'Enter', code: 'Enter', bubbles: true});
                Object.defineProperty(enter, 'keyCode', {get: () => 13});
                document.activeElement.dispatchEvent(enter);
                item.click();""")
        s.wait(lambda: s.is_open("frmM2Option"), message="the dialog did not open from its entry")
        self.assertEqual(s.state(), before, "a key while the dialog was about to open stepped the card")
        self.assertEqual(s.js("return document.querySelectorAll('dialog[open]').length"), 1)
        s.keys("Escape")
        s.wait(lambda: not s.is_open("frmM2Option"))
        self.assertEqual(s.state(), before)
        self.assertEqual(s.console_errors(), [])

    def test_every_dialog_as_described_captions_inside_and_tab_round_its_stops(self):
        """Each window opened once: its controls at their boxes (in Chromium, where caption widths are held
        to the description), every caption whole inside its control and no scrolling, and Tab from the
        first focus round the stops the description gives, wrapping inside the dialog (a radio group is
        one stop); Shift+Tab goes back."""
        s = self.s
        forms = s.forms()
        self.assertEqual(len(forms), 12)
        captions = {}
        for form in forms:
            name = form["name"]
            with self.subTest(form=name):
                if name != "OkDlg":
                    s.open_from_menu(name)
                else:
                    s.keys("Alt+h", "Enter")
                    s.wait(lambda: s.is_open(name), message=f"{name} did not open from its menu entry")
                try:
                    captions[name] = s.js(CAPTIONS_OUTSIDE, name)
                    if s.engine == "chromium":
                        live = s.js(LIVE_CONTROLS, name)
                        self.assertEqual(live["client"], [form["width"], form["height"]], "client size")
                        within = {"": (0, 0)}
                        for c in form["controls"]:
                            ox, oy = within[c["parent"]]
                            box = c["box"]
                            within[c["name"]] = (ox + box["x"], oy + box["y"])
                            want = [ox + box["x"], oy + box["y"], box["w"], box["h"]]
                            self.assertEqual(live["boxes"].get(c["name"]), want, f"box of {c['name']}")
                        self.assertEqual(live["overflowing"], [], "captions running past their controls")
                    order, first = form["tabOrder"], form["firstFocus"]
                    at = order.index(first)
                    seen = [s.js(FOCUSED_STOP)]
                    for _ in order:
                        s.keys("Tab")
                        seen.append(s.js(FOCUSED_STOP))
                    self.assertEqual(seen, order[at:] + order[:at + 1], "Tab order from the first focus, round")
                    s.keys("Shift+Tab")
                    self.assertEqual(s.js(FOCUSED_STOP), order[at - 1], "Shift+Tab did not go back round")
                finally:
                    s.keys("Escape")
                    s.wait(lambda: not s.is_open(name), message=f"Esc did not close {name}")
        self.maxDiff = None
        self.assertEqual({d: bad for d, bad in captions.items() if bad}, {}, "captions not whole inside their controls")

    def test_clock_dialog_keeps_its_pattern_and_focus_and_its_count_label_follows_the_pattern(self):
        s = self.s
        s.open_from_menu("frmClockOption")
        s.click('#frmClockOption [data-name=rgQuestOp] input[value="3"]')
        label = s.text('#frmClockOption [data-name="lbQuestNum"]')
        self.assertNotEqual(label, s.js("return numbarioTesting.app.countLabel(6, 0)"))
        self.assertEqual(label, s.js("return numbarioTesting.app.countLabel(6, 3)"))
        s.keys("Escape")
        s.open_from_menu("frmClockOption")
        self.assertTrue(s.js("return document.querySelector('#frmClockOption [data-name=rgQuestOp] input[value=\"3\"]')"
                             ".checked && document.activeElement.value === '3'"))
        s.keys("Enter")  # Enter on a pattern is OK
        s.wait(lambda: not s.is_open("frmClockOption"), message="Enter did not close the clock dialog")
        self.assertEqual(s.wait_state(CardKind=6, QuestIndex=1)["AnswerShown"], 0)

    def test_the_page_fetches_nothing_is_blocked_in_nothing_and_stores_nothing(self):
        s = self.s
        s.load()
        # From the first script on: what the engine saw asked for, the page's own record of resources
        # fetched, and what its policy blocked. Pictures written into the page (data: URLs) are all it reads.
        self.assertEqual(s.requested(), [], "requested while loading")
        s.open_from_menu("frmP2Option")
        s.type_into('#frmP2Option [data-name="edtQuestNum"]', "x")
        s.keys("Enter")
        s.wait(lambda: s.is_open("errorBox"), message="no error box")
        s.click("#errorBox button")
        self.run_addition("3")
        s.open_from_menu("frmNumOption")
        s.choose_colour("frmNumOption", "Button1", "#123456")
        s.click('#frmNumOption [data-name="BitBtn1"]')
        s.keys("Enter", "Escape")
        s.keys("Alt+h", "Enter")
        s.wait(lambda: s.is_open("OkDlg"), message="the version box did not open")
        s.keys("Enter")
        s.wait(lambda: not s.is_open("OkDlg"), message="the version box did not close")
        self.assertEqual(s.requested(), [], "requested in use")
        self.assertEqual(s.blocked(), [])
        stored = s.js_async("""
const done = arguments[arguments.length - 1];
const databases = indexedDB.databases ? indexedDB.databases() : Promise.resolve([]);
databases.then((dbs) => done([document.cookie, localStorage.length, sessionStorage.length, dbs.length]),
               (e) => done(String(e)));""")
        self.assertEqual(stored, ["", 0, 0, 0])

    def test_the_checks_for_errors_requests_and_blocks_each_see_a_page_that_does_it(self):
        s = self.s
        asked = []

        class Picture(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                asked.append(self.path)
                self.send_response(404)
                self.end_headers()

            def log_message(self, *args):
                pass

        server = http.server.HTTPServer(("127.0.0.1", 0), Picture)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            s.load(f"{ERRING_PAGE.as_uri()}?port={server.server_address[1]}")
            s.wait(lambda: asked and s.js("return [...document.images].every((i) => i.complete)"),
                   message="the erring page's picture was never asked for")
            self.assertTrue(any("an error while loading" in e for e in s.console_errors()), "the error went unseen")
            self.assertTrue([u for u in s.requested() if u.endswith("/erring-picture.gif")], "the request went unseen")
            self.assertTrue(s.blocked(), "the blocked picture went unseen")
            s.console_errors()  # what this page logged is no fault of the test
        finally:
            server.shutdown()
            server.server_close()

    # ---- deck codes, the same deck again, and the printed worksheet ----

    def key_lines(self):
        return self.s.js("return numbarioTesting.sheetLines().map((l) => l.key)")

    def deck_entries_disabled(self):
        """Whether 同じ問題をもう一度 and 印刷... are disabled, as the open ﾌｧｲﾙ menu shows them."""
        s = self.s
        s.click("#FileMenu")
        disabled = s.js(DECK_ENTRIES_DISABLED)
        s.click("#FileMenu")
        s.wait(lambda: s.js("return document.querySelector('#FileMenu').getAttribute('aria-expanded')") == "false")
        return disabled

    def printed_pages(self):
        """The page as Chromium prints it to PDF, a text a page; printing fires beforeprint, as Ctrl+P does."""
        with tempfile.TemporaryDirectory() as folder:
            pdf = pathlib.Path(folder) / "sheet.pdf"
            pdf.write_bytes(base64.b64decode(self.s.browser.cdp("Page.printToPDF", {"preferCSSPageSize": True})["data"]))
            return subprocess.run(["pdftotext", "-raw", str(pdf), "-"], capture_output=True, text=True,
                                  check=True).stdout.split("\f")[:-1]

    def test_the_browsers_own_print_prints_the_running_deck(self):
        """Printed without 印刷...: with no deck (or a deck of no cards) one page that says to start a
        drill first, then the deck running now, each time another deck is dealt; the screen stays."""
        s = self.s
        if s.engine != "chromium":
            self.skipTest("only Chromium prints to PDF under test")
        nothing = "問題を始めてから印刷してください。"
        self.assertEqual([p.strip() for p in self.printed_pages()], [nothing])
        for code, keys in GOLDEN_DECKS[2:4]:
            with self.subTest(code=code):
                s.js("return numbarioTesting.app.startCode(arguments[0])", code)
                s.keys("Enter")
                s.wait_state(QuestIndex=1, AnswerShown=1)
                pages = self.printed_pages()
                self.assertEqual(len(pages), s.js("return numbarioTesting.sheetPages()"))
                self.assertTrue(all(code in page for page in pages), code)
                key = "".join("".join(page.split()) for page in pages[len(pages) // 2:])
                self.assertTrue(all(k in key for k in keys), keys)
                self.assertFalse(any(other in "".join(pages) for other, _ in GOLDEN_DECKS if other != code))
                self.assertFalse(s.js("return document.getElementById('printSheets').checkVisibility()"))
                s.wait_state(QuestIndex=1, AnswerShown=1)
        # A 九九 deck with no row ticked has no card to print.
        self.assertTrue(s.js("return numbarioTesting.app.ok(7, []).ok"))
        s.wait_state(CardKind=7, QuestNum=0)
        self.assertEqual([p.strip() for p in self.printed_pages()], [nothing])

    def test_a_deck_of_no_cards_has_nothing_to_print_or_start_again(self):
        """A 九九 deck dealt by its dialog with no row ticked: 同じ問題をもう一度 and 印刷... disabled, as
        with no deck; the next deck of cards enables them again."""
        s = self.s
        setup = "#frmP2Option "
        s.open_from_menu("frmP2Option")
        s.click(setup + '[data-name="BitBtn1"]')
        s.wait_state(CardKind=3, QuestIndex=1)
        self.assertEqual(self.deck_entries_disabled(), [False, False])
        s.open_from_menu("frm99Option")
        s.js("for (const b of document.querySelectorAll('#frm99Option input[data-row]')) b.checked = false;")
        s.click('#frm99Option [data-name="BitBtn1"]')
        s.wait_state(CardKind=7, QuestNum=0)
        self.assertEqual(self.deck_entries_disabled(), [True, True])
        s.click("#FileMenu")
        s.click('#menubar [data-action="Replay"]')
        self.assertEqual(s.js("return document.querySelector('#FileMenu').getAttribute('aria-expanded')"), "true")
        s.keys("Escape", "Escape")
        s.open_from_menu("frmP2Option")
        s.click(setup + '[data-name="BitBtn1"]')
        s.wait_state(CardKind=3, QuestIndex=1)
        self.assertEqual(self.deck_entries_disabled(), [False, False])

    def test_every_golden_code_deals_its_deck(self):
        s = self.s
        self.assertGreaterEqual(len(GOLDEN_DECKS), 8)
        for code, keys in GOLDEN_DECKS:
            with self.subTest(code=code):
                result = s.js("return numbarioTesting.app.startCode(arguments[0])", code)
                self.assertTrue(result["ok"], result)
                self.assertEqual(self.key_lines(), keys)
                self.assertEqual(s.js("return numbarioTesting.app.deckCode()"), code)
                s.wait_state(CardKind=result["kind"], QuestIndex=1, AnswerShown=0)

    def test_code_dialog_starts_a_code_with_its_settings_and_refuses_a_wrong_one(self):
        s = self.s
        app = "numbarioTesting.app"
        self.assertEqual(self.deck_entries_disabled(), [True, True])
        # With no deck the field is empty; it is a text field for codes.
        s.open_from_menu("frmDeckCode")
        self.assertEqual(s.value(CODE_FIELD), "")
        self.assertEqual(s.js("const f = document.querySelector(arguments[0]); return [f.type, f.autocomplete,"
                              "f.getAttribute('autocapitalize'), f.spellcheck, f.inputMode]", CODE_FIELD),
                         ["text", "off", "characters", False, "text"])
        s.keys("Escape")
        s.wait(lambda: not s.is_open("frmDeckCode"))
        # Two addition decks dealt by the dialog, the first then started again by its code, typed loosely.
        colour = s.js(f"return {app}.color('QuestColor')")
        setup = "#frmP2Option "
        s.open_from_menu("frmP2Option")
        s.type_into(setup + '[data-name="edtQuestNum"]', "7")
        s.click(setup + '[data-name="rgQuestOp"] input[value="2"]')
        s.click(setup + '[data-name="BitBtn1"]')
        s.wait_state(CardKind=3, QuestIndex=1, QuestOp=2)
        first, first_keys = s.js(f"return {app}.deckCode()"), self.key_lines()
        self.assertEqual(self.deck_entries_disabled(), [False, False])
        s.open_from_menu("frmP2Option")
        s.type_into(setup + '[data-name="edtQuestNum"]', "5")
        s.click(setup + '[data-name="rgQuestOp"] input[value="0"]')
        s.click(setup + '[data-name="BitBtn1"]')
        s.wait_state(CardKind=3, QuestNum=5, QuestOp=0)
        s.open_from_menu("frmDeckCode")
        self.assertEqual(s.value(CODE_FIELD), s.js(f"return {app}.deckCode()"))
        self.assertEqual(s.js("const f = document.activeElement; return [f.dataset.name, f.selectionStart,"
                              "f.selectionEnd === f.value.length]"), ["edtCode", 0, True], "the code not selected")
        s.type_into(CODE_FIELD, " " + first.lower().replace("-", " ").replace("0", "o") + " ")
        s.keys("Enter")
        s.wait(lambda: not s.is_open("frmDeckCode"))
        s.wait_state(CardKind=3, QuestNum=7, QuestOp=2, QuestIndex=1, AnswerShown=0)  # Enter not on the card
        self.assertEqual(self.key_lines(), first_keys)
        self.assertEqual(s.js(f"return {app}.color('QuestColor')"), colour)
        s.open_from_menu("frmP2Option")
        self.assertEqual(s.value(setup + '[data-name="edtQuestNum"]'), "7")
        self.assertTrue(s.js("return document.querySelector(arguments[0]).checked",
                             setup + '[data-name="rgQuestOp"] input[value="2"]'))
        s.keys("Escape")
        s.wait(lambda: not s.is_open("frmP2Option"))
        # Esc and Cancel change nothing; OK with the code as it stands starts the deck again.
        s.keys("Enter", "Enter", "Enter")
        s.wait_state(QuestIndex=2, AnswerShown=1)
        for close in (lambda: s.keys("Escape"), lambda: s.click('#frmDeckCode [data-name="BitBtn2"]')):
            s.open_from_menu("frmDeckCode")
            close()
            s.wait(lambda: not s.is_open("frmDeckCode"))
            s.wait_state(QuestIndex=2, AnswerShown=1)
        s.open_from_menu("frmDeckCode")
        s.click('#frmDeckCode [data-name="BitBtn1"]')
        s.wait_state(QuestIndex=1, AnswerShown=0)
        self.assertEqual(self.key_lines(), first_keys)
        # A code that names no deck: the error box says why, the dialog stays open on it, nothing changes.
        s.keys("Enter")
        s.wait_state(QuestIndex=1, AnswerShown=1)
        wrong = first[:-1] + ("0" if first[-1] != "0" else "1")
        for typed, message in [(wrong, "問題コードが正しくありません。打ちまちがいがないか確かめてください。"),
                               ("12345", "問題コードは12文字です。")]:
            with self.subTest(typed=typed):
                s.open_from_menu("frmDeckCode")
                s.type_into(CODE_FIELD, typed)
                s.keys("Enter")
                s.wait(lambda: s.is_open("errorBox"))
                self.assertEqual(s.text("#errorText"), message)
                s.keys("Enter")
                s.wait(lambda: not s.is_open("errorBox"))
                self.assertTrue(s.is_open("frmDeckCode"))
                self.assertEqual(s.js("return document.activeElement.dataset.name"), "edtCode")
                self.assertEqual(s.value(CODE_FIELD).upper(), typed)  # WebKit's driver may type it lower case
                s.keys("Escape")
                s.wait(lambda: not s.is_open("frmDeckCode"))
                s.wait_state(QuestIndex=1, AnswerShown=1)
                self.assertEqual(s.js(f"return {app}.deckCode()"), first)
                self.assertEqual(self.key_lines(), first_keys)

    def test_code_dialog_takes_the_longest_code_of_chosen_cards_and_says_when_one_is_short(self):
        s = self.s
        # All but the first card of the 121-card 九九 deck (every row, with 0 and 10, shuffled with
        # seed 5EED1234): 36 symbols, typed with blanks between the groups.
        longest = "9ZZZ-NXV8-J6GZ-ZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZ5"
        s.open_from_menu("frmDeckCode")
        s.type_into(CODE_FIELD, longest.replace("-", " "))
        s.keys("Enter")
        s.wait(lambda: not s.is_open("frmDeckCode"))
        s.wait_state(CardKind=7, QuestNum=120, QuestIndex=1, AnswerShown=0)
        self.assertEqual(s.js("return numbarioTesting.app.deckCode()"), longest)
        # A code of chosen cards with its last symbol dropped: the error box says so, nothing changes.
        chosen = next(code for code, _ in GOLDEN_DECKS if len(code.replace("-", "")) == 14)
        s.open_from_menu("frmDeckCode")
        s.type_into(CODE_FIELD, chosen[:-1])
        s.keys("Enter")
        s.wait(lambda: s.is_open("errorBox"))
        self.assertEqual(s.text("#errorText"),
                         "問題コードの文字数が正しくありません。足りない文字や多い文字がないか確かめてください。")
        s.keys("Enter")
        s.wait(lambda: not s.is_open("errorBox"))
        s.keys("Escape")
        s.wait(lambda: not s.is_open("frmDeckCode"))
        s.wait_state(CardKind=7, QuestNum=120, QuestIndex=1, AnswerShown=0)
        self.assertEqual(s.js("return numbarioTesting.app.deckCode()"), longest)

    def test_replay_starts_the_running_deck_again_from_its_first_card(self):
        s = self.s
        # Disabled while no deck runs: the entry does nothing and the menu stays open.
        s.click("#FileMenu")
        s.click('#menubar [data-action="Replay"]')
        self.assertEqual(s.js("return document.querySelector('#FileMenu').getAttribute('aria-expanded')"), "true")
        s.keys("Escape", "Escape")
        code, _ = GOLDEN_DECKS[2]
        s.js("numbarioTesting.app.startCode(arguments[0])", code)
        s.wait_state(QuestIndex=1, AnswerShown=0)

        def walk():
            said = [s.js("return numbarioTesting.app.speech()")]
            while s.state()["QuestIndex"] <= s.state()["QuestNum"]:
                s.keys("Enter")
                s.wait(lambda: s.js("return numbarioTesting.app.speech()") != said[-1])
                said.append(s.js("return numbarioTesting.app.speech()"))
            return said

        first = walk()
        self.assertEqual(s.state()["QuestIndex"], s.state()["QuestNum"] + 1)  # おわり
        s.click("#FileMenu")
        s.click('#menubar [data-action="Replay"]')
        s.wait_state(QuestIndex=1, AnswerShown=0)
        self.assertEqual(walk(), first)

    def test_print_lays_out_every_drill_on_a4_with_the_answers_only_in_the_key(self):
        """Printed to PDF as Chromium prints it: the sheets as the layout counts them, every question
        in order on the worksheet, every answer in order on the key and none on the worksheet, the code
        and the date on every page, each part's pages numbered on their own, the name line only on the
        worksheet, and only the page's own face."""
        s = self.s
        if s.engine != "chromium":
            self.skipTest("only Chromium prints to PDF under test")
        today = datetime.date.today()
        date = f"{today.year}年{today.month}月{today.day}日"
        squeeze = lambda text: "".join(text.split())
        kinds = set()
        for code, _ in GOLDEN_DECKS:
            with self.subTest(code=code), tempfile.TemporaryDirectory() as folder:
                kinds.add(s.js("return numbarioTesting.app.startCode(arguments[0]).kind", code))
                s.js("window.printed = 0; window.print = () => { window.printed += 1; };")
                s.click("#FileMenu")
                s.click('#menubar [data-action="Print"]')
                s.wait(lambda: s.js("return window.printed") == 1)
                self.assertFalse(s.js("return document.getElementById('printSheets').checkVisibility()"))
                pdf = pathlib.Path(folder) / "sheet.pdf"
                pdf.write_bytes(base64.b64decode(s.browser.cdp("Page.printToPDF", {"preferCSSPageSize": True})["data"]))
                pages = subprocess.run(["pdftotext", "-raw", str(pdf), "-"], capture_output=True, text=True,
                                       check=True).stdout.split("\f")[:-1]
                fonts = subprocess.run(["pdffonts", str(pdf)], capture_output=True, text=True, check=True).stdout
                lines = s.js("return numbarioTesting.sheetLines()")
                self.assertEqual(len(pages), s.js("return numbarioTesting.sheetPages()"))
                for page in pages:
                    self.assertIn(code, page)
                    self.assertIn(date, squeeze(page))
                # Each part counts its own pages; only the worksheet asks for the name.
                half = len(pages) // 2
                for number, page in enumerate(pages):
                    label = f"{'こたえ' if number >= half else 'もんだい'} {number % half + 1}/{half}"
                    self.assertIn(label, page)
                    self.assertEqual("なまえ" in page, number < half, f"page {number + 1}")
                sheet, key = squeeze("".join(pages[:half])), squeeze("".join(pages[half:]))
                for part, field in ((sheet, "ask"), (key, "key")):
                    at = 0
                    for line in lines:
                        words = squeeze(line[field]).replace("□", "")  # a box prints as a frame
                        found = part.find(words, at)
                        self.assertGreaterEqual(found, 0, f"{line[field]} ({field}) not in order")
                        at = found + len(words)
                for line in lines:
                    if not line["key"].isdigit():
                        self.assertNotIn(squeeze(line["key"]), sheet, "an answer on the worksheet")
                # Chromium writes a synthesized bold as unnamed Type 3 glyphs of the same face.
                faces = {row.split()[0] for row in fonts.splitlines()[2:]} - {"[none]"}
                self.assertTrue(faces and all("+NumbarioGothic" in f for f in faces), fonts)
        self.assertEqual(kinds, set(range(1, 9)), "a deck of each drill")

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in ("chromium", "webkit", "firefox"):
        sys.exit(__doc__)
    ENGINE, PAGE = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
