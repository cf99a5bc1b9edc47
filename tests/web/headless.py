"""Headless Chromium on a fresh profile, for the checks that run the page's module."""
import contextlib
import pathlib
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

CHROME_FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync"]

# A fresh module instance of the page (its own WebApp; the page's own one is left alone), once the
# face has loaded. Scripts run with `M` and `app` in scope and call done(result).
WITH_APP = """
const done = arguments[arguments.length - 1];
const args = Array.from(arguments).slice(0, -1);
(async () => {
  const M = await createNumbario();
  await document.fonts.load('bold 100px NumbarioGothic');
  const app = new M.WebApp();
  try {
    %s
  } finally {
    app.delete();
  }
})().catch(e => done({error: String(e)}));
"""


@contextlib.contextmanager
def page(path):
    profile = tempfile.mkdtemp(prefix="numbario-chromium-")
    options = Options()
    for flag in CHROME_FLAGS + ["--user-data-dir=" + profile]:
        options.add_argument(flag)
    options.binary_location = shutil.which("chromium") or "chromium"
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "chromedriver"), options=options)
    try:
        driver.set_script_timeout(300)
        driver.get(pathlib.Path(path).resolve().as_uri())
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def run_with_app(driver, body, *args):
    result = driver.execute_async_script(WITH_APP % body, *args)
    if isinstance(result, dict) and "error" in result:
        raise RuntimeError("the page's module failed: " + result["error"])
    return result
