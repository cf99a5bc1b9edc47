#!/usr/bin/python3
"""The page's card canvas draws a clock as the desktop does, its kept dial changes nothing, every
card's text is whole on every surface, and a face drawn ahead on another canvas is the face the card
then shows.

usage: card_canvas_test.py ENGINE PAGE.html [unittest options]
"""
import sys
import unittest

import app_page

ENGINE, PAGE = None, None

# Draws clock cards on an 800 x 600 card and reads pixels: the board's centre region halfway to
# the rim at 4 o'clock's side (away from every hand of a whole hour), whether any numeral-green
# pixels are there, and whether a redraw from the kept dial gives the same picture; and counts the
# pictures the card makes (a canvas each) and keeps at each step.
CLOCK = """
const c = cardCanvas();
const ctx = c.getContext('2d');
const snap = () => ctx.getImageData(0, 0, 800, 600).data;
const at = (d, x, y) => Array.from(d.slice((y * 800 + x) * 4, (y * 800 + x) * 4 + 3));
const greens = (d) => { let n = 0; for (let i = 0; i < d.length; i += 4) if (d[i] < 40 && d[i + 1] > 100 && d[i + 2] < 40) n++; return n; };
let made = 0;
const create = document.createElement;
document.createElement = function (tag, ...rest) {
  if (String(tag).toLowerCase() === 'canvas') made++;
  return create.call(this, tag, ...rest);
};
const kept = () => (M.nbCard && M.nbCard.layers ? M.nbCard.layers.size : 0);
const pictures = [];
const step = () => { pictures.push([made, kept()]); made = 0; };
try {
app.resize(800, 600, 1);
app.ok(6, [{role: 'Count', value: '12'}, {role: 'Pattern', value: 0}]);
step();
const first = snap();
app.key('Enter'); app.key('Escape');
step();
const again = snap();
let same = first.length === again.length;
for (let i = 0; same && i < first.length; i++) same = first[i] === again[i];
app.setColor('ClkBoardColor', '#0000ff');
app.key('Enter'); app.key('Escape');
step();
const blue = snap();
done({board: at(first, 530, 360), corner: at(first, 5, 5), greens: greens(first), same: same,
      blueBoard: at(blue, 530, 360), blueGreens: greens(blue), pictures});
} finally {
  document.createElement = create;
}
"""

# Draws the clock's dial in three board colours and counts the pictures the card keeps after each.
KEPT_DIALS = """
const kept = [];
app.resize(800, 600, 1);
app.ok(6, [{role: 'Count', value: '12'}, {role: 'Pattern', value: 0}]);
for (const board of ['#0000ff', '#ff0000', '#00ffff']) {
  app.setColor('ClkBoardColor', board);
  app.key('Enter'); app.key('Escape');
  kept.push(M.nbCard.layers.size);
}
done(kept);
"""

# For an addition and a clock deck of two cards on a 400 x 300 card: before each key, the face it
# would show is drawn on a spare canvas; then the key is pressed. Per key: whether the card stayed as
# it was while the spare was drawn, whether the card then shows the spare's face, and whether the two
# faces differ at all.
AHEAD = """
const spare = document.createElement('canvas');
spare.id = 'spareFace';
document.body.append(spare);
const card = cardCanvas();
const pixels = (c) => c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
const same = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);
const rows = [];
app.resize(400, 300, 1);
for (const [kind, pattern] of [[3, 0], [6, 2]]) {
  app.ok(kind, [{role: 'Count', value: '2'}, {role: 'Pattern', value: pattern}]);
  for (const key of ['Enter', 'Enter', 'Escape', 'Escape', 'Enter', 'Enter', 'Enter', 'Enter', 'Enter', 'a']) {
    const now = pixels(card);
    app.drawAfter('spareFace', key, 400, 300);
    const ahead = pixels(spare);
    const untouched = same(pixels(card), now);
    app.key(key);
    rows.push([kind, key, untouched, same(pixels(card), ahead), !same(ahead, now)]);
  }
}
spare.remove();
done(rows);
"""

# Surfaces in device pixels, and of each face the texts the width rule would put farthest past the
# surface's edges (the widest, the tallest for their width).
SURFACES = [("design size", 775, 484), ("laptop browser window", 1280, 657), ("small laptop browser", 1366, 625),
            ("full HD full screen", 1920, 1080), ("21:9 screen", 2560, 1080), ("portrait iPad", 768, 1024),
            ("smallest surface", 100, 60), ("8K screen", 7680, 4320)]
WIDEST = {"numbers": ["  8  ", "  10  "], "what": ["4と1で", "  8  "], "add": ["1+2", "2+8", "40+4", "40+10"],
          "sub": ["8-0", "40-10"], "three": ["4+1+4", "4+6+10"], "clock": [" 3じ ", "4じ10ぷん"],
          "times": ["0×10", "10×10"], "divide": ["40÷10", "100÷10"], "end": ["おわり"]}

