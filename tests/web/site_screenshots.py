#!/usr/bin/python3
"""Pictures of the hosted app's offline indicator with its details open: ready, saving, and failed.

usage: site_screenshots.py SITE_DIR OUT_DIR   (writes offline-ready.png, offline-saving.png, offline-failed.png)
"""
import pathlib
import shutil
import sys
import tempfile
import threading

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent.parent / "tools" / "web"))
import serve_site  # noqa: E402
from page_session import PageSession  # noqa: E402

# The worker's copy of this file is held back while the "saving" picture is taken.
HELD = "/icon-maskable-512.png"
release = threading.Event()
hold = threading.Event()


class SlowHandler(serve_site.Handler):
    def send_head(self):
        if hold.is_set() and self.path.endswith(HELD):
            release.wait(60)
        return super().send_head()


def shoot(site, out, name, prepare=None, state=None):
    with tempfile.TemporaryDirectory(prefix="numbario-shots-") as tmp:
        folder = pathlib.Path(tmp) / "numbario"
        shutil.copytree(site, folder)
        if prepare:
            prepare(folder)
        server = serve_site.SiteServer(tmp, cache_control="no-cache")
        s = PageSession("chromium", server.url + "numbario/", 1000, 300)
        try:
            s.load()
            s.wait(lambda: s.js("return document.getElementById('offlineState').dataset.state") == state, 30,
                   f"the indicator never said {state}")
            s.click("#offlineState")
            s.wait(lambda: s.js("return document.getElementById('offlineDetails').open"), 5, "no details")
            s.screenshot(out / f"offline-{name}.png")
        finally:
            release.set()
            s.quit()
            server.stop()


def main(site, out):
    out.mkdir(parents=True, exist_ok=True)
    shoot(site, out, "ready", state="ready")
    hold.set()
    release.clear()
    orig = serve_site.Handler
    serve_site.Handler = SlowHandler
    try:
        shoot(site, out, "saving", state="saving")
    finally:
        serve_site.Handler = orig
        hold.clear()
    shoot(site, out, "failed", lambda d: (d / "service-worker.js").unlink(), state="failed")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]))
