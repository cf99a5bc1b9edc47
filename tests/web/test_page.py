#!/usr/bin/python3
"""The browser page driven from a file:// URL, as a teacher would use it, in one engine.

usage: test_page.py ENGINE PAGE.html [unittest options]    (ENGINE: chromium, webkit or firefox)
"""
import sys
import unittest

from page_session import DRILLS, PageSession

ENGINE, PAGE = None, None
YELLOW, LIME, BLACK = "#ffff00", "#00ff00", "#000000"  # question, answer and screen colours at start

# Controls of an open dialog whose caption is not whole inside them, as [control, caption, why]: text
# touching a button's frame or a group's frame (a pixel clear of it inside), past a box that clips it,
# or past the dialog; and a dialog that scrolls its content or shows a scroll bar.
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
const name = (el) => el.dataset.name || el.textContent.trim();
// Across, the text's advance box; up and down, its font box, which may pass a tight line by a pixel or two.
const outside = (t, b, clear) => t.left < b.left + clear - 0.01 || t.right > b.right - clear + 0.01
  || t.top < b.top - 2 || t.bottom > b.bottom + 2;
const client = d.querySelector('.client') || d;
for (const el of d.querySelectorAll('button, legend, label, .note, .big, .title, .bevel')) {
  const t = textRect(el);
  if (!t) continue;
  const group = el.closest('fieldset.group');
  const [within, clear, why] = el.matches('button') ? [inner(el), 1, 'touches its frame']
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

    def run_addition(self, count):
        s = self.s
        s.open_from_menu("frmP2Option")
        s.type_into('#frmP2Option [data-name="edtQuestNum"]', count)
        s.click('#frmP2Option [data-name="BitBtn1"]')
        return s.wait_state(CardKind=3, QuestIndex=1, AnswerShown=0)

    def test_every_drill_runs_from_its_menu_entry_and_dialog(self):
        s = self.s
        patterns = {1: 3, 2: 12, 3: 15, 4: 16, 5: 11, 6: 5, 7: 0, 8: 0}
        self.assertEqual(s.state()["CardKind"], 0)
        self.assertEqual(s.js("return document.title"), "ナンバリオ Ver.1.4")
        self.assertEqual(s.colour_counts(BLACK), [0], "no card before a drill runs")
        for dialog, kind, caption in DRILLS:
            with self.subTest(dialog=dialog):
                s.open_from_menu(dialog)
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

    def test_a_count_that_is_not_a_number_shows_its_text_and_changes_nothing(self):
        s = self.s
        self.run_addition("5")
        s.keys("Enter", "Enter")
        before = s.wait_state(QuestIndex=2, AnswerShown=0)
        for typed, shown in [("<i>", "<i>"), ("abcd", "abc"), ("", "")]:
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
        for dialog, kind, _ in DRILLS:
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

    def test_colour_chosen_changes_swatches_and_card(self):
        s = self.s
        self.run_addition("3")
        s.open_from_menu("frmP2Option")
        s.choose_colour("frmP2Option", "btnMColor", "#ff00ff")
        self.assertEqual(s.css('#frmP2Option [data-name="clMojiShape"]', "background-color"), "rgb(255, 0, 255)")
        self.assertEqual(s.js("return numbarioApp.color('MColor')"), "#ff00ff")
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
        def backing():  # the canvas's backing size, its CSS size and the ratio
            return s.js("const c = document.getElementById('card'); const r = c.getBoundingClientRect();"
                        "return [c.width, c.height, r.width, r.height, devicePixelRatio];")
        def follows(ratio):
            w, h, cw, ch, dpr = backing()
            return dpr == ratio and abs(w - cw * ratio) <= 1 and abs(h - ch * ratio) <= 1
        start_ratio = backing()[4]
        scale = s.state()["ScaleRate"]
        s.set_viewport(700, 500)
        s.wait(lambda: backing()[2] < 1000 and follows(start_ratio), message="the card did not follow the smaller viewport")
        self.assertLess(s.state()["ScaleRate"], scale)
        self.assertGreater(s.colour_counts(YELLOW)[0], 0)
        # The ratio alone, at the same CSS size: as a window dragged onto a projector.
        css = backing()[2:4]
        try:
            for ratio in (2, 1.5):
                with self.subTest(ratio=ratio):
                    if not s.set_pixel_ratio(ratio):  # the engine started anew at that ratio
                        self.run_addition("3")
                    s.wait(lambda: backing()[4] == ratio, message=f"the page never saw the pixel ratio {ratio}")
                    s.wait(lambda: follows(ratio), message=f"the card's backing size did not follow the ratio {ratio}")
                    w, h, cw, ch, _ = backing()
                    self.assertEqual([cw, ch], css, "the CSS size changed with the ratio")
                    self.assertAlmostEqual(s.state()["ScaleRate"], min(w / 775, h / 484), places=5)
                    self.assertGreater(s.colour_counts(YELLOW)[0], 0, f"no question drawn at the ratio {ratio}")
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

    def test_menus_by_mouse(self):
        s = self.s
        if s.engine == "webkit":
            self.skipTest("in a whole run, WebKitGTK's driver stops delivering presses on the menu bar after the "
                          "first (the cause is not found); this runs in Chromium and Firefox, and every test here "
                          "opens its dialogs through the menus by mouse in WebKit too")
        shown = lambda: s.js("return [...document.querySelectorAll('#menubar .popup:not([hidden])')]"
                             ".map((p) => p.getAttribute('aria-label'));")
        s.js("window.pressed = []; document.addEventListener('pointerdown', (e) => pressed.push("
             "[e.target.id || e.target.tagName, e.clientX, e.clientY, e.button, e.pointerType]), true);")
        def menus(*expected):
            s.wait(lambda: shown() == list(expected),
                   message=f"the menus shown are {shown()}, not {list(expected)}; presses {s.js('return pressed')}")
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

    def test_menus_by_keyboard(self):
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
        s.keys("Enter")
        s.wait(lambda: not s.is_open("OkDlg"))

    def test_dialog_tab_order_focus_and_kept_choices(self):
        s = self.s
        colours = ["btnMColor", "btnBColor", "btnKColor"]
        # The first focus, and the stops Tab visits in order, round to the first; a radio group is one stop.
        tab_orders = {
            "frmNumOption": ("BitBtn1", ["btnMColor", "btnBColor", "Button1", "BitBtn1", "BitBtn2", "rgQuestOp",
                                         "rgRandom"]),
            "frmWhatOption": ("BitBtn1", colours + ["BitBtn1", "BitBtn2", "rgQuestOp", "rgRandom"]),
            "frmP2Option": ("edtQuestNum", ["edtQuestNum"] + colours + ["BitBtn1", "BitBtn2", "rgQuestOp"]),
            "frmM2Option": ("edtQuestNum", ["edtQuestNum"] + colours + ["BitBtn1", "BitBtn2", "rgQuestOp"]),
            "frm3Option": ("rgQuestOp", ["rgQuestOp", "edtQuestNum", "BitBtn1", "BitBtn2"] + colours),
            "frmClockOption": ("edtQuestNum", ["edtQuestNum", "btnLHColor", "btnSHColor", "btnMojiColor", "btnClkColor",
                                               "btnSColor", "Button1", "Button2", "rgQuestOp", "BitBtn1", "BitBtn2"]),
            "frm99Option": ("BitBtn1", colours + ["rgRandom", "BitBtn1", "BitBtn2"]
                            + [f"cb{r}" for r in (1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10)] + ["cbJ10", "cbJ0"]),
            "frmW99Option": ("BitBtn1", colours + ["rgRandom", "BitBtn1", "BitBtn2"] + [f"cb{r}" for r in range(1, 11)]
                             + ["cbJ10", "cbJ0"]),
        }
        focused = lambda: s.js("""
const e = document.activeElement;
if (e.dataset.row !== undefined) return 'cb' + e.dataset.row;
if (e.type === 'radio') return e.closest('[data-name]').dataset.name;
return e.dataset.name;""")
        for dialog, (first, order) in tab_orders.items():
            with self.subTest(dialog=dialog):
                s.open_from_menu(dialog)
                # Tab goes round the dialog's own stops and wraps, never out to the page; Shift+Tab goes back.
                at = order.index(first)
                seen = [focused()]
                for _ in order:
                    s.keys("Tab")
                    seen.append(focused())
                self.assertEqual(seen, order[at:] + order[:at + 1])
                s.keys("Shift+Tab")
                self.assertEqual(focused(), order[at - 1], "Shift+Tab did not go back round")
                s.keys("Escape")
                s.wait(lambda: not s.is_open(dialog))
        # Choices and the focus stay as left; the clock's count label follows its pattern.
        s.open_from_menu("frmClockOption")
        s.click('#frmClockOption [data-name=rgQuestOp] input[value="3"]')
        label = s.text('#frmClockOption [data-name="lbQuestNum"]')
        self.assertNotEqual(label, "（12問中）")
        self.assertEqual(label, s.js("return numbarioApp.countLabel(6, 3)"))
        s.keys("Escape")
        s.open_from_menu("frmClockOption")
        self.assertTrue(s.js("return document.querySelector('#frmClockOption [data-name=rgQuestOp] input[value=\"3\"]')"
                             ".checked && document.activeElement.value === '3'"))
        s.keys("Enter")  # Enter on a pattern is OK
        s.wait(lambda: not s.is_open("frmClockOption"), message="Enter did not close the clock dialog")
        self.assertEqual(s.wait_state(CardKind=6, QuestIndex=1)["AnswerShown"], 0)

    def test_every_caption_lies_whole_inside_its_control_and_no_dialog_scrolls(self):
        s = self.s
        found = {}
        for dialog in [d for d, _, _ in DRILLS] + ["OkDlg"]:
            if dialog == "OkDlg":
                s.keys("Alt+h", "Enter")
                s.wait(lambda: s.is_open("OkDlg"), message="the version box did not open")
            else:
                s.open_from_menu(dialog)
            found[dialog] = s.js(CAPTIONS_OUTSIDE, dialog)
            s.keys("Escape")
            s.wait(lambda: not s.is_open(dialog), message=f"Esc did not close {dialog}")
        self.maxDiff = None
        self.assertEqual({d: bad for d, bad in found.items() if bad}, {})

    def test_every_dialog_shows_the_controls_its_description_gives(self):
        """Each control at its box, each caption whole inside its control, Tab in the described order."""
        s = self.s
        if s.engine != "chromium":
            raise unittest.SkipTest("caption widths are held to the description in Chromium")
        forms = s.js("return numbarioPage.description.forms")
        self.assertEqual(len(forms), 9)
        for form in forms:
            with self.subTest(form=form["name"]):
                name = form["name"]
                if form["kind"] > 0:
                    s.open_from_menu(name)
                else:
                    s.click("#Help1")
                    s.click(f'[data-dialog="{name}"]')
                    s.wait(lambda: s.is_open(name), message=f"{name} did not open from its menu entry")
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
                s.keys("Escape")
                s.wait(lambda: not s.is_open(name), message=f"Esc did not close {name}")

    def test_nothing_is_requested_or_stored(self):
        s = self.s
        s.load()
        loaded = s.requests()  # None where the engine cannot tell
        if loaded is not None:
            self.assertEqual({u for u in loaded if not u.startswith("data:")} - {s.url}, set())
        # Whatever the engine: the page's own record of what it fetched, and what its policy blocked.
        s.js("window.blocked = []; document.addEventListener('securitypolicyviolation', (e) => blocked.push(e.blockedURI));")
        fetched = lambda: s.js("return performance.getEntriesByType('resource').map((e) => e.name)"
                               ".filter((u) => !u.startsWith('data:'))")
        self.assertEqual(fetched(), [])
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
        # Pictures written into the page itself (data: URLs) are all it reads.
        self.assertEqual(fetched(), [])
        self.assertEqual(s.js("return blocked"), [])
        later = s.requests()
        if later is not None:
            self.assertEqual([u for u in later if not u.startswith("data:")], [])
        stored = s.js_async("""
const done = arguments[arguments.length - 1];
const databases = indexedDB.databases ? indexedDB.databases() : Promise.resolve([]);
databases.then((dbs) => done([document.cookie, localStorage.length, sessionStorage.length, dbs.length]),
               (e) => done(String(e)));""")
        self.assertEqual(stored, ["", 0, 0, 0])

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in ("chromium", "webkit", "firefox"):
        sys.exit(__doc__)
    ENGINE, PAGE = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
