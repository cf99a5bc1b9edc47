// The hosted page's service worker: keeps every file of one version and serves the page from them.
'use strict';

// VERSION (the hash of the files), BUILT (the build's date, YYYY-MM-DD) and FILES (each file as the
// page asks for it, relative to this worker: "app.js?v=BUILD" for the files the page asks for with its
// build, the plain name for the others) are written in right after 'use strict' when
// tools/web/make_site.py seals the folder.

const BASE = new URL('./', self.location.href).href;
// Caches are shared by the whole origin: the folder's address keeps two copies of the site apart,
// and only caches of this prefix are ever deleted here.
const PREFIX = `numbario ${BASE} `;
const CACHE = PREFIX + VERSION;
const NAMES = FILES.map((asked) => asked.split('?')[0]);
const KEYS = FILES.map((asked) => new URL(asked, BASE).href);
const PATHS = new Set(NAMES.map((name) => new URL(name, BASE).pathname));
const INDEX = new URL('index.html', BASE).href;
const FOLDER = new URL(BASE).pathname;

// The same hash as the build's: each file's name and size on a line each, then its bytes.
async function versionOf(bodies) {
  const text = new TextEncoder();
  const parts = [];
  NAMES.forEach((name, i) => {
    parts.push(text.encode(`${name}\n${bodies[i].byteLength}\n`), new Uint8Array(bodies[i]));
  });
  const all = new Uint8Array(parts.reduce((n, p) => n + p.byteLength, 0));
  let at = 0;
  for (const p of parts) {
    all.set(p, at);
    at += p.byteLength;
  }
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', all));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('').slice(0, VERSION.length);
}

// Why an install failed, in the words the page shows: the server's files ("damaged": missing, or
// not this version), no network ("offline": tried again on a later visit), no room ("quota"), or
// storage refused by the device ("storage").
class InstallError extends Error {
  constructor(reason, message) {
    super(message);
    this.reason = reason;
  }
}

function reasonOf(error) {
  if (error instanceof InstallError) return error.reason;
  if (error && error.name === 'QuotaExceededError') return 'quota';
  return 'storage';
}

async function tell(message) {
  const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  for (const page of pages) page.postMessage({ numbario: BASE, ...message });
}

// Every file, each body read as soon as its response arrives: a response left unread holds its
// connection, and over HTTP/1.1 the other files would wait for it for ever when nothing lets the
// browser keep them (Cache-Control: no-store). The files the page has just fetched are taken from
// the browser's cache first, so that a first visit does not fetch them twice; if together they are
// not exactly this version (a copy kept from an older deploy, or one caught half-copied), all are
// fetched again past that cache. The files are kept only if they are this version, so a deploy caught
// half-copied installs nothing and is tried again on a later visit; the version already kept stays in use.
async function fetchAll(mode) {
  return Promise.all(FILES.map(async (name, i) => {
    let response;
    try {
      response = await fetch(new Request(KEYS[i], { cache: mode, credentials: 'same-origin' }));
    } catch (e) {
      throw new InstallError('offline', `${name}: ${e}`);
    }
    if (!response.ok) throw new InstallError('damaged', `${name}: HTTP ${response.status}`);
    const type = response.headers.get('Content-Type') || 'application/octet-stream';
    try {
      return { type, body: await response.arrayBuffer() };
    } catch (e) {
      throw new InstallError('offline', `${name}: ${e}`);
    }
  }));
}

async function install() {
  let files = await fetchAll('default').catch(() => null);
  let version = files && await versionOf(files.map((f) => f.body));
  if (version !== VERSION) {
    files = await fetchAll('reload');
    version = await versionOf(files.map((f) => f.body));
  }
  if (version !== VERSION) throw new InstallError('damaged', `the server holds version ${version}, not ${VERSION}`);
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(KEYS.map((key, i) => cache.put(key, new Response(files[i].body, {
      status: 200,
      headers: { 'Content-Type': files[i].type },
    }))));
  } catch (e) {
    await caches.delete(CACHE);
    throw e;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(install().catch(async (e) => {
    await tell({ failed: reasonOf(e), version: VERSION });
    throw e;
  }));
});

const ownOlder = async () => (await caches.keys()).filter((n) => n.startsWith(PREFIX) && n !== CACHE);

// Taking over removes the older versions of this folder, and nothing of any other; while a window is
// open, the newest of them stays, as a window still loading may yet ask for the files of its version.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const older = await ownOlder();
    const open = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
    await Promise.all(older.slice(0, open.length ? -1 : undefined).map((n) => caches.delete(n)));
  })());
});

// A start of the app in the only window left removes the version kept for loading windows.
async function pruneOnStart(event) {
  const others = (await self.clients.matchAll({ type: 'window', includeUncontrolled: true }))
    .filter((c) => c.id !== event.replacesClientId && c.id !== event.resultingClientId);
  if (others.length === 0) await Promise.all((await ownOlder()).map((n) => caches.delete(n)));
}

// The kept file for a key: from this version first, then from an older one still kept.
async function keptFile(key) {
  const own = await caches.open(CACHE).then((cache) => cache.match(key));
  if (own) return own;
  for (const name of (await ownOlder()).reverse()) {
    const kept = await caches.open(name).then((cache) => cache.match(key));
    if (kept) return kept;
  }
  return undefined;
}

// A page asks which version this is and whether every file of it is kept.
async function status() {
  const cache = await caches.open(CACHE);
  const kept = await Promise.all(KEYS.map((key) => cache.match(key)));
  return { version: VERSION, built: BUILT, complete: kept.every(Boolean) };
}

// A page that has all its files tells a waiting version it may take over: that page keeps what it
// has, and the next start shows the new version. (Asked for every open page's state first, Chromium
// was seen to leave the new version activating for good, and the next start hung on it.)
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
  else if (event.data === 'status' && event.ports[0]) {
    const port = event.ports[0];
    const failed = { version: VERSION, built: BUILT, complete: false };
    event.waitUntil(status().then((s) => port.postMessage(s), () => port.postMessage(failed)));
  }
});

// A file of the folder is answered by its key: the page by its name whatever its query (a link with
// ?utm_source=… opens offline too), any other file with the build it is asked for, if any.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.hash = '';
  if (!PATHS.has(url.pathname) && url.pathname !== FOLDER) return;
  const build = url.searchParams.get('v');
  url.search = '';
  const page = url.href === BASE || url.href === INDEX;
  const key = page ? INDEX : build === null ? url.href : `${url.href}?v=${build}`;
  if (page && request.mode === 'navigate') event.waitUntil(pruneOnStart(event));
  event.respondWith(keptFile(key).then((kept) => kept || fetch(request)));
});
