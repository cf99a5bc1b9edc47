#!/usr/bin/python3
"""The faces Enter and Esc would show are drawn ahead on the card's spare canvases: shown at the key
they are the face drawn at the key, pixel for pixel, for every face of every drill; a changed input
(the size, the pixel ratio, a colour, a new deck, a lesson setting) throws them away; the page draws
them when idle and a key then only shows another of the card's canvases.

usage: ahead_test.py ENGINE PAGE.html [unittest options]
"""
import sys
import unittest

import app_page
from page_session import PageSession

ENGINE, PAGE = None, None

# What both scripts share: the pixels of the card's canvas seen now, the faces drawn ahead as the
# idle time draws them, and drawing ahead switched on or off.
COMMON = """
const pixels = () => { const c = cardCanvas(); return c.getContext('2d').getImageData(0, 0, c.width, c.height).data; };
const same = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);
const drain = () => { for (let n = 0; app.drawAhead(); n++) if (n > 4) throw new Error('drawAhead never settles'); };
const ahead = (on) => M.WebAppTesting.drawAhead(app, on);
const shownAhead = () => M.WebAppTesting.aheadShown(app);
const deal = (kind) => app.ok(kind, [{role: 'Count', value: '2'}, {role: 'Pattern', value: 0},
                                     {role: 'Row', row: 2, value: true}, {role: 'Order', value: 0}]);
"""

# Enter and Esc through each drill's deck of two cards, past おわり and back.
KEYS = ["Enter", "Enter", "Escape", "Enter", "Enter", "Enter", "Enter", "Enter", "Escape", "Escape"]

# Per drill: the deck stepped with every face drawn ahead before each key (whether the key showed a
# face drawn ahead, and the pixels then seen), then the same deck again from its start with drawing
# ahead off, every face drawn at its key over the one before: [drill, key, from a spare, equal].
EVERY_FACE = COMMON + """
const rows = [];
app.resize(400, 300, 1);
for (const kind of [1, 2, 3, 4, 5, 6, 7, 8]) {
  ahead(true);
  deal(kind);
  const seen = [];
  for (const key of args[0]) {
    drain();
    const before = shownAhead();
    app.key(key);
    seen.push([shownAhead() > before, pixels()]);
  }
  ahead(false);
  app.replay();
  args[0].forEach((key, i) => {
    app.key(key);
    rows.push([kind, key, seen[i][0], same(seen[i][1], pixels())]);
  });
}
done(rows);
"""

# An addition deck's card 2 question with both of its next faces drawn ahead; then one input changes
# and a key is pressed: whether the card equals the face then drawn at the key with drawing ahead
# off, the pixel at (1, 1) and the card's size.
STALE = COMMON + """
const changes = {
  'a colour chosen': () => app.setColor('BColor', '#204080'),
  'a text colour chosen': () => app.setColor('KColor', '#ff00ff'),
  'a resize': () => app.resize(437, 321, 1),
  'a pixel-ratio change': () => app.resize(400, 300, 1.5),
  'a new deck': () => { app.ok(4, [{role: 'Count', value: '2'}, {role: 'Pattern', value: 3}]); app.key('Enter'); },
  'a lesson setting': () => { app.lesson([{role: 'Round', row: 1, value: 1}]); app.replay(); app.key('Enter'); },
};
const rows = [];
for (const [name, change] of Object.entries(changes)) {
  ahead(true);
  app.lesson([{role: 'Round', row: 1, value: 0}]);
  app.resize(400, 300, 1);
  app.setColor('BColor', '#000000');
  app.setColor('KColor', '#00ff00');
  app.ok(3, [{role: 'Count', value: '2'}, {role: 'Pattern', value: 0}]);
  app.key('Enter'); app.key('Enter');
  drain();
  if (!M.WebAppTesting.aheadReady(app)) throw new Error('nothing drawn ahead');
  change();
  app.key('Enter');
  const shown = pixels(), c = cardCanvas(), at = 4 * (c.width + 1);
  ahead(false);
  app.paint();
  rows.push([name, same(shown, pixels()), Array.from(shown.slice(at, at + 3)), [c.width, c.height]]);
}
done(rows);
"""

# The page's own card seen now, compared with the face shown drawn again on a canvas of the test's.
DRAWN_AGAIN = """
const app = numbarioTesting.app;
const card = cardCanvas();
const mine = document.getElementById('drawnAgain') || document.body.appendChild(document.createElement('canvas'));
mine.id = 'drawnAgain';
mine.style.display = 'none';
app.drawAfter('drawnAgain', '', card.width, card.height);
const a = card.getContext('2d').getImageData(0, 0, card.width, card.height).data;
const b = mine.getContext('2d').getImageData(0, 0, card.width, card.height).data;
return a.length === b.length && a.every((v, i) => v === b[i]);
"""

# The card's canvases as the page shows them: how many, how many seen, the seen one's backing size
# and CSS box against the card's, and the element with the focus.
CANVASES = """
const card = document.getElementById('card'), all = [...card.getElementsByTagName('canvas')];
const seen = all.filter((c) => getComputedStyle(c).visibility === 'visible');
const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
return {count: all.length, seen: seen.length, same: seen[0] === cardCanvas(),
        boxes: all.every((c) => JSON.stringify(box(c)) === JSON.stringify(box(card))),
        focus: document.activeElement.id};
"""

