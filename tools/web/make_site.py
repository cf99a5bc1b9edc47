#!/usr/bin/python3
"""Makes the hosted site: a folder for any static web server, installable as an app and working offline.

usage: make_site.py --page DIR --module numbario.js --face face.woff2 [--picture version.png]
                    [--notice notice.txt] --icon icon.svg --out DIR

The module's .wasm sits beside its .js. The page's index.html is filled as for the one-file page,
but with every part a file of its own, named in the site's head (src/web/site/head.html, which also
replaces the page's content policy), and its service worker sealed with the hash of all the other files.
"""
import argparse
import hashlib
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import inline_page  # noqa: E402

SITE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "web", "site")
WORKER = "service-worker.js"
POLICY = re.compile(r'<meta http-equiv="Content-Security-Policy"[^>]*>\n?')
SVG = "http://www.w3.org/2000/svg"
# (file, size in pixels, size of the picture inside it or None for the whole icon edge to edge)
ICONS = [
    ("icon-192.png", 192, None),
    ("icon-512.png", 512, None),
    # Maskable: the picture inside the central circle of 80 % that every mask keeps.
    ("icon-maskable-512.png", 512, 336),
    # iOS rounds the corners itself and shows transparency as black.
    ("apple-touch-icon.png", 180, 150),
]


def version_of(folder, names):
    """The hash of the files: each file's name and size on a line each, then its bytes."""
    h = hashlib.sha256()
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        h.update(f"{name}\n{len(data)}\n".encode("utf-8"))
        h.update(data)
    return h.hexdigest()[:20]


def seal(folder):
    """Writes the service worker for the files now in the folder; returns their version."""
    names = sorted(n for n in os.listdir(folder) if n != WORKER and os.path.isfile(os.path.join(folder, n)))
    version = version_of(folder, names)
    head, strict, body = inline_page.read(os.path.join(SITE, WORKER)).partition("'use strict';\n")
    if not strict:
        sys.exit(f"make_site: {WORKER} must be strict")
    with open(os.path.join(folder, WORKER), "w", encoding="utf-8") as f:
        f.write(f"{head}{strict}const VERSION = {json.dumps(version)};\nconst FILES = {json.dumps(names)};\n{body}")
    return version


def padded_svg(svg_path, size, inner, background):
    """The icon centred on the background colour, inner pixels wide in a square of size."""
    ET.register_namespace("", SVG)
    icon = ET.parse(svg_path).getroot()
    at = (size - inner) / 2
    icon.attrib.update({"x": str(at), "y": str(at), "width": str(inner), "height": str(inner)})
    outer = ET.Element(f"{{{SVG}}}svg", {"width": str(size), "height": str(size)})
    ET.SubElement(outer, f"{{{SVG}}}rect", {"width": str(size), "height": str(size), "fill": background})
    outer.append(icon)
    return ET.tostring(outer, encoding="unicode")


def make_icons(svg_path, background, out):
    with tempfile.TemporaryDirectory(prefix="numbario-icons-") as tmp:
        for name, size, inner in ICONS:
            source = svg_path
            if inner:
                source = os.path.join(tmp, name + ".svg")
                with open(source, "w", encoding="utf-8") as f:
                    f.write(padded_svg(svg_path, size, inner, background))
            subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), "--format", "png",
                            "--output", os.path.join(out, name), source], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True)
    ap.add_argument("--module", required=True)
    ap.add_argument("--face", required=True)
    ap.add_argument("--picture")
    ap.add_argument("--notice")
    ap.add_argument("--icon", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    out = args.out
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    wasm = os.path.splitext(args.module)[0] + ".wasm"
    shutil.copyfile(args.module, os.path.join(out, "numbario.js"))
    shutil.copyfile(wasm, os.path.join(out, "numbario.wasm"))
    face = "NumbarioGothic.woff2" if inline_page.face_kind(args.face) == "woff2" else "NumbarioGothic.ttf"
    shutil.copyfile(args.face, os.path.join(out, face))
    for name in ("offline.js", "manifest.webmanifest"):
        shutil.copyfile(os.path.join(SITE, name), os.path.join(out, name))
    manifest = json.loads(inline_page.read(os.path.join(out, "manifest.webmanifest")))
    make_icons(args.icon, manifest["background_color"], out)

    page, style, app = inline_page.page_texts(args.page)
    page, policies = POLICY.subn("", page)
    if policies != 1:
        sys.exit("make_site: index.html must hold exactly one content security policy")
    with open(os.path.join(out, "style.css"), "w", encoding="utf-8") as f:
        f.write(inline_page.font_face(face, inline_page.face_kind(face)) + style)
    with open(os.path.join(out, "app.js"), "w", encoding="utf-8") as f:
        f.write(app)
    head = inline_page.read(os.path.join(SITE, "head.html")).rstrip("\n")
    if face != "NumbarioGothic.woff2":
        head = head.replace('href="NumbarioGothic.woff2" as="font" type="font/woff2"', f'href="{face}" as="font"')
    # The scripts are in the head, deferred, so that every file is asked for as the page starts.
    parts = {"style": head, "module": "", "app": ""}
    if args.picture:
        shutil.copyfile(args.picture, os.path.join(out, "version.png"))
        parts["version-picture"] = inline_page.picture_img("version.png")
    if args.notice:
        parts["font-notice"] = html.escape(inline_page.read(args.notice).strip())
    page = inline_page.fill(page, parts, {"version-picture", "font-notice"})
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    seal(out)


if __name__ == "__main__":
    main()
