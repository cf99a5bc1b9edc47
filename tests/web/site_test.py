#!/usr/bin/python3
"""The hosted site as schools host it: served from a sub-folder by a small Python server (no-cache and
no-store on every file), Apache with the folder's .htaccess and nginx with the snippet of the school IT
guide, each on 127.0.0.1: compressed and cached as the settings say, installable as an app of its folder,
ready and working offline after one visit, saying why when it cannot be, reached by a new deploy, and
never running a page and a module of two builds.

usage: site_test.py SITE_DIR [unittest options]
"""
import json
import os
import ssl
import pathlib
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import unittest
import urllib.request
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(ROOT / "tools" / "web"))
import engines  # noqa: E402
import make_site  # noqa: E402
from a11y_test import AXE, RUN_AXE, WCAG_A_AA  # noqa: E402
from page_session import PageSession, golden_decks, page_url  # noqa: E402
from serve_site import SiteServer  # noqa: E402

SITE = None
FOLDER = "numbario"  # the sub-folder of the server that holds the app
CERTIFICATE = None  # the folder of a self-signed certificate for 127.0.0.1, which the test's Chromium trusts
APACHE_MODULES = "/usr/lib/apache2/modules"

# The worker of the page's folder and the caches of the origin.
WORKER_STATE = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.getRegistration().then(async (r) => done({
  active: r && r.active ? r.active.state : null,
  waiting: !!(r && (r.waiting || r.installing)),
  caches: await caches.keys(),
}), (e) => done({error: String(e)}));
"""

# Asks for a look for a new worker and waits until it is over (a look already under way included).
LOOKED = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.getRegistration().then((r) => r.update()).then(() => done(null), (e) => done(String(e)));
"""

INDICATOR = """
const b = document.getElementById('offlineState');
const r = window.numbarioOffline;
return b && {state: b.dataset.state, label: b.textContent, shown: b.getBoundingClientRect().width > 0,
             reason: r.reason, update: r.update, updateReason: r.updateReason, version: r.version};
"""

ERROR_BOX = """
const box = document.getElementById('errorBox');
return box && box.open ? document.getElementById('errorText').textContent : null;
"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_listening(port, process, name):
    def up():
        if process.poll() is not None:
            raise AssertionError(f"{name} ended at once (exit {process.returncode})")
        with socket.socket() as s:
            return s.connect_ex(("127.0.0.1", port)) == 0
    engines.wait_for(up, 20, f"{name} did not listen on 127.0.0.1:{port}")


def readable(path):
    """Opens the temporary folders to the server's own user (Apache and nginx drop root)."""
    for p in [path, *path.parents]:
        if str(p) == tempfile.gettempdir():
            break
        p.chmod(p.stat().st_mode | 0o755)


class Process:
    """A server program run in the foreground by the test, stopped by it."""

    def __init__(self, args, port, name, log, scheme="http"):
        self.name, self.log = name, log
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.STDOUT)
        try:
            wait_listening(port, self.process, name)
        except AssertionError as e:
            self.stop()
            raise AssertionError(f"{e}\n{log.read_text() if log.exists() else ''}") from None
        self.url = f"{scheme}://127.0.0.1:{port}/"

    def stop(self):
        engines.end_process(self.process)


def apache(root, work):
    """Debian's apache2 as a private instance: the folder's .htaccess does the rest."""
    port = free_port()
    modules = ["mpm_event", "authz_core", "mime", "headers", "dir", "filter", "deflate", "brotli"]
    conf = work / "apache2.conf"
    conf.write_text("\n".join(
        [f"LoadModule {m}_module {APACHE_MODULES}/mod_{m}.so" for m in modules] + [
            f'ServerRoot "{work}"', f'PidFile "{work}/apache2.pid"', f"Listen 127.0.0.1:{port}",
            "ServerName 127.0.0.1", f'ErrorLog "{work}/error.log"', "TypesConfig /etc/mime.types",
            "User nobody", "Group nogroup", f'DocumentRoot "{root}"',
            'LogFormat "%U%q" asked', f'CustomLog "{work}/asked.log" asked',
            f'<Directory "{root}">', "  AllowOverride All", "  Require all granted", "</Directory>", ""]))
    server = Process(["/usr/sbin/apache2", "-f", str(conf), "-DFOREGROUND"], port, "apache2", work / "error.log")
    server.asked = lambda: (work / "asked.log").read_text().split()  # each path and query asked for
    return server


