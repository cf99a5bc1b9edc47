#!/usr/bin/python3
"""Every page test of one engine in one browser, each on a fresh page: the fitted heights beside the
desktop's, then the test modules below; prints each part's time, and writes it to TIMES if given.

usage: web_tests.py ENGINE FIT_HEIGHTS PAGE.html [TIMES]    (ENGINE: chromium, webkit or firefox)

FIT_HEIGHTS is the desktop's fit tool or its output saved as a .json file. In Chromium the face's
characters are checked too.
"""
import importlib
import sys
import time
import unittest

import engines
import face_glyphs_test
import fit_heights_test
import page_session

# unittest modules that read the engine and the page from their ENGINE and PAGE.
MODULES = ["card_canvas_test", "ahead_test", "test_page", "lesson_test", "share_test", "review_test", "solo_test",
           "a11y_test", "soak_test"]
# Modules that get a browser of their own in an engine. WebKitGTK's driver carries pointer and
# modifier state from one page to the next that it cannot be told to forget: after test_page, the
# live-region test's click on the card did not arrive, and after the live-region test's clicks,
# test_page's Shift went astray. Each side passes in a browser of its own.
OWN_BROWSER = {"webkit": {"a11y_test"}}


def main(argv):
    if len(argv) not in (3, 4) or argv[0] not in engines.ENGINES:
        sys.exit(__doc__)
    engine, fits, page = argv[:3]
    times, failed = [], []

    def timed(name, run):
        start = time.monotonic()
        try:
            ok = run()
        except SystemExit as e:  # the check scripts exit with what they found
            print(e, file=sys.stderr)
            ok = False
        times.append(f"{engine}: {name:<26} {time.monotonic() - start:4.0f} s")
        if not ok:
            failed.append(name)

    if engine == "chromium":
        timed("face glyphs", lambda: face_glyphs_test.check(fits, page) or True)
    desktop = fit_heights_test.desktop_fits(fits)
    timed("fit heights", lambda: fit_heights_test.check(engine, desktop, page) or True)
    for name in MODULES:
        module = importlib.import_module(name)
        module.ENGINE, module.PAGE = engine, page
        suite = unittest.defaultTestLoader.loadTestsFromModule(module)
        own = name in OWN_BROWSER.get(engine, ())
        if own:
            page_session.end_shared_browser(engine)
        timed(name, lambda: unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful())
        if own:
            page_session.end_shared_browser(engine)
    print("\n".join(times))
    if len(argv) == 4:
        with open(argv[3], "w", encoding="utf-8") as f:
            f.write("\n".join(times) + "\n")
    if failed:
        sys.exit(f"{engine}: failed: {', '.join(failed)}")


if __name__ == "__main__":
    main(sys.argv[1:])