# A deck dealt on a large card, its spares warmed as they are drawn: at each canvas's warming the canvas
# the card shows is on top at the card's centre; a key pressed as the first warming starts ends it
# (no canvas warm after the key), and the spares are warmed again after it, each twice.
WARMING = """
const [done] = arguments;
const card = document.getElementById('card'), all = [...card.getElementsByTagName('canvas')];
const app = numbarioTesting.app;
const onTop = () => {
  const r = card.getBoundingClientRect();
  return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === cardCanvas();
};
const warm = () => all.filter((c) => c.classList.contains('warm')).length;
const result = {before: 0, after: [0, 0, 0], covered: true, warmAfterKey: -1};
new MutationObserver((records) => {
  for (const r of records) {
    if (!r.target.classList.contains('warm') || (r.oldValue || '').includes('warm')) continue;
    if (result.warmAfterKey < 0) result.before++; else result.after[all.indexOf(r.target)]++;
    result.covered = result.covered && onTop();
  }
  if (result.before && result.warmAfterKey < 0) {
    app.key('Enter');
    result.warmAfterKey = warm();
  }
}).observe(card, {subtree: true, attributes: true, attributeFilter: ['class'], attributeOldValue: true});
app.ok(3, [{role: 'Count', value: '5'}, {role: 'Pattern', value: 0}]);
const end = performance.now() + 8000;
const poll = () => {
  const spares = all.filter((c) => c !== cardCanvas());
  if ((spares.every((c) => result.after[all.indexOf(c)] >= 2) && !warm()) || performance.now() > end) done(result);
  else setTimeout(poll, 20);
};
poll();
"""


class AheadTest(unittest.TestCase):
    def test_every_face_of_every_drill_shown_ahead_is_the_face_drawn_at_its_key(self):
        with app_page.page(ENGINE, PAGE) as browser:
            rows = app_page.run_with_app(browser, EVERY_FACE, KEYS)
        self.assertEqual(len(rows), 8 * len(KEYS))
        for kind, key, _, equal in rows:
            self.assertTrue(equal, f"drill {kind}: the face drawn ahead for {key} is not the one drawn at the key")
        for kind in range(1, 9):
            ahead = sum(1 for k, _, from_spare, _ in rows if k == kind and from_spare)
            self.assertGreaterEqual(ahead, 7, f"drill {kind}: only {ahead} keys showed a face drawn ahead")

    def test_a_changed_input_throws_the_faces_drawn_ahead_away(self):
        with app_page.page(ENGINE, PAGE) as browser:
            rows = {name: rest for name, *rest in app_page.run_with_app(browser, STALE)}
        self.assertEqual(len(rows), 6)
        for name, (equal, _, _) in rows.items():
            self.assertTrue(equal, f"after {name} the key showed a face drawn before it")
        self.assertEqual(rows["a colour chosen"][1], [0x20, 0x40, 0x80], "the new background")
        self.assertEqual(rows["a resize"][2], [437, 321])
        self.assertEqual(rows["a pixel-ratio change"][2], [600, 450])

    def test_the_page_draws_ahead_when_idle_and_a_key_shows_it(self):
        s = PageSession(ENGINE, PAGE)
        self.addCleanup(s.quit)
        s.load()
        s.js("numbarioTesting.app.ok(3, [{role: 'Count', value: '3'}, {role: 'Pattern', value: 0}]);")
        ready = "return numbarioTesting.M.WebAppTesting.aheadReady(numbarioTesting.app);"
        shown = "return numbarioTesting.M.WebAppTesting.aheadShown(numbarioTesting.app);"
        seen = set()
        for step, key in enumerate(["Enter", "Enter", "Escape", "Enter"]):
            s.wait(lambda: s.js(ready), 10, f"step {step}: no faces were drawn ahead")
            before = s.js(shown)
            s.keys(key)
            s.wait(lambda: s.js(shown) > before, 10, f"step {step}: {key} did not show a face drawn ahead")
            self.assertTrue(s.js(DRAWN_AGAIN), f"step {step}: the card after {key} is not the face drawn at the key")
            c = s.js(CANVASES)
            self.assertEqual((c["count"], c["seen"]), (3, 1), f"step {step}: {c}")
            self.assertTrue(c["same"] and c["boxes"], f"step {step}: the canvas seen is not the card's: {c}")
            self.assertEqual(c["focus"], "card", f"step {step}: the focus left the card")
            seen.add(s.js("return [...document.querySelectorAll('#card > canvas')].indexOf(cardCanvas());"))
        self.assertGreater(len(seen), 1, "every key showed the same canvas")

    def test_a_spare_is_warmed_beneath_the_face_shown_and_a_key_ends_its_warming(self):
        s = PageSession(ENGINE, PAGE, width=1400, height=900)
        self.addCleanup(s.quit)
        s.load()
        r = s.js_async(WARMING)
        self.assertGreater(r["before"], 0, f"no spare was warmed: {r}")
        self.assertEqual(r["warmAfterKey"], 0, f"a key left a spare being warmed: {r}")
        self.assertTrue(r["covered"], f"a spare being warmed was over the face shown: {r}")
        self.assertEqual(sorted(r["after"])[1:], [2, 2], f"the spares were not each warmed twice after the key: {r}")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    ENGINE, PAGE = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
