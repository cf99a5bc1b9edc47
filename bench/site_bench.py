#!/usr/bin/python3
"""The hosted site in headless Chromium: time to a usable menu on a repeat visit, served by its service
worker, against a page that loads only the same face the same way (a file of the site, kept and served
by the same worker).

usage: site_bench.py [SITE_DIR]   (default build-web/site; build it with scripts/web)
"""
import pathlib
import shutil
import statistics
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path[:0] = [str(ROOT / "tests" / "web"), str(ROOT / "tools" / "web")]
import engines  # noqa: E402
import inline_page  # noqa: E402
import make_site  # noqa: E402
from serve_site import SiteServer  # noqa: E402

LOADS = 9  # repeat visits per figure, the two pages in turn

FLOOR_PAGE = """<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8">
<link rel="preload" href="NumbarioGothic.woff2" as="font" type="font/woff2" crossorigin>
<style>%s</style></head><body><script>
window.faceLoaded = document.fonts.load('bold 100px NumbarioGothic').then(() => performance.now());
</script></body></html>
"""

# When the page marks itself ready, on its own clock from the start of the navigation.
READY_AT = """
new MutationObserver((_, o) => {
  if (document.body && document.body.dataset.ready === '1') { window.readyAt = performance.now(); o.disconnect(); }
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
"""

SETTLED = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.getRegistration().then((r) => done(!!(r && r.active && r.active.state === 'activated')));
"""


def visit(browser, url, script):
    browser.navigate(url)
    served = engines.wait_for(lambda: browser.call(script), 60, f"{url} did not get ready")
    if not browser.call("return navigator.serviceWorker.controller !== null"):
        sys.exit(f"{url} was not served by the site's worker")
    return served


def main(argv):
    site = pathlib.Path(argv[0] if argv else ROOT / "build-web" / "site").resolve()
    with tempfile.TemporaryDirectory(prefix="numbario-site-bench-") as tmp:
        folder = pathlib.Path(tmp) / "site"
        shutil.copytree(site, folder)
        (folder / "floor.html").write_text(
            FLOOR_PAGE % inline_page.font_face("NumbarioGothic.woff2", "woff2"), encoding="utf-8")
        make_site.seal(folder)  # the floor page becomes a file of the version, kept like the others
        server = SiteServer(folder)
        browser = engines.launch("chromium", 1000, 700)
        try:
            browser.navigate(server.url)
            engines.wait_for(lambda: browser.call("return document.body.dataset.ready === '1'"), 60,
                             "the first visit did not get ready")
            engines.wait_for(lambda: browser.call_async(SETTLED), 60, "the worker did not take over")
            browser.cdp("Page.enable")
            browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": READY_AT})
            ready, face = [], []
            for _ in range(LOADS):
                ready.append(visit(browser, server.url, "return window.readyAt"))
                face.append(visit_floor(browser, server.url + "floor.html"))
        finally:
            browser.quit()
            server.stop()
    size = sum(f.stat().st_size for f in site.iterdir())
    r, f = statistics.median(ready), statistics.median(face)
    print(f"site size: {size} bytes in {len(list(site.iterdir()))} files")
    print(f"repeat visit to usable menu: {r:.1f} ms; face-only page: {f:.1f} ms; x {r / f:.2f} "
          f"(target at most 1.5; median of {LOADS} each, both served by the worker)")


def visit_floor(browser, url):
    browser.navigate(url)
    at = browser.call_async("const done = arguments[arguments.length - 1]; window.faceLoaded.then(done);")
    if not browser.call("return navigator.serviceWorker.controller !== null"):
        sys.exit(f"{url} was not served by the site's worker")
    return at


if __name__ == "__main__":
    main(sys.argv[1:])
