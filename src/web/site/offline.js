// The hosted page's offline side: checks that its files are of one build, registers the service
// worker, shows beside 全画面 whether this device holds a complete copy for offline use, and looks
// for a new version while the app stays open.
// The site's build puts the page's js/frame.js right after 'use strict' (PAGE_IDS, pageElement and
// showStartProblem come from there).
'use strict';

(() => {
  const html = document.documentElement;
  const builds = self.numbarioBuilds || {};

  // The page's script of another build (a browser's cache can keep an older one), or none at all:
  // it cannot say so itself.
  if (builds.script !== html.dataset.build) showStartProblem('mixedBuilds');

  // Files of two builds again. A server may let browsers keep the files named by build for good, so
  // a file caught half-uploaded stays paired with the page under the new build's name: each is asked
  // for again past the browser's cache, and once the server holds this build's script and module,
  // the page opens again with them.
  const build = html.dataset.build;
  if (build && (builds.script !== build || builds.module !== build)) {
    const named = [...document.querySelectorAll('script[src*="?v="], link[href*="?v="]')].map((e) => e.src || e.href);
    const stamped = (texts, part) => texts.some((t) => t.includes(`.${part} = ${JSON.stringify(build)};`));
    Promise.all(named.map((url) => fetch(url, { cache: 'reload' }).then((r) => (r.ok ? r.text() : ''))))
      .then((texts) => { if (stamped(texts, 'script') && stamped(texts, 'module')) location.reload(); }, () => {});
  }

  if (location.protocol === 'file:') return;

  const REASONS = {
    https: 'https でないため',
    storage: 'この端末の設定で保存できません',
    damaged: 'サーバーのファイルが壊れています（もう一度アップロードしてください）',
    quota: '空き容量が足りません',
    offline: 'ネットワークにつながっていません（つながったときに開き直してください）',
    incomplete: '保存したコピーが欠けています（ネットワークにつないで開き直してください）',
  };
  const HOUR = 3600 * 1000;

  // What the indicator shows; the tests read it too.
  const report = {
    state: 'checking',  // checking, saving, ready, failed
    reason: null,       // a key of REASONS, when failed
    version: null,      // of the kept copy, when ready
    built: null,
    update: null,       // a newer version: saving, waiting, or failed
    updateReason: null,
    checkedAt: Date.now(),  // the last time the server was asked for a new version (ms)
  };
  window.numbarioOffline = report;

  // ---- the indicator: a small button before 全画面, its details in a dialog below it ----

  const button = document.createElement('button');
  button.type = 'button';
  button.id = 'offlineState';
  button.setAttribute('aria-haspopup', 'dialog');
  button.setAttribute('aria-expanded', 'false');
  button.setAttribute('aria-controls', 'offlineDetails');
  const label = document.createElement('span');
  button.append(label);

  const details = document.createElement('dialog');
  details.id = 'offlineDetails';
  details.setAttribute('aria-labelledby', 'offlineDetails-title');
  const title = document.createElement('h2');
  title.id = 'offlineDetails-title';
  title.textContent = 'オフラインで使う準備';
  const body = document.createElement('div');
  const close = document.createElement('button');
  close.type = 'button';
  close.textContent = '閉じる';
  details.append(title, body, close);

  const fullScreen = document.getElementById(PAGE_IDS.fullScreen);
  if (fullScreen) fullScreen.before(button);
  else pageElement('menubar').append(button);
  document.body.append(details);

  const shortVersion = () => `${report.version.slice(0, 7)}（${report.built}）`;
  const LABELS = { checking: '確認中', saving: '保存中', ready: 'オフライン可', failed: 'オフライン不可' };

  function paragraphs() {
    const lines = [];
    if (report.state === 'checking') lines.push('この端末の準備を確かめています。');
    if (report.state === 'saving') {
      lines.push('この端末にオフライン用のコピーを作っています。終わるまでネットワークにつないだままにしてください。');
    }
    if (report.state === 'ready') {
      lines.push('この端末には、ネットワークがなくても使える完全なコピーがあります。', `版: ${shortVersion()}`);
    }
    if (report.state === 'failed') {
      lines.push('この端末にはオフライン用のコピーを作れません。ネットワークにつながっている間だけ使えます。');
      lines.push(`理由: ${REASONS[report.reason] || '不明'}`);
    }
    if (report.update === 'saving') lines.push('新しい版を保存しています。');
    if (report.update === 'waiting') lines.push('新しい版は、次に開いたときに使われます。');
    if (report.update === 'failed') {
      lines.push(`新しい版を保存できません（${REASONS[report.updateReason] || '不明'}）。今の版はそのまま使えます。`);
    }
    return lines;
  }

  function render() {
    button.dataset.state = report.state;
    label.textContent = LABELS[report.state];
    button.title = `オフライン: ${LABELS[report.state]}`;
    body.replaceChildren(...paragraphs().map((text) => {
      const p = document.createElement('p');
      p.textContent = text;
      return p;
    }));
  }

  function hide(focus) {
    if (!details.open) return;
    details.close();
    button.setAttribute('aria-expanded', 'false');
    focus.focus();
  }
  const card = () => pageElement('card');
  button.addEventListener('click', () => {
    if (details.open) {
      hide(card());
      return;
    }
    render();
    details.show();
    button.setAttribute('aria-expanded', 'true');
    close.focus();
  });
  close.addEventListener('click', () => hide(card()));
  // Its keys are its own: the card and the menu bar never see them.
  for (const own of [button, details]) {
    own.addEventListener('keydown', (e) => {
      e.stopPropagation();
      if (e.key === 'Escape' && details.open) {
        e.preventDefault();
        hide(button);
      }
    });
  }
  document.addEventListener('pointerdown', (e) => {
    if (details.open && !details.contains(e.target) && !button.contains(e.target)) hide(card());
  });

  function set(changes) {
    Object.assign(report, changes);
    render();
  }
  render();

  // ---- the worker ----

  if (!window.isSecureContext) {
    set({ state: 'failed', reason: 'https' });
    return;
  }
  if (!('serviceWorker' in navigator)) {
    set({ state: 'failed', reason: 'storage' });
    return;
  }

  const loaded = new Promise((resolve) => {
    if (document.readyState === 'complete') resolve();
    else addEventListener('load', resolve, { once: true });
  });
  const ready = new Promise((resolve) => {
    const check = () => document.body.dataset.ready === '1';
    if (check()) {
      resolve();
      return;
    }
    const watch = new MutationObserver(() => {
      if (check()) {
        watch.disconnect();
        resolve();
      }
    });
    watch.observe(document.body, { attributes: true, attributeFilter: ['data-ready'] });
  });

  const folder = new URL('./', location.href).href;
  let failure = null;  // why the latest install failed, as its worker said
  let refresh = () => {};
  navigator.serviceWorker.addEventListener('message', (e) => {
    if (!e.data || e.data.numbario !== folder || !e.data.failed) return;
    failure = e.data.failed;
    refresh();
  });
  navigator.serviceWorker.startMessages();

  const status = (worker) => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (e) => resolve(e.data);
    worker.postMessage('status', [channel.port2]);
  });

  // Why registering failed: no certificate the device trusts, storage refused, or a worker script
  // the server does not have (or has altered); with no network at all it is tried on a later visit.
  async function registerFailure(error) {
    if (error && error.name === 'SecurityError') return /certificate|SSL/i.test(error.message) ? 'https' : 'storage';
    try {
      await fetch('service-worker.js', { cache: 'no-store', method: 'HEAD' });
      return 'damaged';
    } catch {
      return 'offline';
    }
  }

  // A newly installed version may take over once every open page holds all its files (so none
  // mixes two versions); each page keeps what it has, and the next start shows the new version.
  const takeOver = (worker) => {
    if (worker && worker.state === 'installed') worker.postMessage('take-over');
  };

  function watch(registration) {
    // Refreshes overlap (a failed install sends its message and then turns redundant) and the active
    // worker may answer them in any order, so the incoming version is read after the answer.
    const incoming = () => registration.installing || registration.waiting;
    refresh = async () => {
      const active = registration.active;
      if (active) {
        const s = await status(active);
        if (registration.active !== active) return;  // another refresh follows
        const newer = incoming();
        const incomingState = newer ? (newer.state === 'installed' ? 'waiting' : 'saving') : null;
        set({
          state: s.complete ? 'ready' : 'failed',
          reason: s.complete ? null : 'incomplete',
          version: s.version,
          built: s.built,
          update: incomingState || (failure ? 'failed' : null),
          updateReason: incomingState ? null : failure,
        });
      } else if (incoming()) {
        set({ state: 'saving', reason: null, update: null });
      } else {
        set({ state: 'failed', reason: failure, update: null });
      }
    };
    const follow = (worker) => {
      if (!worker) return;
      worker.addEventListener('statechange', () => {
        takeOver(worker);
        refresh();
      });
    };
    takeOver(registration.waiting);
    follow(registration.installing);
    follow(registration.waiting);
    registration.addEventListener('updatefound', () => {
      failure = null;
      follow(registration.installing);
      refresh();
    });
    refresh();

    // An app left open looks for a new version when it is shown again and when the network comes
    // back, at most once an hour.
    const check = () => {
      if (Date.now() - report.checkedAt < HOUR) return;
      report.checkedAt = Date.now();
      registration.update().catch(() => {});
    };
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') check();
    });
    addEventListener('online', check);
  }

  Promise.all([loaded, ready])
    .then(() => navigator.serviceWorker.register('service-worker.js', { updateViaCache: 'none' }))
    .then(watch, async (e) => set({ state: 'failed', reason: await registerFailure(e) }));
})();
