// The offline copy of the game: every file of the build's manifest
// (files.json: the page, its scripts, the WebAssembly core, the icon and all
// the art) is cached at install, and served from the cache first. The build
// stamps its version below, so a new build replaces the old copy.
"use strict";

const CACHE = "escape-@BUILD@";

async function install() {
  const cache = await caches.open(CACHE);
  const files = await (await fetch("files.json", { cache: "no-store" })).json();
  await cache.addAll(["./", "files.json", ...Object.keys(files)]);
}

self.addEventListener("install", (event) => {
  event.waitUntil(install().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("escape-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(event.request)));
});
