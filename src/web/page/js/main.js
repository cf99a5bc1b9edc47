// Starts the page: the module, then the card, the full-screen control, the dialogs and the menu built
// from the module's description of the windows, and the keys that reach none of them.
// The hosted page names its build (<html data-build>) and so do its script and module: files of two
// builds, which a browser's cache can pair after a deploy, never run together. When the module cannot
// start, the error box says so rather than leaving an empty window.
async function startModule() {
  const build = document.documentElement.dataset.build;
  const builds = self.numbarioBuilds || {};
  let problem = null;
  if (typeof createNumbario !== 'function') problem = 'notLoaded';
  else if (build && (builds.script !== build || builds.module !== build)) problem = 'mixedBuilds';
  if (!problem) {
    try {
      return await createNumbario();
    } catch (e) {
      console.error(e);
      problem = 'notLoaded';
    }
  }
  showStartProblem(problem);
  return null;
}

// The flash pace: while the module says a step is due, each animation frame hands it the time that
// frame will be seen (its start plus half a frame, so each step lands on the frame nearest its time);
// the module takes the steps due by then from its schedule and draws them.
function flashPace(app) {
  let running = false;
  let last = null;
  let frameMs = 1000 / 60;  // measured as frames come
  const frame = (t) => {
    if (last !== null && t > last) frameMs = Math.min(50, Math.max(4, 0.9 * frameMs + 0.1 * (t - last)));
    last = t;
    app.tick(t + frameMs / 2);
    if (app.dueAt() === null) {
      running = false;
      last = null;
      return;
    }
    requestAnimationFrame(frame);
  };
  const wake = () => {
    if (running) return;
    running = true;
    requestAnimationFrame(frame);
  };
  app.onPace(wake);
  return { wake, running: () => running };
}

(async () => {
  const M = await startModule();
  if (!M) return;
  performance.mark('numbario-module');  // compiled and started
  // The text-fitting rule must measure the face that it draws with; and the face is loaded in each
  // weight the page writes in before first use, as a caption drawn while it loads has no glyphs.
  await Promise.all(['bold 100px NumbarioGothic', '15px NumbarioGothic'].map((font) => document.fonts.load(font)));
  performance.mark('numbario-face');
  const app = new M.WebApp();
  const card = cardView(app, pageElement('card'), pageElement('cardWords'));
  const fullScreen = fullScreenControl(pageElement('fullScreen'), card.focus);
  // The windows as the module describes them; the dialogs' part is read when the first one opens.
  const description = {
    menu: JSON.parse(M.menu()),
    get forms() {
      const forms = JSON.parse(M.forms());
      Object.defineProperty(this, 'forms', { value: forms });
      return forms;
    },
    get universalColors() {
      const colors = JSON.parse(M.universalColors());
      Object.defineProperty(this, 'universalColors', { value: colors });
      return colors;
    },
  };
  const parts = pageElement('formParts');
  let solo = null;
  const dialogs = dialogBox(app, description, (form) => buildForm(form, M.arrangeItems, parts), card, () => solo);
  // While a screen covers the whole window, what lies behind it takes neither the focus nor a click:
  // the modal windows (みんなの端末で, ふりかえり) have that from the browser, the solo screen from this.
  const behind = ['menubar', 'fullScreen', 'card'];
  const cover = (up) => behind.forEach((key) => { pageElement(key).inert = up; });
  const covered = () => solo.isOpen() || document.querySelector('dialog[open]') !== null;
  solo = soloScreen(app, JSON.parse(M.soloScreen()), dialogs.showError, () => {
    app.cancel();
    card.focus();
  }, cover);
  const printer = worksheetPrinter(app, pageElement('printSheets'));
  const share = shareScreen(M, app, card);
  const review = reviewWindow(app, card, dialogs.showChoices);
  const actions = { Replay: () => app.replay(), Print: printer.print, Share: share.open, Review: review.open };
  const menu = menuBar(pageElement('menubar'), description.menu, dialogs.open, card.focus, actions,
    () => app.entryEnabled(true));

  const pace = flashPace(app);
  // Opening a menu pauses the pace, as a dialog does.
  menu.element.addEventListener('focusin', () => app.pause());

  // A screen over the whole window has the keys: the menu's access keys open nothing behind it,
  // neither the page's menu nor the browser's, before any screen's own handler sees them.
  document.addEventListener('keydown', (e) => {
    if (!covered() || !menu.isAccessKey(e)) return;
    e.preventDefault();
    e.stopPropagation();
  }, true);
  document.addEventListener('keydown', (e) => {
    // A dialog's keys are its own, also the one that has just closed it and the one about to open.
    if (dialogs.isOpen() || menu.opening() || (e.target instanceof Element && e.target.closest('dialog'))) return;
    if (menu.element.contains(e.target)) {
      menu.key(e);
      return;
    }
    if (menu.accessKey(e)) return;
    // The key by its name; the module's key table says what it does and whether the browser keeps it.
    if (solo.isOpen()) return;
    const effect = app.keyDown(e.key, e.ctrlKey || e.altKey || e.metaKey, e.repeat);
    if (effect.fullScreen) fullScreen.toggle();
    if (effect.keep) e.preventDefault();
  });

  document.title = app.versionText();
  // The page's test hooks, all here: the module, the WebApp and each part of the page, and what the
  // module gives only the tests.
  window.numbarioTesting = {
    M, app, description, card, fullScreen, dialogs, menu, printer, share, pace, review, solo,
    state: () => M.WebAppTesting.state(app),
    sheetLines: () => M.WebAppTesting.sheetLines(app),
    sheetPages: () => M.WebAppTesting.sheetPages(app),
    fitHeight: (text, width, height) => M.WebAppTesting.fitHeight(text, width, height),
    heapInUse: () => M.WebAppTesting.heapInUse(),
  };
  document.body.classList.remove('loading');
  // A link to a deck for a child's own device: index.html#solo=CODE opens it alone, with the defaults.
  const link = /^#solo=(.*)$/.exec(location.hash);
  if (link) solo.start(decodeURIComponent(link[1]), 0, '0', false);
  document.body.dataset.ready = '1';
  performance.mark('numbario-ready');  // when the menu became usable, on the page's own clock
  card.focus();
})();
