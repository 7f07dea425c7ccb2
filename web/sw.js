// Keeps every file of the page so the game starts with no network. The build writes the list
// and a version that changes with any file: a new build is cached whole under its own name and
// the old one is dropped only once the new one is complete.
"use strict";

const CACHE = "farm-@VERSION@";
const FILES = [@FILES@];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
                        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names
                            .filter((name) => name.startsWith("farm-") && name !== CACHE)
                            .map((name) => caches.delete(name))))
                        .then(() => self.clients.claim()));
});

// The page's own files come from the cache (the address's options do not make a new file);
// anything else goes to the network as usual.
self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(CACHE).then(async (cache) => {
        const cached = await cache.match(request, { ignoreSearch: true });
        if (cached)
            return cached;
        if (request.mode === "navigate") {
            const start = await cache.match("./index.html");
            if (start)
                return start;
        }
        return fetch(request);
    }));
});
