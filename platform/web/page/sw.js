// Keeps the game for offline play: every file the page needs is cached on install. The network
// comes first, so a new build is picked up as soon as it is online; the cache answers when not.
'use strict';
const CACHE = 'gullible';
const FILES = ['./', 'index.html', 'page.css', 'page.js', 'gullible.js', 'gullible.wasm', 'gullible.data',
               'manifest.webmanifest', 'icon-192.png', 'icon-256.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

function isGameFile(url) {
  const scope = new URL('./', self.location).href;
  return url.href.startsWith(scope) && FILES.includes(url.href.slice(scope.length) || './');
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  // Runner scripts and anything else not part of the game go straight to the network.
  const bare = new URL(url.pathname, url.origin);
  if (!isGameFile(bare)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(event.request);
      if (response.ok) await cache.put(bare.href, response.clone());
      return response;
    } catch (offline) {
      const kept = await cache.match(bare.href);
      if (kept) return kept;
      throw offline;
    }
  })());
});
