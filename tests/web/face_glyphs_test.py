#!/usr/bin/python3
"""The page's embedded face holds every character the page can write: each caption, item, count label
and menu entry of the windows (read from the page's module), the error messages, every card text, the
page printed with no deck and the printed worksheet of each golden deck.

usage: face_glyphs_test.py FIT_HEIGHTS PAGE.html

FIT_HEIGHTS is the desktop build's tool that prints every card text (with fitted heights), or its
output saved as a .json file.
"""
import base64
import io
import json
import os
import re
import subprocess
import sys

from fontTools.ttLib import TTFont

from page_session import PageSession, golden_decks

# Every text of the windows as the module describes them, the error messages, and the texts of the
# worksheets of the decks whose codes are given.
WINDOW_TEXTS = """
const M = numbarioTesting.M;
const app = new M.WebApp();
const texts = [app.versionText(), app.ok(3, [{role: 'Count', value: 'x'}]).message];
// The last two: chosen cards of an addition deck of 10, none, and card 11.
for (const typed of ['', '!', '1234', arguments[0][0].slice(0, -1) + '0', arguments[0][0].slice(0, -1) + '1',
                     '8S29-04TG-0714-0', '8Z28-0000-0A00-0K', '8Z28-0000-0B18-0E']) {
  texts.push(app.startCode(typed).message);
}
const parser = new DOMParser();
const sheetTexts = () => {
  for (const svg of app.worksheet('2026年12月17日')) {
    for (const t of parser.parseFromString(svg, 'image/svg+xml').querySelectorAll('text')) texts.push(t.textContent);
  }
};
sheetTexts();  // the page printed with no deck
for (const code of arguments[0]) {
  app.startCode(code);
  sheetTexts();
}
for (const form of numbarioTesting.description.forms) {
  texts.push(form.caption);
  for (const c of form.controls) {
    texts.push(c.text, ...c.items);
    if (c.source === 'PatternItems') c.items.forEach((_, i) => texts.push(app.countLabel(form.kind, i)));
  }
}
for (const e of numbarioTesting.description.menu) texts.push(e.caption);
const share = JSON.parse(M.shareScreen());
texts.push(share.caption, share.copied, share.selected, share.qrLabel, ...share.parts.map((p) => p.caption));
app.delete();
texts.push(...[...document.querySelectorAll('#bar, #errorBox')].map((e) => e.textContent));
return texts.filter((t) => t);
"""


def face_characters(page):
    html = open(page, encoding="utf-8").read()
    data = re.search(r'font-family: "NumbarioGothic"[^}]*url\(data:font/woff2;base64,([A-Za-z0-9+/=]+)\)', html)
    if not data:
        sys.exit("no embedded woff2 face named NumbarioGothic in the page")
    return set(TTFont(io.BytesIO(base64.b64decode(data.group(1)))).getBestCmap())


def card_texts(tool_or_json):
    if str(tool_or_json).endswith(".json"):
        with open(tool_or_json, encoding="utf-8") as f:
            return [row[0] for row in json.load(f)["fits"]]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([tool_or_json, "775"], check=True, capture_output=True, env=env).stdout
    return [row[0] for row in json.loads(out)["fits"]]


def window_texts(page):
    s = PageSession("chromium", page)
    s.load()
    return s.js(WINDOW_TEXTS, [code for code, _ in golden_decks()])


def check(fits, page):
    """Exits with every text the page writes in a character its face lacks."""
    have = face_characters(page)
    texts = {"window": window_texts(page), "card": card_texts(fits)}
    missing = []
    for where, found in texts.items():
        for text in found:
            lost = sorted({c for c in text if not c.isspace() and ord(c) not in have})
            if lost:
                missing.append(f"{where} text {text!r}: no glyph for {''.join(lost)}")
    if missing:
        sys.exit("the page's face lacks characters it writes:\n  " + "\n  ".join(missing))
    print(f"face holds all {len(texts['window'])} window and {len(texts['card'])} card texts")


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    check(*argv)


if __name__ == "__main__":
    main(sys.argv[1:])
