#!/usr/bin/python3
"""Prints the page as a user meets it: its frame, the menu bar with each menu open, and every window
opened from its menu entry; each element on a line with its tag, id, class, role, aria-* attributes,
its own text, its state and its box. Two builds that should look and behave alike give the same text.

usage: page_dump.py PAGE.html [ENGINE]    (default chromium; build the page with scripts/web)
"""
import sys

import engines
from page_session import PageSession

# The subtree of the element the selector finds, a line per element, indented by depth.
DUMP = """
const root = document.querySelector(arguments[0]);
const lines = [];
const round = (n) => Math.round(n * 100) / 100;
(function walk(el, depth) {
  const parts = [el.tagName.toLowerCase()];
  for (const name of ['id', 'class', 'role', 'type', 'name', 'title', 'tabindex', 'hidden']) {
    if (el.hasAttribute(name)) parts.push(`${name}=${JSON.stringify(el.getAttribute(name))}`);
  }
  for (const a of [...el.attributes].filter((a) => a.name.startsWith('aria-')).sort((x, y) => (x.name < y.name ? -1 : 1))) {
    parts.push(`${a.name}=${JSON.stringify(a.value)}`);
  }
  if ('value' in el && el.tagName !== 'BUTTON') parts.push(`value=${JSON.stringify(String(el.value))}`);
  if (el.checked) parts.push('checked');
  if (el.disabled) parts.push('disabled');
  if (el.open) parts.push('open');
  const code = el.tagName === 'SCRIPT' || el.tagName === 'STYLE';  // the build's code, not the page
  const text = code ? '' : [...el.childNodes].filter((n) => n.nodeType === 3).map((n) => n.textContent).join('').trim();
  if (text) parts.push(`text=${JSON.stringify(text)}`);
  const r = el.getBoundingClientRect();
  parts.push(`at ${round(r.left)},${round(r.top)} ${round(r.width)}x${round(r.height)}`);
  lines.push('  '.repeat(depth) + parts.join(' '));
  for (const child of el.children) walk(child, depth + 1);
})(root, 0);
return lines.join('\\n');
"""


def dump(engine, page):
    s = PageSession(engine, page)
    out = []
    s.load()
    out += ["== the page", s.js(DUMP, "body")]
    tops = s.js("return [...document.querySelectorAll('#menubar .top')].map((t) => t.id)")
    for top in tops:
        s.click(f"#{top}")
        s.wait(lambda: s.js("return document.getElementById(arguments[0]).getAttribute('aria-expanded') === 'true'", top),
               message=f"{top} did not open")
        out += [f"== {top} open", s.js(DUMP, "#menubar")]
        s.keys("Escape")
        s.wait(lambda: s.js("return document.getElementById(arguments[0]).getAttribute('aria-expanded') !== 'true'", top),
               message=f"{top} did not close")
    for form in s.js("return numbarioTesting.description.forms.map((f) => f.name)"):
        if s.js("return !!document.querySelector(`#menubar [data-dialog='${arguments[0]}']`)", form):
            s.open_from_menu(form)
        else:
            s.js("numbarioTesting.dialogs.open(arguments[0])", form)
        out += [f"== {form}", s.js(DUMP, f"#{form}")]
        s.keys("Escape")
        s.wait(lambda: not s.is_open(form), message=f"{form} did not close on Esc")
    out += ["== the page after every window", s.js(DUMP, "body")]
    return "\n".join(out) + "\n"


def main(argv):
    if not 1 <= len(argv) <= 2 or (len(argv) == 2 and argv[1] not in engines.ENGINES):
        sys.exit(__doc__)
    sys.stdout.write(dump(argv[1] if len(argv) == 2 else "chromium", argv[0]))


if __name__ == "__main__":
    main(sys.argv[1:])
