// The game's service worker: the first visit keeps every file of the game in a cache of this build's own, so
// that later visits open and play without the network. The build writes its version and the digest of each
// file in here; a new build is a new worker, which fills a new cache beside the old one and takes over once
// every page of the old one is closed (the game's next start). A file whose bytes do not match its digest (a
// server that changed half way through) fails the whole install: the old version stays, never a mix of two.
'use strict';

const VERSION = '@SNAKE_VERSION@';
const FILES = @SNAKE_FILES@;  // [name, SHA-256 in hex, content type]
const PREFIX = 'snakegame-';
const CACHE = PREFIX + VERSION;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// One file as this build made it: the browser's cache first (the page has just downloaded it), the server
// when that copy is another build's.
async function fetchChecked(name, digest) {
  for (const mode of ['no-cache', 'reload']) {
    const response = await fetch(new Request(name, { cache: mode }));
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    const body = await response.arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', body)) === digest) return body;
  }
  throw new Error(`${name}: the server has another build's file`);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const bodies = await Promise.all(FILES.map(([name, digest]) => fetchChecked(name, digest)));
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map(([name, , type], i) =>
      cache.put(new URL(name, self.registration.scope).href,
        new Response(bodies[i], { headers: { 'Content-Type': type } }))));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    // The first version takes the open page at once (a later one only comes when no page of the old is open).
    await self.clients.claim();
  })());
});

// The page asks which build is in control.
self.addEventListener('message', (event) => {
  if (event.data && event.data.type === 'version' && event.ports[0]) event.ports[0].postMessage(VERSION);
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  // The page opens with any query (?lang=cn, ?level=3): one cached page answers them all.
  let name = url.pathname.slice(scope.pathname.length);
  if (name === '' || request.mode === 'navigate') name = 'index.html';
  if (!FILES.some(([file]) => file === name)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(new URL(name, scope).href);
    return hit || fetch(request);
  })());
});
