// Keeps every file of the page so the game starts with no network. The build writes the list
// and a version that changes with any file: a new build is cached whole under its own name and
// the old one is dropped only once the new one is complete.
"use strict";

const CACHE = "farm-@VERSION@";
const FILES = [@FILES@];
// The address's options do not make a new file: the files go by their path alone.
const OWN = new Set(FILES.map((file) => new URL(file, self.location).pathname));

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

// The page's own files come from the network while there is one, so a new build shows on its
// first load rather than on the one after, and each copy that comes is kept for a load with no
// network, when the kept ones serve. Anything else goes to the network as usual.
self.addEventListener("fetch", (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== "GET" || url.origin !== self.location.origin)
        return;
    const own = OWN.has(url.pathname);
    if (!own && request.mode !== "navigate")
        return;
    event.respondWith(networkFirst(event, url.origin + url.pathname, own));
});

async function networkFirst(event, key, own) {
    const request = event.request;
    const cache = await caches.open(CACHE);
    let response;
    try {
        // Past the browser's own cache too, which may hold the old build for a while; an
        // unchanged file costs a revalidation.
        response = await fetch(request, { cache: "no-cache" });
    } catch (error) {
        const kept = (await cache.match(key)) ||
                     (request.mode === "navigate" ? await cache.match("./index.html") : undefined);
        if (kept)
            return kept;
        throw error;
    }
    if (!own)
        return response;
    if (!response.ok)
        return (await cache.match(key)) || response;  // a server's error: the kept copy serves
    // Kept while the page already reads it; a full storage costs the offline copy, not the load.
    event.waitUntil(cache.put(key, response.clone()).catch((error) => {
        console.info(`offline cache: ${key} not kept (${error.message})`);
    }));
    return response;
}
