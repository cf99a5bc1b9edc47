// The hosted page's service worker: keeps every file of one version and serves the page from them.
'use strict';

// VERSION (the hash of the files) and FILES (their names, relative to this worker) are put above
// when tools/web/make_site.py seals the folder.

const BASE = new URL('./', self.location.href).href;
// Caches are shared by the whole origin: the folder's address keeps two copies of the site apart.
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

// Every file past the HTTP cache; kept only if together they are exactly this version, so a
// deploy caught half-copied installs nothing and is tried again on a later visit.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(FILES.map(async (name) => {
      const response = await fetch(new Request(new URL(name, BASE), { cache: 'reload', credentials: 'same-origin' }));
      if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
      return response;
    }));
    const bodies = await Promise.all(responses.map((r) => r.arrayBuffer()));
    const version = await versionOf(bodies);
    if (version !== VERSION) throw new Error(`the server holds version ${version}, not ${VERSION}`);
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map((name, i) => cache.put(new URL(name, BASE).href, new Response(bodies[i], {
      status: 200,
      headers: { 'Content-Type': responses[i].headers.get('Content-Type') || 'application/octet-stream' },
    }))));
  })());
});

// Taking over removes every older version of this folder.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n)));
  })());
});

// A page that has all its files tells a waiting version it may take over (for the next visit).
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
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
