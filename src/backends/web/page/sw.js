// Offline play: the service worker keeps one build whole in one cache. The
// page and the game's code are cached when it installs; the pictures and
// clips as the page fetches them (an update fetches the whole new build
// before it takes over). A new build waits until no tab runs the old one,
// then replaces it at once, so a page never gets files of two builds.
const BUILD = '@BUILD@';
const SHELL = @SHELL@;
const REST = @REST@;
// The picture sets, one a pixel-width class: a device fetches the one its page chose.
const SETS = @SETS@;
const CACHE = `dome-escape-${BUILD}`;
const OURS = new Set([...SHELL, ...REST, ...SETS.flat()].map((f) => new URL(f, self.registration.scope).href));

// The set the old build's cache holds most of.
async function setInUse() {
  const counts = await Promise.all(SETS.map(async (files) => {
    let n = 0;
    for (const f of files) if (await caches.match(new URL(f, self.registration.scope).href)) n++;
    return n;
  }));
  return SETS[counts.indexOf(Math.max(...counts))] || [];
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(SHELL);
    if (self.registration.active) await cache.addAll([...REST, ...(await setInUse())]);
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('dome-escape-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

async function fromBuild(request) {
  const cache = await caches.open(CACHE);
  const url = request.mode === 'navigate' ? new URL('./', self.registration.scope).href : request.url;
  const hit = await cache.match(url, { ignoreSearch: request.mode === 'navigate' });
  if (hit) return hit;
  const response = await fetch(request);
  if (response.ok && OURS.has(url)) await cache.put(url, response.clone());
  return response;
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const path = url.href.split('?')[0];
  if (event.request.mode === 'navigate' || OURS.has(path)) event.respondWith(fromBuild(event.request));
  // settings.conf and anything else: the network, as the deployment has it now.
});

// The page names the files it has fetched before this worker took over.
self.addEventListener('message', (event) => {
  const keep = event.data && event.data.keep;
  if (!Array.isArray(keep)) return;
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const f of keep) {
      const url = new URL(f, self.registration.scope).href;
      if (!OURS.has(url) || (await cache.match(url))) continue;
      try {
        const r = await fetch(url);
        if (r.ok) await cache.put(url, r);
      } catch (e) { /* offline now: kept on the next visit */ }
    }
  })());
});