GUIDE = ROOT / "docs" / "ja" / "school-it.md"  # the school IT guide, which holds the nginx snippet


def guide_nginx_snippet():
    found = re.search(r"```nginx\n(.*?)```", GUIDE.read_text(encoding="utf-8"), re.S)
    assert found, f"{GUIDE.name} holds no nginx snippet"
    return found.group(1)


def nginx(root, work, http2=False):
    """Debian's nginx with a temporary configuration: the guide's snippet in a plain server block; or,
    with http2, over HTTP/2 with TLS and no-store on everything."""
    port = free_port()
    conf = work / "nginx.conf"
    temp = "\n".join(f"  {kind}_temp_path {work}/{kind};" for kind in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
    listen, snippet = f"listen 127.0.0.1:{port};", guide_nginx_snippet()
    if http2:
        listen = (f"listen 127.0.0.1:{port} ssl http2;\n    ssl_certificate {CERTIFICATE}/cert.pem;\n"
                  f"    ssl_certificate_key {CERTIFICATE}/key.pem;")
        snippet = snippet.replace('add_header Cache-Control "no-cache";', "")
        snippet, kept = re.subn(r"\n    if \(\$arg_v [^\n]*\n[^\n]*\n    }", "", snippet)
        assert kept == 1, "the snippet no longer keeps the files named by build as expected"
        snippet = snippet.replace("    index index.html;", '    index index.html;\n    add_header Cache-Control "no-store" always;')
    conf.write_text(f"""pid {work}/nginx.pid;
error_log {work}/error.log;
events {{ }}
http {{
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log off;
{temp}
  server {{
    {listen}
    root {root};
{snippet}
  }}
}}
""")
    return Process(["/usr/sbin/nginx", "-c", str(conf), "-p", str(work), "-g", "daemon off;"], port, "nginx",
                   work / "error.log", "https" if http2 else "http")


def certificate(folder):
    """A self-signed certificate for 127.0.0.1 in folder; returns its key's hash, as Chromium's
    --ignore-certificate-errors-spki-list takes it."""
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", str(folder / "key.pem"),
                    "-out", str(folder / "cert.pem")], check=True, capture_output=True)
    key = subprocess.run(["openssl", "x509", "-in", str(folder / "cert.pem"), "-pubkey", "-noout"],
                         check=True, capture_output=True).stdout
    der = subprocess.run(["openssl", "pkey", "-pubin", "-outform", "der"], input=key, check=True,
                         capture_output=True).stdout
    import base64
    import hashlib
    return base64.b64encode(hashlib.sha256(der).digest()).decode("ascii")


# name: how the server is started on a root folder, a work folder, and whether it sends the folder's
# own types and revalidation (as the shipped server settings ask) or one header on everything.
SERVERS = {
    "python no-cache": lambda root, work: SiteServer(root, cache_control="no-cache"),
    "python no-store": lambda root, work: SiteServer(root, cache_control="no-store"),
    "apache .htaccess": apache,
    "nginx snippet": nginx,
    "nginx HTTP/2 no-store": lambda root, work: nginx(root, work, http2=True),
}
SHIPPED = ("apache .htaccess", "nginx snippet")  # the servers that use the folder's settings or the guide's
# Files whose type every server must send; the shipped settings also send UTF-8 and revalidation.
TYPES = {"numbario.wasm": "application/wasm", "manifest.webmanifest": "application/manifest+json",
         "numbario.js": "text/javascript", "app.js": "text/javascript", "index.html": "text/html"}
REVALIDATED = ("", "index.html", "service-worker.js", "manifest.webmanifest")
# Files the shipped settings send compressed to a browser that takes it, whatever the server's choice.
COMPRESSED = ("", "index.html", "style.css", "app.js", "numbario.js", "numbario.wasm", "manifest.webmanifest")
KEPT_FOR_GOOD = "public, max-age=31536000, immutable"  # what they send for a file asked for with its build


