#!/usr/bin/python3
"""The hosted site, served from 127.0.0.1: installable as an app, working offline once visited (in
Chromium and WebKit), and reached by a new deploy within two visits.

usage: site_test.py SITE_DIR [unittest options]
"""
import json
import pathlib
import re
import shutil
import struct
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent.parent / "tools" / "web"))
import make_site  # noqa: E402
from page_session import PageSession  # noqa: E402
from serve_site import SiteServer  # noqa: E402

SITE = None
CAPTION = 'id="errorBox-title">ナンバリオ<'  # a caption of the page that a second build changes

# The worker of the page's folder, once it has taken over, and the caches of the origin.
WORKER_STATE = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.getRegistration().then(async (r) => done({
  active: r && r.active ? r.active.state : null,
  waiting: !!(r && (r.waiting || r.installing)),
  caches: await caches.keys(),
}), (e) => done({error: String(e)}));
"""

# Asks the server for a new version and reports how its install ends: "redundant" when it failed.
INSTALL_OUTCOME = """
const done = arguments[arguments.length - 1];
setTimeout(() => done('no install ended within 30 s'), 30000);
navigator.serviceWorker.getRegistration().then((r) => {
  const follow = (w) => w && w.addEventListener('statechange', () => {
    if (w.state !== 'installing') done(w.state);
  });
  follow(r.installing);
  r.addEventListener('updatefound', () => follow(r.installing));
  r.update().catch(() => {});
});
"""


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", head[16:24])


class SiteTest(unittest.TestCase):
    def setUp(self):
        self.deploy = pathlib.Path(tempfile.mkdtemp(prefix="numbario-deploy-"))
        shutil.copytree(SITE, self.deploy, dirs_exist_ok=True)
        # As many static hosts do: browsers may keep each file for a day without asking again.
        self.server = SiteServer(self.deploy, max_age=86400)
        self.addCleanup(shutil.rmtree, self.deploy, True)
        self.addCleanup(self.stop_server)
        self.s = None

    def open(self, engine="chromium"):
        self.s = PageSession(engine, self.server.url)
        self.addCleanup(self.s.quit)

    def stop_server(self):
        if self.server:
            self.server.stop()
            self.server = None

    def visit(self):
        self.s.load()
        self.assertEqual(self.s.console_errors(), [])

    def worker_state(self):
        state = self.s.js_async(WORKER_STATE)
        if "error" in state:
            raise AssertionError(f"reading the worker failed: {state['error']}")
        return state

    def wait_worker(self, cache, step):
        """Waits until the worker of the given cache has taken over and is the only version kept."""
        def settled():
            state = self.worker_state()
            return state["active"] == "activated" and not state["waiting"] and state["caches"] == [cache]
        self.s.wait(settled, 30, f"{step}: the worker never settled on {cache}: {self.worker_state()}")

    def cache_name(self, version):
        return f"numbario {self.server.url} {version}"

    def version(self, folder):
        return re.search(r'^const VERSION = "([0-9a-f]+)";', (folder / "service-worker.js").read_text(), re.M).group(1)

    def test_installable_with_its_icons(self):
        self.open()
        self.visit()
        cdp = self.s.browser.cdp  # what Chromium itself makes of the manifest
        self.assertEqual(cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
        got = cdp("Page.getAppManifest")
        self.assertEqual(got["errors"], [])
        self.assertEqual(got["url"], self.server.url + "manifest.webmanifest")
        manifest = got["manifest"]
        self.assertEqual((manifest["name"], manifest["display"]), ("ナンバリオ", "kStandalone"))
        self.assertEqual((manifest["startUrl"], manifest["scope"]), (self.server.url, self.server.url))
        self.assertIn('"lang": "ja"', got["data"])
        # Every icon the manifest and the page name is a PNG of the size it claims; one is maskable.
        icons = [(i["src"], i["sizes"], i.get("purpose", "any")) for i in json.loads(got["data"])["icons"]]
        self.assertIn("maskable", [purpose for _, _, purpose in icons])
        apple = self.s.js("return document.querySelector('link[rel=apple-touch-icon]').getAttribute('href')")
        for src, sizes in [(src, sizes) for src, sizes, _ in icons] + [(apple, "180x180")]:
            w, h = png_size(self.deploy / src)
            self.assertEqual(f"{w}x{h}", sizes, src)
        # Nothing from any other address.
        for url in self.s.requests():
            if re.match(r"(http|ws)s?:", url):
                self.assertTrue(url.startswith(self.server.url), url)

    def offline(self, engine):
        self.open(engine)
        self.visit()
        self.wait_worker(self.cache_name(self.version(self.deploy)), "first visit")
        self.stop_server()
        self.visit()
        self.assertTrue(self.s.js("return navigator.serviceWorker.controller !== null"))
        self.s.open_from_menu("frmP2Option")
        self.s.click('#frmP2Option [data-name="BitBtn1"]')
        self.s.wait_state(CardKind=3, QuestIndex=1, AnswerShown=0)
        self.s.keys("Enter")
        self.s.wait_state(CardKind=3, QuestIndex=1, AnswerShown=1)

    def test_opens_and_drills_offline_after_one_visit(self):
        self.offline("chromium")

    def test_opens_and_drills_offline_after_one_visit_in_webkit(self):
        self.offline("webkit")

    def test_a_new_deploy_arrives_within_two_visits(self):
        old = self.cache_name(self.version(self.deploy))
        self.open()
        self.visit()
        self.wait_worker(old, "first visit")
        caption = lambda: self.s.js("return document.getElementById('errorBox-title').textContent")
        self.assertEqual(caption(), "ナンバリオ")

        # The second build, copied over the first on the same address.
        second = pathlib.Path(tempfile.mkdtemp(prefix="numbario-second-"))
        self.addCleanup(shutil.rmtree, second, True)
        shutil.copytree(SITE, second, dirs_exist_ok=True)
        index = second / "index.html"
        self.assertIn(CAPTION, index.read_text(encoding="utf-8"))
        index.write_text(index.read_text(encoding="utf-8").replace(CAPTION, CAPTION.replace("<", " 2<")),
                         encoding="utf-8")
        new = self.cache_name(make_site.seal(second))
        self.assertNotEqual(new, old)

        # A deploy caught half-way (the new worker, the old files) installs nothing.
        shutil.copy(second / "service-worker.js", self.deploy)
        self.assertEqual(self.s.js_async(INSTALL_OUTCOME), "redundant")
        self.assertEqual(self.worker_state()["caches"], [old])
        shutil.copytree(second, self.deploy, dirs_exist_ok=True)

        # The next visit opens the kept version at once and fetches the new one behind it.
        self.visit()
        self.assertEqual(caption(), "ナンバリオ")
        self.wait_worker(new, "second visit")
        self.visit()
        self.assertEqual(caption(), "ナンバリオ 2")
        self.assertEqual(self.worker_state()["caches"], [new])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SITE = pathlib.Path(sys.argv.pop(1)).resolve()
    unittest.main()
