// Keeps the app's files so the installed app starts offline. The build names this version by
// the files' digest: a new build fills a new cache and drops the old one. The service's /v1/
// requests always go to the network.
'use strict';

const version = '@GLINT_BUILD@';
const cacheName = 'glint-' + version;
const files = ['./', 'index.html', 'page.css', 'page.js', 'glint.js', 'glint.wasm', 'glint.data',
               'manifest.webmanifest', 'icons/glint-192.png', 'icons/glint-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((name) => name !== cacheName)
                                                       .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin ||
      url.pathname.includes('/v1/')) {
    return;
  }
  event.respondWith(caches.open(cacheName).then((cache) =>
      cache.match(event.request, {ignoreSearch: true}).then((kept) => kept || fetch(event.request))));
});
