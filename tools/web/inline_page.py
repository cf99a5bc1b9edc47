#!/usr/bin/python3
"""Makes the one-file page: index.html with its style, the module, the script and the face inside.

usage: inline_page.py --page DIR --module numbario.js --face face.woff2 [--picture version.png]
                      [--notice notice.txt] [--qr qrcode.js --qr-licence LICENCE] --out numbario.html

The markers <!-- @style -->, <!-- @module --> and <!-- @app --> in DIR/index.html become a <style>
with DIR/style.css and the face as an @font-face "NumbarioGothic", and <script>s with the module
and the page's script: the files DIR/js/order.txt lists, joined in that order; <!-- @version-picture --> becomes the version box's picture as an <img>, and
<!-- @font-notice --> the face's licence notice as text. --qr puts the QR code library (the npm
package's own file) at the head of the page's script, after its licence as a comment. Each id that DIR/js/frame.js lists must be
the id of one element of index.html.
"""
import argparse
import base64
import html
import os
import re
import sys


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def script_body(text):
    # A script element ends at the first "</script"; keep any inside the code from ending it early.
    return re.sub(r"</(script)", r"<\\/\1", text, flags=re.IGNORECASE)


def font_face(src):
    """The face's @font-face rule, its WOFF2 source at the given URL."""
    return ('@font-face { font-family: "NumbarioGothic"; font-style: normal; font-weight: normal;'
            f' font-display: block; src: url({src}) format("woff2"); }}\n')


def face_rule(path):
    with open(path, "rb") as f:
        data = base64.b64encode(f.read()).decode("ascii")
    return font_face(f"data:font/woff2;base64,{data}")


def page_script(folder):
    """The page's script files in the order that order.txt gives, one script, strict throughout."""
    names = [n.strip() for n in read(os.path.join(folder, "order.txt")).splitlines() if n.strip()]
    for name in names:
        if os.path.basename(name) != name or not name.endswith(".js"):
            sys.exit(f"inline_page: {name!r} in order.txt is not a script of that folder")
    unlisted = sorted(set(n for n in os.listdir(folder) if n.endswith(".js")) - set(names))
    if unlisted:
        sys.exit(f"inline_page: {', '.join(unlisted)} in {folder} not listed in order.txt")
    return "'use strict';\n" + "".join(f"\n// ---- {name}\n" + read(os.path.join(folder, name)) for name in names)


# The script of the page's frame, first in order.txt: the ids of index.html's elements that the scripts
# and the module find, as `PAGE_IDS = Object.freeze({ key: 'id', ... })`.
FRAME = "frame.js"
PAGE_IDS = re.compile(r"PAGE_IDS = Object\.freeze\(\{(.*?)\}\);", re.DOTALL)


def frame_script(page_dir):
    return read(os.path.join(page_dir, "js", FRAME))


def check_page_ids(page, frame):
    """Every id the frame lists is the id of one element of the page."""
    listed = PAGE_IDS.search(frame)
    if not listed:
        sys.exit(f"inline_page: {FRAME} lists no PAGE_IDS")
    for key, name in re.findall(r"(\w+): '([^']+)'", listed.group(1)):
        if len(re.findall(rf'\sid="{re.escape(name)}"', page)) != 1:
            sys.exit(f"inline_page: PAGE_IDS.{key} in {FRAME} names #{name}, which index.html does not hold once")


def page_texts(page_dir):
    """The page's index.html, style and script."""
    page = read(os.path.join(page_dir, "index.html"))
    check_page_ids(page, frame_script(page_dir))
    style_path = os.path.join(page_dir, "style.css")
    style = read(style_path) if os.path.exists(style_path) else ""
    return page, style, page_script(os.path.join(page_dir, "js"))


def with_qr_library(app, library, licence):
    """The page's script with the QR code library first after its 'use strict' line, its licence before it."""
    head, strict, body = app.partition("'use strict';\n")
    if not strict or head:
        sys.exit("inline_page: the page's script must open with 'use strict'")
    notice = "\n".join(("// " + line).rstrip() for line in read(licence).strip().splitlines())
    return strict + "\n// ---- qrcode-generator\n" + notice + "\n" + read(library) + "\n" + body


def picture_img(src):
    return f'<img data-part="picture" alt="ナンバリオ" width="370" height="200" src="{src}">'


def fill(page, parts, optional=()):
    """Puts each part in place of its <!-- @name --> marker; each one not optional must be there once."""
    for name in parts:
        count = page.count(f"<!-- @{name} -->")
        if count > 1 or (count == 0 and name not in optional):
            sys.exit(f"<!-- @{name} --> must appear exactly once in index.html")
    return re.sub(r"<!-- @([a-z-]+) -->", lambda m: parts.get(m.group(1), m.group(0)), page)


def woff2_file(path):
    if not path.endswith(".woff2"):
        raise argparse.ArgumentTypeError(f"{path}: the page's face is a .woff2 file")
    return path


def parse_arguments(*required):
    """The command line of the page tools (this one and make_site.py): the page's parts, the output,
    and the further options named in `required`, each a path that must be given."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True)
    ap.add_argument("--module", required=True)
    ap.add_argument("--face", required=True, type=woff2_file)
    ap.add_argument("--picture")
    ap.add_argument("--notice")
    ap.add_argument("--qr")
    ap.add_argument("--qr-licence")
    for name in required:
        ap.add_argument(f"--{name}", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    if bool(args.qr) != bool(args.qr_licence):
        ap.error("--qr and --qr-licence go together: the library ships with its licence")
    return args


def main():
    args = parse_arguments()

    page, style, app = page_texts(args.page)
    if args.qr:
        app = with_qr_library(app, args.qr, args.qr_licence)
    parts = {
        "style": "<style>\n" + face_rule(args.face) + style + "</style>",
        "module": "<script>\n" + script_body(read(args.module)) + "</script>",
        "app": "<script>\n" + script_body(app) + "</script>",
    }
    optional = set()
    if args.picture:
        with open(args.picture, "rb") as f:
            png = base64.b64encode(f.read()).decode("ascii")
        parts["version-picture"] = picture_img(f"data:image/png;base64,{png}")
        optional.add("version-picture")
    if args.notice:
        parts["font-notice"] = html.escape(read(args.notice).strip())
        optional.add("font-notice")
    page = fill(page, parts, optional)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