class Site:
    """A copy of the site in the sub-folder of a server's root, and the server."""

    def __init__(self, test, kind="python no-cache", folder=FOLDER):
        self.work = pathlib.Path(tempfile.mkdtemp(prefix="numbario-site-"))
        test.addCleanup(shutil.rmtree, self.work, True)
        self.root = self.work / "www"
        self.dir = self.root / folder
        shutil.copytree(SITE, self.dir)
        readable(self.dir)
        for name in os.listdir(self.dir):
            (self.dir / name).chmod(0o644)
        self.kind = kind
        self.server = SERVERS[kind](self.root, self.work)
        test.addCleanup(self.stop)
        self.url = self.server.url + folder + "/"

    def stop(self):
        if self.server:
            self.server.stop()
            self.server = None

    def version(self):
        return re.search(r'^const VERSION = "([0-9a-f]+)";', (self.dir / "service-worker.js").read_text(), re.M).group(1)

    def cache(self, version=None):
        return f"numbario {self.url} {version or self.version()}"

    def get(self, name, encodings=None):
        """The headers of a file, asked for as a browser that takes the given encodings would."""
        unchecked = ssl._create_unverified_context()  # the test's own certificate, on 127.0.0.1 only
        request = urllib.request.Request(self.url + name, headers={"Accept-Encoding": encodings or "identity"})
        with urllib.request.urlopen(request, timeout=10, context=unchecked) as r:
            return r.headers

    def asked_with_build(self):
        """The files the page asks for with its build, as the sealed worker lists them."""
        files = re.search(r"^const FILES = (.*);$", (self.dir / "service-worker.js").read_text(), re.M).group(1)
        return [name for name in json.loads(files) if "?v=" in name]


class SharedSession(PageSession):
    """A page session in the test's one Chromium; each test's own server is an origin of its own."""

    def __init__(self, browser, url):
        self.engine = browser.engine
        self.url = page_url(url)
        self.browser = browser

    def quit(self):
        pass


