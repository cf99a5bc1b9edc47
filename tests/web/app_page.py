"""The page opened in one engine for checks that run its module directly, on a fresh instance of it."""
import contextlib

from page_session import page_url, shared_browser

# A fresh module instance of the page (its own WebApp; the page's own one is left alone), once the
# face has loaded. Scripts run with `M`, `app` and `args` in scope and call done(result).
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
def page(engine, path):
    """The page freshly loaded in the process's browser of the engine."""
    browser = shared_browser(engine)
    browser.navigate(page_url(path))
    yield browser


def run_with_app(browser, body, *args):
    result = browser.call_async(WITH_APP % body, *args)
    if isinstance(result, dict) and "error" in result:
        raise RuntimeError("the page's module failed: " + result["error"])
    return result
