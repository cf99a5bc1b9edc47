// The hosted page's service worker: keeps every file of one version and serves the page from them.
'use strict';

// VERSION (the hash of the files), BUILT (the build's date, YYYY-MM-DD) and FILES (their names,
// relative to this worker) are written in right after 'use strict' when tools/web/make_site.py
// seals the folder.

const BASE = new URL('./', self.location.href).href;
// Caches are shared by the whole origin: the folder's address keeps two copies of the site apart,
// and only caches of this prefix are ever deleted here.
const PREFIX = `numbario ${BASE} `;
const CACHE = PREFIX + VERSION;
const KEYS = new Set(FILES.map((name) => new URL(name, BASE).href));

// The same hash as the build's: each file's name and size on a line each, then its bytes.
async function versionOf(bodies) {
  const text = new TextEncoder();
  const parts = [];
  FILES.forEach((name, i) => {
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

// Every file past the HTTP cache, each body read as soon as its response arrives: a response left
// unread holds its connection, and over HTTP/1.1 the other files would wait for it for ever when
// nothing lets the browser keep them (Cache-Control: no-store). The files are kept only if together
// they are exactly this version, so a deploy caught half-copied installs nothing and is tried again
// on a later visit; the version already kept stays in use.
async function install() {
  const files = await Promise.all(FILES.map(async (name) => {
    let response;
    try {
      response = await fetch(new Request(new URL(name, BASE), { cache: 'reload', credentials: 'same-origin' }));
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
  const version = await versionOf(files.map((f) => f.body));
  if (version !== VERSION) throw new InstallError('damaged', `the server holds version ${version}, not ${VERSION}`);
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(FILES.map((name, i) => cache.put(new URL(name, BASE).href, new Response(files[i].body, {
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

// Taking over removes every older version of this folder, and nothing of any other.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n)));
  })());
});

// A page asks which version this is and whether every file of it is kept.
async function status() {
  const cache = await caches.open(CACHE);
  const kept = await Promise.all([...KEYS].map((key) => cache.match(key)));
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

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  const key = url.href === BASE ? `${BASE}index.html` : url.href;
  if (!KEYS.has(key)) return;
  event.respondWith((async () => {
    const kept = await caches.open(CACHE).then((cache) => cache.match(key));
    return kept || fetch(request);
  })());
});