# Writes each text as a card face does on a card of each surface's size, white on black, and reads
# the card's pixels: any lit pixel in the margin bands (1 % of the width at the sides, of the height
# at the top and the bottom, where ink cut by an edge would show too), and whether the middle row
# and column have any.
WHOLE = """
const [surfaces, texts] = args;
const c = cardCanvas();
const ctx = c.getContext('2d', {willReadFrequently: true});
const lit = (x, y, w, h) => {
  if (w <= 0 || h <= 0) return 0;
  const d = ctx.getImageData(x, y, w, h).data;
  let n = 0;
  for (let i = 0; i < d.length; i += 4) if (d[i] > 0 || d[i + 1] > 0 || d[i + 2] > 0) n++;
  return n;
};
const out = [];
for (const [name, w, h] of surfaces) {
  // Columns x with 100 x < w (left) or 100 (x + 1) > 99 w (right) lie in the margin; rows likewise.
  const left = Math.ceil(w / 100), right = w - Math.floor((99 * w) / 100);
  const top = Math.ceil(h / 100), bottom = h - Math.floor((99 * h) / 100);
  for (const text of texts) {
    const height = M.WebAppTesting.showFitText(text, w, h);
    const margin = lit(0, 0, left, h) + lit(w - right, 0, right, h) + lit(0, 0, w, top) + lit(0, h - bottom, w, bottom);
    const middle = lit(0, Math.floor(h / 2) - 2, w, 4) + lit(Math.floor(w / 2) - 2, 0, 4, h);
    out.push([name, w, h, text, height, margin, middle]);
  }
}
done(out);
"""


class CardCanvasTest(unittest.TestCase):
    def test_clock_dial_is_drawn_once_and_put_back_the_same(self):
        with app_page.page(ENGINE, PAGE) as browser:
            r = app_page.run_with_app(browser, CLOCK)
        self.assertEqual(r["board"], [255, 255, 255], "the board is white inside the dial")
        self.assertEqual(r["corner"], [0, 0, 0], "the screen is black outside it")
        self.assertGreater(r["greens"], 2000, "the twelve numerals are green and of their size")
        # [pictures made, pictures kept] after the first drawing, two redraws, and a new board colour.
        (made, kept), (made_again, kept_again), (made_blue, _) = r["pictures"]
        self.assertEqual((made, made_again, made_blue), (1, 0, 1), f"dial pictures made: {r['pictures']}")
        self.assertEqual((kept, kept_again), (1, 1), f"dial pictures kept: {r['pictures']}")
        self.assertTrue(r["same"], "the dial put back from its picture looks as when drawn")
        self.assertEqual(r["blueBoard"], [0, 0, 255], "a new board colour draws a new dial")
        self.assertGreater(r["blueGreens"], 2000)

    def test_every_face_text_is_whole_on_every_surface(self):
        texts = [t for face in WIDEST.values() for t in face]
        with app_page.page(ENGINE, PAGE) as browser:
            rows = app_page.run_with_app(browser, WHOLE, SURFACES, texts)
        self.assertEqual(len(rows), len(SURFACES) * len(texts))
        cut = [f"{name} {w}x{h} '{text}' at height {height}: {margin} pixels in the margin"
               for name, w, h, text, height, margin, _ in rows if margin]
        if cut:
            self.fail(f"ink past the margin, {len(cut)} cards:\n" + "\n".join(cut))
        blank = [f"{name} {w}x{h} '{text}'" for name, w, h, text, _, _, middle in rows if not middle]
        if blank:
            self.fail("no text drawn across the middle:\n" + "\n".join(blank))

    def test_the_oldest_dial_picture_is_given_up_beyond_two(self):
        with app_page.page(ENGINE, PAGE) as browser:
            kept = app_page.run_with_app(browser, KEPT_DIALS)
        self.assertEqual(kept, [2, 2, 2], "pictures kept after each of three new board colours")

    def test_a_face_drawn_ahead_on_another_canvas_is_the_face_the_key_then_shows(self):
        with app_page.page(ENGINE, PAGE) as browser:
            rows = app_page.run_with_app(browser, AHEAD)
        self.assertEqual(len(rows), 20)
        for kind, key, untouched, shown, changes in rows:
            self.assertTrue(untouched, f"drawing ahead changed the card ({kind}, {key})")
            self.assertTrue(shown, f"the card after {key} is not the face drawn ahead ({kind})")
        # The keys from card 1's question: every one changes the face but Enter on おわり and the letter.
        self.assertEqual([r[4] for r in rows[:10]], [True] * 8 + [False, False])


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    ENGINE, PAGE = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
