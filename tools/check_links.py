#!/usr/bin/python3
"""Checks that every relative link and image of the repository's Markdown files names a file or folder
that exists. Addresses with a scheme (https:, mailto:) and links within the page (#…) are left alone.

usage: check_links.py ROOT
"""
import os
import re
import sys

SKIPPED = re.compile(r"^(build.*|dist|node_modules|\..*)$")  # build output, installed tools, hidden folders
FENCE = re.compile(r"^(```|~~~).*?^\1", re.S | re.M)
CODE = re.compile(r"`[^`\n]*`")
INLINE = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s.*)?$", re.M)
HTML = re.compile(r"<(?:img|a)\s[^>]*?(?:src|href)=\"([^\"]+)\"", re.I)


def markdown_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not SKIPPED.match(d))
        yield from (os.path.join(folder, f) for f in sorted(files) if f.endswith(".md"))


def targets(text):
    """The link and image targets of a Markdown text, outside code."""
    text = CODE.sub("", FENCE.sub("", text))
    for pattern in (INLINE, REFERENCE, HTML):
        yield from (m.group(1) for m in pattern.finditer(text))


def broken(path, root):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for target in targets(text):
        if re.match(r"^[a-z][a-z0-9+.-]*:", target, re.I) or target.startswith("#"):
            continue
        local = target.split("#")[0].split("?")[0]
        resolved = os.path.normpath(os.path.join(root if local.startswith("/") else os.path.dirname(path),
                                                 local.lstrip("/")))
        if not os.path.exists(resolved):
            yield target


def main(argv):
    if len(argv) != 1:
        sys.exit(__doc__)
    root = os.path.abspath(argv[0])
    found, checked = [], 0
    for path in markdown_files(root):
        checked += 1
        found += [f"{os.path.relpath(path, root)}: {target}" for target in broken(path, root)]
    if found:
        sys.exit("broken links:\n  " + "\n  ".join(found))
    print(f"links of {checked} Markdown files: every one resolves")


if __name__ == "__main__":
    main(sys.argv[1:])
