#!/usr/bin/python3
"""The hosted site in headless Chromium: time to a usable menu on a repeat visit, served by its service
worker, against a page that loads only the same face the same way (a file of the site, kept and served
by the same worker).

usage: site_bench.py [SITE_DIR] [--trace FILE]   (default build-web/site; build it with scripts/web)

Beside the two figures it prints where the repeat visit's time goes, from the page's own clock (its
marks and the resource timings). --trace FILE also records one more repeat visit as a Chromium
performance trace (open it in DevTools' Performance panel or in Perfetto).
"""
import argparse
import json
import pathlib
import shutil
import statistics
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path[:0] = [str(ROOT / "tests" / "web"), str(ROOT / "tools" / "web")]
import engines  # noqa: E402
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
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

# Milestones of one visit, in ms from the start of its navigation: the page itself from the worker,
# the first of its files asked for (the page committed and its head read), the last of the files it
# needs arrived, its scripts run (DOMContentLoaded), the module compiled and started, the face loaded,
# the menu built and usable.
MILESTONES = """
const nav = performance.getEntriesByType('navigation')[0];
const files = performance.getEntriesByType('resource').filter((e) => /[.](js|css|wasm|woff2)([?]|$)/.test(e.name));
const mark = (name) => (performance.getEntriesByName(name)[0] || {}).startTime;
return {
  page: nav.responseEnd,
  asked: Math.min(...files.map((e) => e.startTime)),
  arrived: Math.max(...files.map((e) => e.responseEnd)),
  scripts: nav.domContentLoadedEventStart,
  module: mark('numbario-module'),
  face: mark('numbario-face'),
  ready: mark('numbario-ready'),
};
"""
MILESTONE_NAMES = [
    ("page", "the page from the worker"),
    ("asked", "its files asked for"),
    ("arrived", "the last file arrived"),
    ("scripts", "its scripts run"),
    ("module", "module compiled and started"),
    ("face", "face loaded"),
    ("ready", "menu built (ready)"),
]
TRACE_CATEGORIES = ",".join([
    "devtools.timeline", "disabled-by-default-devtools.timeline", "blink.user_timing", "loading", "v8",
    "v8.wasm", "disabled-by-default-v8.compile", "blink", "ServiceWorker", "navigation", "toplevel",
])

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
    ap = argparse.ArgumentParser()
    ap.add_argument("site", nargs="?", default=ROOT / "build-web" / "site")
    ap.add_argument("--trace")
    args = ap.parse_args(argv)
    site = pathlib.Path(args.site).resolve()
    with tempfile.TemporaryDirectory(prefix="numbario-site-bench-") as tmp:
        folder = pathlib.Path(tmp) / "site"
        shutil.copytree(site, folder)
        (folder / "floor.html").write_text(
            FLOOR_PAGE % inline_page.font_face("NumbarioGothic.woff2"), encoding="utf-8")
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
            ready, face, steps = [], [], []
            for _ in range(LOADS):
                ready.append(visit(browser, server.url, "return window.readyAt"))
                steps.append(browser.call(MILESTONES))
                face.append(visit_floor(browser, server.url + "floor.html"))
        finally:
            browser.quit()
        try:
            if args.trace:
                trace(server.url, args.trace)
        finally:
            server.stop()
    size = sum(f.stat().st_size for f in site.iterdir())
    r, f = statistics.median(ready), statistics.median(face)
    print(f"site size: {size} bytes in {len(list(site.iterdir()))} files")
    print(f"repeat visit to usable menu: {r:.1f} ms; face-only page: {f:.1f} ms; x {r / f:.2f} "
          f"(target at most 1.5; median of {LOADS} each, both served by the worker)")
    print("where the repeat visit's time goes (ms from the start of the navigation, median):")
    last = 0.0
    for key, name in MILESTONE_NAMES:
        at = statistics.median(v[key] for v in steps)
        print(f"  {name:<30} {at:7.1f}  (+{at - last:.1f})")
        last = at
    print(f"  {'face-only page: face loaded':<30} {f:7.1f}")


def trace(url, out):
    """One more repeat visit, recorded as a Chromium trace, in a browser of its own."""
    profile = tempfile.mkdtemp(prefix="numbario-trace-")
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in engines.CHROMIUM_FLAGS + [f"--user-data-dir={profile}", "--window-size=1000,700"]:
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    options.add_experimental_option("perfLoggingPrefs", {
        "enableNetwork": False, "enablePage": False, "traceCategories": TRACE_CATEGORIES})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                              options=options)
    try:
        driver.set_script_timeout(60)
        ready = lambda: driver.execute_script("return document.body !== null && document.body.dataset.ready === '1'")
        driver.get(url)
        engines.wait_for(ready, 60, "the traced browser's first visit did not get ready")
        engines.wait_for(lambda: driver.execute_async_script(SETTLED), 60, "the worker did not take over")
        driver.get(url)
        engines.wait_for(ready, 60, "the warm visit did not get ready")
        driver.get_log("performance")  # what came before the traced visit
        driver.get(url)
        engines.wait_for(ready, 60, "the traced visit did not get ready")
        engines.wait_for(lambda: driver.execute_script("return document.readyState === 'complete'"), 60,
                         "the traced visit did not finish loading")
        events = [json.loads(e["message"])["message"] for e in driver.get_log("performance")]
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    trace_events = [e["params"] for e in events if e["method"] == "Tracing.dataCollected"]
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"traceEvents": trace_events}, f)
    print(f"trace of one repeat visit: {out} ({len(trace_events)} events)")


def visit_floor(browser, url):
    browser.navigate(url)
    at = browser.call_async("const done = arguments[arguments.length - 1]; window.faceLoaded.then(done);")
    if not browser.call("return navigator.serviceWorker.controller !== null"):
        sys.exit(f"{url} was not served by the site's worker")
    return at


if __name__ == "__main__":
    main(sys.argv[1:])