class SiteTest(unittest.TestCase):
    chromium = None

    @classmethod
    def setUpClass(cls):
        global CERTIFICATE
        CERTIFICATE = pathlib.Path(tempfile.mkdtemp(prefix="numbario-certificate-"))
        readable(CERTIFICATE)
        key = certificate(CERTIFICATE)
        cls.chromium = engines.launch("chromium", 1000, 700, flags=[f"--ignore-certificate-errors-spki-list={key}"])

    @classmethod
    def tearDownClass(cls):
        cls.chromium.quit()
        shutil.rmtree(CERTIFICATE, ignore_errors=True)

    def session(self, url, engine="chromium"):
        if engine == "chromium":
            s = SharedSession(self.chromium, url)
            s.requests(), s.console_errors()  # what earlier tests left in the logs
            return s
        s = PageSession(engine, url)
        self.addCleanup(s.quit)
        return s

    def visit(self, s, url=None):
        s.load(url)
        self.assertEqual(s.console_errors(), [])

    def worker_state(self, s):
        state = s.js_async(WORKER_STATE)
        if "error" in state:
            raise AssertionError(f"reading the worker failed: {state['error']}")
        return state

    def wait_worker(self, s, cache, step, timeout=30):
        """Waits until the worker of the given cache has taken over and is the folder's only version."""
        def settled():
            state = self.worker_state(s)
            mine = [c for c in state["caches"] if c.startswith("numbario ")]
            return state["active"] == "activated" and not state["waiting"] and mine == [cache]
        s.wait(settled, timeout, f"{step}: the worker never settled on {cache}: {self.worker_state(s)}")

    def kept(self, s):
        """Each cache of the origin with what it keeps, for failure messages."""
        return s.js_async("const done = arguments[arguments.length - 1];"
                          "caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n)"
                          ".then((c) => c.keys()).then((k) => [n, k.map((r) => r.url)])))).then(done)")

    def indicator(self, s, state, step):
        return s.wait(lambda: (lambda i: i if i and i["state"] == state else False)(s.js(INDICATOR)), 30,
                      f"{step}: the indicator never said {state}: {s.js(INDICATOR)}")

    def drill(self, s):
        s.open_from_menu("frmP2Option")
        s.click('#frmP2Option [data-name="BitBtn1"]')
        s.wait_state(CardKind=3, QuestIndex=1, AnswerShown=0)
        s.keys("Enter")
        s.wait_state(CardKind=3, QuestIndex=1, AnswerShown=1)

    def go_offline(self, s, site, url=None):
        site.stop()
        self.visit(s, url)
        self.assertTrue(s.js("return navigator.serviceWorker.controller !== null"))

    # ---- the servers and their headers ----

    def test_every_server_serves_types_and_the_app_opens_offline(self):
        for kind in SERVERS:
            with self.subTest(server=kind):
                site = Site(self, kind)
                shipped = kind in SHIPPED
                for name, kind_of in TYPES.items():
                    got = site.get(name)["Content-Type"]
                    self.assertEqual(got.split(";")[0].strip(), kind_of, name)
                    if shipped and not name.endswith(".wasm"):
                        self.assertRegex(got.lower(), r"charset=utf-8", name)
                if shipped:
                    for name in REVALIDATED:
                        self.assertEqual(site.get(name)["Cache-Control"], "no-cache", name or "the folder")
                    self.check_compressed_and_kept(site)
                seen = len(site.server.asked()) if kind == "apache .htaccess" else 0
                s = self.session(site.url)
                self.visit(s)
                if "HTTP/2" in kind:
                    self.assertEqual(s.js("return performance.getEntriesByType('navigation')[0].nextHopProtocol"), "h2")
                self.wait_worker(s, site.cache(), kind)
                if kind == "apache .htaccess":  # the worker kept what the page had just fetched
                    asked = site.server.asked()[seen:]
                    for name in site.asked_with_build():
                        self.assertEqual(asked.count(f"/{FOLDER}/{name}"), 1, f"{name} on the first visit")
                ready = self.indicator(s, "ready", kind)
                self.assertEqual(ready["label"], "オフライン可")
                self.assertTrue(ready["shown"])
                self.assertEqual(ready["version"], site.version())
                self.go_offline(s, site)
                self.drill(s)

    def check_compressed_and_kept(self, site):
        """The shipped settings: text and the module compressed for a browser that takes gzip or brotli
        and sent as they are to one that takes neither; every file asked for with its build kept for good."""
        for name in COMPRESSED:
            for encodings, allowed in (("gzip, deflate, br", {"gzip", "br"}), ("gzip", {"gzip"}), (None, {None})):
                got = site.get(name, encodings)
                self.assertIn(got["Content-Encoding"], allowed, f"{name or 'the folder'} asked with {encodings}")
                if encodings:
                    self.assertIn("accept-encoding", (got["Vary"] or "").lower(), name or "the folder")
        asked = site.asked_with_build()
        self.assertTrue({"style.css", "app.js", "offline.js", "numbario.js", "numbario.wasm", "version.png",
                         "NumbarioGothic.woff2"} <= {n.split("?")[0] for n in asked}, asked)
        for name in asked:
            self.assertEqual(site.get(name)["Cache-Control"], KEPT_FOR_GOOD, name)
        self.assertIsNone(site.get("icon-192.png")["Cache-Control"], "a file named without its build")

    def test_web_config_sets_the_types_and_revalidation(self):
        config = ET.parse(SITE / "web.config").getroot()
        types = {m.get("fileExtension"): m.get("mimeType") for m in config.iter("mimeMap")}
        for name, kind in TYPES.items():
            self.assertEqual(types[os.path.splitext(name)[1]].split(";")[0], kind, name)
        self.assertIn("charset=utf-8", types[".js"])
        no_cache = {loc.get("path") for loc in config.iter("location")
                    if loc.find(".//clientCache[@cacheControlMode='DisableCache']") is not None}
        self.assertEqual(no_cache, {"index.html", "service-worker.js", "manifest.webmanifest"})
        # Compression is turned on for the folder; which types IIS compresses is the server's own
        # setting (httpCompression may stand only in applicationHost.config, and a web.config holding
        # it fails every request).
        compression = config.findall("system.webServer/urlCompression")
        self.assertEqual([c.get("doStaticCompression") for c in compression], ["true"])
        self.assertEqual(list(config.iter("httpCompression")), [])
        for kind in ("application/wasm", "application/manifest+json"):
            self.assertIn(kind, GUIDE.read_text(encoding="utf-8"), "the guide's staticTypes for IIS")

    # ---- one app per folder ----

    def test_an_app_of_its_folder_installable_and_opened_offline_from_any_link(self):
        site = Site(self)
        s = self.session(site.url)
        self.visit(s)
        cdp = s.browser.cdp  # what Chromium itself makes of the manifest
        self.assertEqual(cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
        got = cdp("Page.getAppManifest")
        self.assertEqual(got["errors"], [])
        manifest = got["manifest"]
        self.assertEqual((manifest["name"], manifest["display"]), ("ナンバリオ", "kStandalone"))
        self.assertEqual((manifest["startUrl"], manifest["scope"]), (site.url, site.url))
        # Its identity lies in the folder, so a copy in another folder of the host is another app.
        self.assertTrue(cdp("Page.getAppId")["appId"].startswith(site.url), cdp("Page.getAppId"))
        for src, sizes in [(i["src"], i["sizes"]) for i in json.loads(got["data"])["icons"]]:
            self.assertEqual("%dx%d" % png_size(site.dir / src), sizes, src)
        for url in s.requests():
            if re.match(r"(http|ws)s?:", url):
                self.assertTrue(url.startswith(site.url), url)
        self.wait_worker(s, site.cache(), "first visit")
        self.go_offline(s, site, site.url + "?utm_source=x")
        self.drill(s)

    def test_a_solo_link_opens_the_solo_deck_offline(self):
        """index.html#solo=CODE and the folder's own address with it, the server stopped: the solo deck."""
        site = Site(self)
        s = self.session(site.url)
        self.visit(s)
        self.wait_worker(s, site.cache(), "first visit")
        code = golden_decks()[2][0]
        site.stop()
        for link in (f"{site.url}index.html#solo={code}", f"{site.url}#solo={code}"):  # each a new document
            with self.subTest(link=link):
                self.visit(s, link)
                s.wait(lambda: s.js("return !document.getElementById('solo').hidden"), 10,
                       f"{link} opened no solo screen offline")
                view = s.js("return JSON.parse(numbarioTesting.app.soloView(performance.now()))")
                self.assertEqual((view["screen"], view["card"]), ("Pad", 1))

    # ---- updates ----

    def update(self, engine):
        """A deploy caught half-way installs nothing and says so; then a second build, with a changed
        module, reaches the open app and the next start."""
        site = Site(self)
        s = self.session(site.url, engine)
        self.visit(s)
        old = site.cache()
        self.wait_worker(s, old, "first visit")
        # The app as a teacher opens it on a later day, from its kept copy; every engine looks for a new
        # worker after such a start of its own accord, which is waited for so as not to cross what follows.
        asked = lambda: site.server.asked.count(f"/{FOLDER}/service-worker.js")
        before = asked()
        self.visit(s)
        self.assertTrue(s.js("return navigator.serviceWorker.controller !== null"))
        s.wait(lambda: asked() > before, 30, "the browser did not look for a new worker after a start")
        self.assertIsNone(s.js_async(LOOKED))  # its look over, or a look asked for now could join it
        s.js_async("const done = arguments[arguments.length - 1]; caches.open('another app').then(() => done())")

        second = pathlib.Path(tempfile.mkdtemp(prefix="numbario-second-"))
        self.addCleanup(shutil.rmtree, second, True)
        shutil.copytree(site.dir, second, dirs_exist_ok=True)
        old_build, new_build = another_build(second)
        new_version = make_site.seal(second)
        new = site.cache(new_version)
        self.assertNotEqual(new, old)
        second_build = "return self.numbarioSecondBuild === true"

        # A deploy caught half-way (the new worker, the old files) installs nothing, and says so.
        shutil.copy(second / "service-worker.js", site.dir)
        looks = asked()
        s.js("numbarioOffline.checkedAt = 0; dispatchEvent(new Event('online'))")
        s.wait(lambda: s.js(INDICATOR)["update"] == "failed" and not self.worker_state(s)["waiting"], 30,
               lambda: f"the failed update was not shown: {s.js(INDICATOR)} {self.worker_state(s)}; "
                       f"the worker's script asked for {asked() - looks} times since the look")
        self.assertEqual(s.js(INDICATOR)["updateReason"], "damaged")
        self.assertEqual(set(self.worker_state(s)["caches"]), {"another app", old})
        shutil.copytree(second, site.dir, dirs_exist_ok=True)

        # The open app looks again when the network comes back, at most once an hour.
        before = asked()
        s.js("dispatchEvent(new Event('online'))")
        s.js("document.dispatchEvent(new Event('visibilitychange'))")
        self.assertEqual(s.js(INDICATOR)["update"], "failed")
        s.js("numbarioOffline.checkedAt -= 2 * 3600 * 1000; dispatchEvent(new Event('online'))")
        kept = lambda: (lambda i: i["update"] == "waiting" or i["version"] == new_version)(s.js(INDICATOR))
        s.wait(kept, 30, f"the open app did not keep the new version: {s.js(INDICATOR)} {self.worker_state(s)}")
        self.assertIn(new, self.worker_state(s)["caches"])
        self.assertEqual(asked(), before + 1)
        self.assertFalse(s.js(second_build), "the open app took files of the new version")
        self.assertIn("another app", self.worker_state(s)["caches"])

        # Once the new version has taken over, a second window still loading the old one gets the
        # files of its own build, even with the server already holding the new ones.
        s.wait(lambda: s.js(INDICATOR)["version"] == new_version and self.worker_state(s)["active"] == "activated", 30,
               f"the new version did not take over: {s.js(INDICATOR)} {self.worker_state(s)}")
        module = lambda build: s.js_async(
            "const done = arguments[arguments.length - 1];"
            f"fetch('numbario.js?v={build}').then((r) => r.text()).then(done, (e) => done(String(e)))")
        second = lambda build: "numbarioSecondBuild" in module(build)
        self.assertFalse(second(old_build), f"a loading window got the new version's module: {self.kept(s)}")
        self.assertTrue(second(new_build))

        # The app closed and started again: the new version takes over at that start at the latest,
        # and the start after shows it.
        s.browser.navigate("about:blank")
        self.visit(s)
        self.wait_worker(s, new, "the next start")
        self.assertIn("another app", self.worker_state(s)["caches"])
        self.visit(s)
        self.assertTrue(s.js(second_build))
        self.indicator(s, "ready", "the next start")
        self.assertEqual(s.js(INDICATOR)["version"], site.version())

    def test_a_new_deploy_reaches_an_open_app_and_the_next_start(self):
        self.update("chromium")

    # ---- saying why it is not ready ----

    def test_the_indicator_says_why_no_copy_can_be_kept(self):
        def no_worker(site, s):
            (site.dir / "service-worker.js").unlink()

        def altered_files(site, s):  # as an upload tool that changes line endings would
            app = site.dir / "app.js"
            app.write_bytes(app.read_bytes().replace(b"\n", b"\r\n"))

        def tiny_quota(site, s):
            s.browser.cdp("Storage.overrideQuotaForOrigin", {"origin": site.server.url.rstrip("/"), "quotaSize": 1024})

        cases = [  # name, what goes wrong, the reason shown
            ("the worker's script answers 404", no_worker, "damaged"),
            ("the folder's files are not the version", altered_files, "damaged"),
            ("no room for the copy", tiny_quota, "quota"),
        ]
        for name, fault, reason in cases:
            with self.subTest(name):
                site = Site(self)
                s = self.session(site.url)
                fault(site, s)
                s.load()
                shown = self.indicator(s, "failed", name)
                self.assertEqual((shown["reason"], shown["label"]), (reason, "オフライン不可"))

    def test_the_indicator_and_its_details_pass_the_accessibility_audit(self):
        if not AXE.exists():
            self.fail(f"axe-core is not installed: run npm ci in {AXE.parents[2]}")
        site = Site(self)
        s = self.session(site.url)
        self.visit(s)
        self.indicator(s, "ready", "first visit")
        s.js(AXE.read_text(encoding="utf-8") + "\nreturn 0;")
        self.assertEqual(s.js_async(RUN_AXE, WCAG_A_AA), [], "the page with its indicator")
        s.click("#offlineState")
        s.wait(lambda: s.js("return document.getElementById('offlineDetails').open"), 10, "the details did not open")
        self.assertEqual(s.js_async(RUN_AXE, WCAG_A_AA), [], "the indicator's details")

    def test_the_indicator_is_shown_only_from_a_server(self):
        s = self.session(SITE / "index.html")
        s.browser.navigate(s.url)
        s.wait(lambda: s.js("return document.readyState === 'complete'"), 30, "the page did not load")
        self.assertIsNone(s.js(INDICATOR))

    # ---- two builds without a worker ----

    def two_builds(self, engine, cases):
        for name, fault, words in cases:
            with self.subTest(name, engine=engine):
                site = Site(self)
                (site.dir / "service-worker.js").unlink()
                fault(site.dir)
                s = self.session(site.url, engine)
                s.browser.navigate(s.url)
                text = s.wait(lambda: s.js(ERROR_BOX), 30, f"{name}: no error box")
                self.assertIn(words, text)
                self.assertIn("再読み込み", text)

    def test_a_file_kept_from_a_half_uploaded_deploy_is_fetched_again(self):
        """Apache lets browsers keep the files named by build: a page that met the old script under the
        new build's name shows the error box, and once the upload is whole opens again with its own."""
        site = Site(self, "apache .htaccess")
        (site.dir / "service-worker.js").unlink()
        second = pathlib.Path(tempfile.mkdtemp(prefix="numbario-second-"))
        self.addCleanup(shutil.rmtree, second, True)
        shutil.copytree(site.dir, second, dirs_exist_ok=True)
        new_build = another_build(second)[1]
        for name in os.listdir(second):
            if name != "app.js":  # the upload has not reached it yet
                shutil.copy(second / name, site.dir)
        s = self.session(site.url)
        s.browser.navigate(s.url)
        self.assertIn("版がそろっていない", s.wait(lambda: s.js(ERROR_BOX), 30, "no error box"))
        self.assertEqual(site.get(f"app.js?v={new_build}")["Cache-Control"], KEPT_FOR_GOOD)
        shutil.copy(second / "app.js", site.dir)
        s.browser.navigate(s.url)  # the page opens again, as a teacher does
        s.wait(lambda: s.js("return self.numbarioSecondBuild === true && !!document.body && document.body.dataset.ready === '1'"), 30,
               f"the page did not open with the whole upload: {s.js(ERROR_BOX)}")
        self.assertIsNone(s.js(ERROR_BOX))
        self.drill(s)

    def test_a_page_and_a_module_of_two_builds_never_run_together(self):
        self.two_builds("chromium", [
            ("module of another build", other_module, "版がそろっていない"),
            ("script of another build", other_script, "版がそろっていない"),
            # offline.js alone says it, with the frame it carries
            ("no script", lambda d: (d / "app.js").unlink(), "版がそろっていない"),
            ("no module", lambda d: (d / "numbario.js").unlink(), "読み込めません"),
        ])

    # ---- the other engines ----

    def offline(self, engine):
        site = Site(self)
        s = self.session(site.url, engine)
        self.visit(s)
        self.wait_worker(s, site.cache(), "first visit")
        self.indicator(s, "ready", "first visit")
        self.go_offline(s, site)
        self.drill(s)

    def test_offline_in_webkit(self):
        self.offline("webkit")

    def test_offline_in_firefox(self):
        self.offline("firefox")

    def test_update_in_webkit_and_firefox(self):
        for engine in ("webkit", "firefox"):
            with self.subTest(engine=engine):
                self.update(engine)

    def test_two_builds_in_webkit_and_firefox(self):
        for engine in ("webkit", "firefox"):
            self.two_builds(engine, [("module of another build", other_module, "版がそろっていない")])


def another_build(folder):
    """Makes the site in folder a build of its own, its module marked; returns the old and new build."""
    old = re.search(r'data-build="([0-9a-f]+)"', (folder / "index.html").read_text(encoding="utf-8")).group(1)
    new = old[::-1] if old[::-1] != old else "0" * len(old)
    for name in ("index.html", "numbario.js", "app.js", "offline.js", "style.css"):
        path = folder / name
        path.write_text(path.read_text(encoding="utf-8").replace(old, new), encoding="utf-8")
    with open(folder / "numbario.js", "a", encoding="utf-8") as f:
        f.write("self.numbarioSecondBuild = true;\n")
    return old, new


def other_module(folder):
    path = folder / "numbario.js"
    path.write_text(re.sub(r'(\.module = ")[0-9a-f]+', r"\g<1>000000000000", path.read_text(encoding="utf-8")),
                    encoding="utf-8")


def other_script(folder):
    path = folder / "app.js"
    path.write_text(re.sub(r'(\.script = ")[0-9a-f]+', r"\g<1>000000000000", path.read_text(encoding="utf-8")),
                    encoding="utf-8")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", head[16:24])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SITE = pathlib.Path(sys.argv.pop(1)).resolve()
    unittest.main()
