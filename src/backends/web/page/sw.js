// Offline play: the service worker keeps one build whole in one cache. The
// page and the game's code are cached when it installs; the rest when the
// page, once this worker controls it, asks for the whole build to be kept,
// in the background while the game plays (an update fetches the whole new
// build before it waits). The page is told when every file is kept. A new
// build waits until no tab runs the old one, or until a tab takes it at the
// player's tap, so a page never gets files of two builds.
const BUILD = '@BUILD@';
const SHELL = @SHELL@;
const REST = @REST@;
// The picture sets, one a pixel-width class: a device keeps the one its page chose.
const SETS = @SETS@;
const CACHE = `dome-escape-${BUILD}`;
const href = (f) => new URL(f, self.registration.scope).href;
const OURS = new Set([...SHELL, ...REST, ...SETS.flat()].map(href));
const KEEP_AT_ONCE = 4;

// The set of which `has` holds the most files (the page's, or the old
// build's cache), or none.
async function setOf(has) {
  const counts = await Promise.all(SETS.map(async (files) => {
    let n = 0;
    for (const f of files) if (await has(href(f))) n++;
    return n;
  }));
  const most = Math.max(0, ...counts);
  return most > 0 ? SETS[counts.indexOf(most)] : [];
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(SHELL);
    if (self.registration.active) await cache.addAll([...REST, ...(await setOf((u) => caches.match(u)))]);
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

// Keeps every file of the build not kept yet; true when all are. The first
// file that finds no network ends the round (the page asks again when the
// connection is back), so an offline round costs one request, not hundreds.
let keeping = null;
async function keepAll(named) {
  const cache = await caches.open(CACHE);
  const have = new Set((await cache.keys()).map((r) => r.url));
  const wanted = [...SHELL, ...REST, ...(await setOf((u) => named.has(u)))].map(href);
  const missing = wanted.filter((u) => !have.has(u));
  let offline = false;
  const worker = async () => {
    while (missing.length && !offline) {
      const url = missing.shift();
      try {
        const r = await fetch(url);
        if (r.ok) await cache.put(url, r);
      } catch (e) {
        offline = true;
      }
    }
  };
  await Promise.all(Array.from({ length: KEEP_AT_ONCE }, worker));
  const now = new Set((await cache.keys()).map((r) => r.url));
  return wanted.every((u) => now.has(u));
}

self.addEventListener('message', (event) => {
  const data = event.data || {};
  if (data.takeOver) {
    // The player tapped "new version": this build takes over now.
    event.waitUntil(self.skipWaiting());
    return;
  }
  if (!Array.isArray(data.keep)) return;
  event.waitUntil((async () => {
    if (!keeping) keeping = keepAll(new Set(data.keep.map(href))).finally(() => { keeping = null; });
    const ready = await keeping;
    if (event.source) event.source.postMessage({ offlineReady: ready });
  })());
});
