#!/usr/bin/python3
"""Makes the hosted site: a folder for any static web server, installable as an app and working offline.

usage: make_site.py --page DIR --module numbario.js --face face.woff2 [--picture version.png]
                    [--notice notice.txt] [--qr qrcode.js --qr-licence LICENCE] --icon icon.svg --out DIR

The module's .wasm sits beside its .js. The page's index.html is filled as for the one-file page,
but with every part a file of its own, named in the site's head (src/web/site/head.html, which also
replaces the page's content policy), and its service worker sealed with the hash of all the other files.
The page, its script and the module carry the build (a hash of every file the page asks for with it),
and the page asks for each such file with it, so that no cache pairs files of two builds and a server
may let browsers keep them for good. The site's offline.js begins with the page's js/frame.js, so that
it can show the error box without the page's script. The folder also
holds the servers' own settings (.htaccess for Apache, web.config for IIS), which no browser asks for.
SOURCE_DATE_EPOCH, when set, gives the build's date.
"""
import hashlib
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import inline_page  # noqa: E402

SITE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "web", "site")
WORKER = "service-worker.js"
SERVER_FILES = (".htaccess", "web.config")  # read by the server, never served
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


def asked_names(folder, names):
    """Each file as the page asks for it: "name?v=BUILD" where the page or the module names it so."""
    build = re.search(r'<html lang="ja" data-build="([0-9a-f]+)">', inline_page.read(os.path.join(folder, "index.html")))
    if not build:
        sys.exit("make_site: index.html names no build")
    askers = "".join(inline_page.read(os.path.join(folder, n)) for n in ("index.html", "style.css", "numbario.js"))
    return [f"{n}?v={build.group(1)}" if f"{n}?v={build.group(1)}" in askers else n for n in names]


def seal(folder):
    """Writes the service worker for the files now in the folder; returns their version."""
    names = sorted(n for n in os.listdir(folder)
                   if n != WORKER and n not in SERVER_FILES and os.path.isfile(os.path.join(folder, n)))
    version = version_of(folder, names)
    built = time.strftime("%Y-%m-%d", time.gmtime(int(os.environ.get("SOURCE_DATE_EPOCH", time.time()))))
    with open(os.path.join(folder, WORKER), "w", encoding="utf-8") as f:
        f.write(after_strict(inline_page.read(os.path.join(SITE, WORKER)), WORKER,
                             f"const VERSION = {json.dumps(version)};\nconst BUILT = {json.dumps(built)};\n"
                             f"const FILES = {json.dumps(asked_names(folder, names))};\n"))
    return version


def after_strict(script, name, text):
    """The script with text put right after its 'use strict' line."""
    head, strict, body = script.partition("'use strict';\n")
    if not strict:
        sys.exit(f"make_site: {name} must be strict")
    return head + strict + text + body


def build_stamp(part, build):
    """A line that records which build a script belongs to."""
    return f"(self.numbarioBuilds = self.numbarioBuilds || {{}}).{part} = {json.dumps(build)};\n"


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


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
    args = inline_page.parse_arguments("icon")

    out = args.out
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    wasm = os.path.splitext(args.module)[0] + ".wasm"
    module = inline_page.read(args.module)
    shutil.copyfile(wasm, os.path.join(out, "numbario.wasm"))
    face = "NumbarioGothic.woff2"
    shutil.copyfile(args.face, os.path.join(out, face))
    for name in ("manifest.webmanifest",) + SERVER_FILES:
        shutil.copyfile(os.path.join(SITE, name), os.path.join(out, name))
    manifest = json.loads(inline_page.read(os.path.join(out, "manifest.webmanifest")))
    make_icons(args.icon, manifest["background_color"], out)

    page, style, app = inline_page.page_texts(args.page)
    if args.qr:
        app = inline_page.with_qr_library(app, args.qr, args.qr_licence)
    page, policies = POLICY.subn("", page)
    if policies != 1:
        sys.exit("make_site: index.html must hold exactly one content security policy")
    style += inline_page.read(os.path.join(SITE, "offline.css"))
    # The build covers every file the page asks for with it, so that a server may keep each for good.
    # The offline side begins with the page's frame, so it still speaks without the page's script.
    offline = after_strict(inline_page.read(os.path.join(SITE, "offline.js")), "offline.js",
                           inline_page.frame_script(args.page))
    build = hashlib.sha256("\0".join([module, style, app, offline]).encode("utf-8") + read_bytes(wasm)
                           + read_bytes(args.face) + (read_bytes(args.picture) if args.picture else b"")).hexdigest()[:12]
    style = inline_page.font_face(f"{face}?v={build}") + style
    # The module asks for its WebAssembly with the build too.
    wasm_name = '"numbario.wasm"'
    if module.count(wasm_name) != 1:
        sys.exit(f"make_site: the module must name {wasm_name} exactly once")
    module = module.replace(wasm_name, f'"numbario.wasm?v={build}"')
    for name, text in (("style.css", style), ("app.js", after_strict(app, "app.js", build_stamp("script", build))),
                       ("numbario.js", module + "\n" + build_stamp("module", build)), ("offline.js", offline)):
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)
    head = inline_page.read(os.path.join(SITE, "head.html")).rstrip("\n").replace("@build", build)
    # The scripts are in the head, deferred, so that every file is asked for as the page starts.
    parts = {"style": head, "module": "", "app": ""}
    if args.picture:
        shutil.copyfile(args.picture, os.path.join(out, "version.png"))
        parts["version-picture"] = inline_page.picture_img(f"version.png?v={build}")
    if args.notice:
        parts["font-notice"] = html.escape(inline_page.read(args.notice).strip())
    page = inline_page.fill(page, parts, {"version-picture", "font-notice"})
    if page.count('<html lang="ja">') != 1:
        sys.exit('make_site: index.html must open with <html lang="ja">')
    page = page.replace('<html lang="ja">', f'<html lang="ja" data-build="{build}">')
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    seal(out)


if __name__ == "__main__":
    main()
