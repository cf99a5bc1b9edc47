#!/usr/bin/python3
"""Takes the teachers' guide's picture of 「みんなの端末で」 on a classroom TV: the screen at 1280 x 720 with
the QR code of a school's address (as a page served from that address would show it).

usage: share_picture.py PAGE.html OUT.png
"""
import sys

from page_session import PageSession, golden_decks

SCHOOL = "https://school.example.jp/numbario/index.html"


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    page = PageSession("chromium", argv[0], 1280, 720)
    page.load()
    if not page.js("return numbarioTesting.app.startCode(arguments[0]).ok", golden_decks()[0][0]):
        sys.exit("the code dealt no deck")
    page.js("numbarioTesting.share.open(arguments[0]);", SCHOOL)
    page.wait(lambda: page.js("return +document.querySelector('#frmShare [data-kind=Qr]').width > 0"), 5, "no QR code")
    page.screenshot(argv[1])


if __name__ == "__main__":
    main(sys.argv[1:])
