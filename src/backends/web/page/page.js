// The page: one tab plays at a time, the game module and the title's
// pictures load, then one game frame per animation frame. Time stands still
// while the page is hidden; hiding it or leaving it is the application-quit
// notification (every screen saves), as when a phone puts an app away.
const PLAY_LOCK = 'dome-escape.play';
const OWNER_KEY = 'dome-escape.owner';
const MUTED_KEY = 'dome-escape.muted';
const PRIVATE_TOLD_KEY = 'dome-escape.private-told';
const UPDATE_CHECK_MS = 30 * 60 * 1000;

const $ = (id) => document.getElementById(id);

function show(id, text) {
  const el = $(id);
  if (text !== undefined) el.querySelector('p').textContent = text;
  el.hidden = false;
}

// One tab plays; another says the game is open elsewhere and waits for it
// to close, then reads the save afresh. Web Locks where the page is a secure
// context; elsewhere (a plain-http address on the LAN) a heartbeat in
// localStorage.
function whenAlone(play) {
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request(PLAY_LOCK, { ifAvailable: true }, (lock) => {
      if (lock) return play();
      show('elsewhere');
      return navigator.locks.request(PLAY_LOCK, () => {
        $('elsewhere').hidden = true;
        return play();
      });
    });
    return;
  }
  const me = `${Date.now()}-${Math.random()}`;
  const fresh = () => {
    try {
      const o = JSON.parse(localStorage.getItem(OWNER_KEY) || 'null');
      return o && o.id !== me && Date.now() - o.t < 3000;
    } catch (e) { return false; }
  };
  const beat = () => { try { localStorage.setItem(OWNER_KEY, JSON.stringify({ id: me, t: Date.now() })); } catch (e) { /* none */ } };
  const start = () => {
    $('elsewhere').hidden = true;
    beat();
    setInterval(beat, 1000);
    addEventListener('pagehide', () => { try { localStorage.removeItem(OWNER_KEY); } catch (e) { /* none */ } });
    play();
  };
  if (!fresh()) return start();
  show('elsewhere');
  const wait = setInterval(() => { if (!fresh()) { clearInterval(wait); start(); } }, 1000);
}

// What the title needs is fetched at once, before anything else happens:
// the game's code and the title's pictures. The rest goes through the
// network gate, which tells the player once when a part is missing offline.
const signs = new Signs($('game'));
const network = new Network((offline) => {
  if (offline) signs.note('connection', NOTES.connection, true);
  else {
    signs.clearNote('connection');
    keepWholeBuild();  // what the worker missed, now that it can
  }
});
const assets = new Assets(DOME_ASSETS, progressBar);
assets.fetch = (file) => network.fetch(file);
const wasmResponse = fetch(DOME_ASSETS.wasm);
for (const i of DOME_ASSETS.first) assets.fetchPicture(i);

// settings.conf beside the page: [text or null, problem or null].
async function readSettings() {
  try {
    const r = await fetch('settings.conf', { cache: 'no-cache' });
    if (r.status === 404 || r.status === 204) return [null, null];
    if (!r.ok) return [null, `cannot be read (${r.status})`];
    return [await r.text(), null];
  } catch (e) {
    return [null, null];  // offline: the deployment's settings come with the next visit
  }
}

function progressBar(loaded, total) {
  const bar = $('progress');
  bar.hidden = loaded >= total;
  bar.firstElementChild.style.width = `${Math.min(100, (100 * loaded) / Math.max(1, total))}%`;
}

// What the game module asks of the page (js_bridge.h lists it). `sound`
// holds the switch the menu flips.
function pageServices(storage, audio, painter, sound) {
  return {
    draw: (items, count, baseCount, overlayCount, card, seconds, banner) => {
      // The banner strip is the page's (signs.js), under the game area.
      signs.banner(banner === 1);
      const whole = painter.draw(items, count, baseCount, overlayCount, card, seconds);
      window.domeDrawnWhole = whole === 1;  // the canvas shows the game's state, every picture in place
      return whole;
    },
    picture: (path) => assets.pictureIndex(path),
    soundOpen: (clip, loop) => audio.open(clip, loop),
    soundPlay: (id) => audio.play(id),
    soundStop: (id) => audio.stop(id),
    soundVolume: (id, v) => audio.volume(id, v),
    muted: () => sound.muted,
    setMuted: (m) => {
      sound.muted = m;
      audio.setMuted(m);
      try { localStorage.setItem(MUTED_KEY, m ? '1' : '0'); } catch (e) { /* kept for this visit only */ }
    },
    storeWrite: (text) => storage.write(text),
    storeError: () => storage.errorText(),
    storeSetAside: () => storage.setAside(),
    openTab: (url) => window.open(url, '_blank', 'noopener'),
    log: (line, warn) => (warn ? console.warn(line) : console.log(line)),
    notice: (text) => show('notice', text),
  };
}

function instantiateWasm(imports, receive) {
  const ready = (r) => receive(r.instance, r.module);
  WebAssembly.instantiateStreaming(wasmResponse, imports).then(ready, async () =>
    // A host that serves .wasm as another type: compile from the bytes.
    ready(await WebAssembly.instantiate(await (await fetch(DOME_ASSETS.wasm)).arrayBuffer(), imports)));
  return {};
}

// A string in the module's memory for the length of one call (0 for none).
function withString(game, s, fn) {
  if (s === null || s === undefined) return fn(0);
  const n = game.lengthBytesUTF8(s) + 1, p = game._malloc(n);
  game.stringToUTF8(s, p, n);
  try { return fn(p); } finally { game._free(p); }
}

async function play() {
  const storage = new SaveStorage();
  const audio = new Audio(assets);
  const painter = new Painter($('game'), assets);
  const sound = { muted: false };
  try { sound.muted = localStorage.getItem(MUTED_KEY) === '1'; } catch (e) { /* no storage: sound on */ }
  audio.setMuted(sound.muted);
  $('notice').querySelector('button').onclick = () => { $('notice').hidden = true; };

  progressBar(0, 1);
  const [[settings, problem], game] = await Promise.all([
    readSettings(),
    DomeModule({ page: pageServices(storage, audio, painter, sound), instantiateWasm }),
    assets.loadFirst(DOME_ASSETS.first),
  ]);
  const str = (s, fn) => withString(game, s, fn);
  const trace = new URLSearchParams(location.search).has('trace') ? 1 : 0;
  const code = str(settings, (sp) => str(problem, (pp) =>
    str(storage.read(), (save) => game._dome_start(sp, pp, save, trace))));
  if (code !== 0) {
    show('notice', 'The game could not start; see the browser console.');
    return;
  }
  storage.askPersist();
  listenToPlayer(game, painter, audio);
  if (sound.muted) signs.mutedStart();
  tellPrivateWindow();
  runFrames(game, painter, audio);
  addTestHooks(game);
}

// The canvas's size, and the fingers on it.
function listenToPlayer(game, painter, audio) {
  const resize = () => {
    painter.layout();
    game._dome_resize(painter.width, painter.height);
    signs.place();
  };
  resize();
  addEventListener('resize', resize);
  // A finger moving left looks further right, as if it pulled the room round.
  const turn = (dx) => withString(game, dx < 0 ? 'turnRightButton' : 'turnLeftButton', (p) => game._dome_click(p));
  new Taps($('game'), {
    release: (nx, ny) => game._dome_release(nx, ny),
    press: (nx, ny, down) => game._dome_press(nx, ny, down ? 1 : 0),
    swipe: turn,
    gesture: () => audio.unlock(),
    hotspots: (held) => game._dome_hotspots(held ? 1 : 0),
    // A card covers the game: nothing behind it is tapped.
    blocked: () => !$('notice').hidden || !$('elsewhere').hidden,
  });
}

// Frames: wall time between them, none while hidden. Once the title is up,
// the rest of the build loads and the worker keeps it.
function runFrames(game, painter, audio) {
  let last = -1, hidden = document.visibilityState === 'hidden';
  // ?bench: each frame's canvas work is finished inside the timed span.
  const bench = new URLSearchParams(location.search).has('bench');
  const frame = (t) => {
    requestAnimationFrame(frame);
    if (hidden) return;
    const start = performance.now();
    game._dome_frame(last < 0 ? 0 : Math.max(0, (t - last) / 1000));
    signs.onScreen(game.UTF8ToString(game._dome_screen()));
    if (bench) for (const ctx of painter.drawn) ctx.getImageData(0, 0, 1, 1);
    last = t;
    if (window.domeFrameTimes) {
      window.domeFrameTimes.push(performance.now() - start);
      window.domeFrameWork?.push(painter.drawn.map((c) => (c.canvas === painter.canvas ? 'frame' : 'view copy')).join('+'));
    }
    if (!window.domeReady && painter.drawnOnce && painter.waitingSince < 0) {
      window.domeReady = true;
      performance.mark('dome-interactive');
      assets.started = true;
      audio.start();
      registerWorker();
      assets.loadRest(audio).then(() => {
        window.domeLoaded = true;
        keepWholeBuild();
      });
    }
  };
  requestAnimationFrame(frame);
  const quit = () => game._dome_quit();
  document.addEventListener('visibilitychange', () => {
    hidden = document.visibilityState === 'hidden';
    if (hidden) {
      quit();
      audio.pause();
    } else {
      last = -1;
      audio.resume();
    }
  });
  addEventListener('pagehide', quit);
}

// Test hooks (docs/web.md): the runner's script language on a store in
// memory, the live game's dump, and a replay of a script in the live game.
function addTestHooks(game) {
  const str = (s, fn) => withString(game, String(s), fn);
  window.domeRunner = (script) => {
    const reply = str(script, (p) => game.UTF8ToString(game._dome_runner(p))).split('\x1e');
    window.domeRunner.exitCode = Number(reply[1]);
    window.domeRunner.errors = reply[2];
    return reply[0];
  };
  window.domeDump = () => game.UTF8ToString(game._dome_dump());
  window.domeReplay = (script, stepsPerFrame = 0) => {
    if (str(script, (p) => game._dome_replay(p, stepsPerFrame)) === 1) return true;
    throw new Error(game.UTF8ToString(game._dome_reply()));
  };
  window.domeReplaying = () => game._dome_replaying() === 1;
  window.domeButton = (name) => {
    const r = str(name, (p) => game.UTF8ToString(game._dome_button(p)));
    return r ? r.split(' ').map(Number) : null;
  };
  window.domeMemory = () => game.HEAPU8.length;
  window.domeQuit = () => game._dome_quit();
  window.domeUnfetched = () => assets.unfetched;
}

whenAlone(() => new Promise(() => {
  play().catch((e) => {
    console.error(e);
    show('notice', `The game could not start: ${e.message}`);
  });
}));

// Offline play, once the title is up: the worker's first fetches then come
// from the browser's cache instead of competing with the title's. Once it
// controls the page it is asked to keep the whole build (in the background:
// the page plays on), and answers when it has every file; a new build that
// waits for this page is offered on the title and the menu, and taken at a tap.
let workerRegistration = null;

function registerWorker() {
  if (!('serviceWorker' in navigator) || /[?&]nosw\b/.test(location.search)) return;
  const sw = navigator.serviceWorker;
  sw.addEventListener('message', (e) => {
    if (e.data && typeof e.data.offlineReady === 'boolean') {
      window.domeOfflineReady = e.data.offlineReady;
      signs.offlineReady(e.data.offlineReady);
    }
  });
  let applying = false;
  sw.addEventListener('controllerchange', () => {
    if (applying) {
      // The new build took over: the game saves and starts again at its title.
      window.domeQuit?.();
      location.reload();
      return;
    }
    keepWholeBuild();
  });
  sw.register('sw.js').then((reg) => {
    workerRegistration = reg;
    const offer = () => {
      if (!reg.waiting || !sw.controller) return;
      signs.newVersion(() => {
        applying = true;
        signs.newVersion(null);
        reg.waiting?.postMessage({ takeOver: true });
      });
    };
    offer();
    reg.addEventListener('updatefound', () => {
      const w = reg.installing;
      if (w) w.addEventListener('statechange', () => { if (w.state === 'installed') offer(); });
    });
    // A game kept in the background for days still hears of a new build.
    const check = () => reg.update().catch(() => {});
    setInterval(check, UPDATE_CHECK_MS);
    document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'visible') check(); });
    keepWholeBuild();
  }).catch((e) => console.warn(`dome-escape: no offline play (${e.message})`));
}

// Asks the worker that controls the page to keep every file of the build.
function keepWholeBuild() {
  const c = navigator.serviceWorker && navigator.serviceWorker.controller;
  if (c) c.postMessage({ keep: assets.files() });
}

// A private window forgets the save when it closes: said once in the window.
async function tellPrivateWindow() {
  try {
    if (sessionStorage.getItem(PRIVATE_TOLD_KEY)) return;
    let ephemeral = !('serviceWorker' in navigator) && window.isSecureContext;
    if (!ephemeral && navigator.storage && navigator.storage.estimate) {
      // Private windows get a small quota that lives in memory.
      const { quota } = await navigator.storage.estimate();
      ephemeral = quota > 0 && quota < PRIVATE_QUOTA;
    }
    if (!ephemeral) return;
    sessionStorage.setItem(PRIVATE_TOLD_KEY, '1');
    signs.note('private', NOTES.private);
  } catch (e) { /* storage switched off: the save notice says so when it fails */ }
}
const PRIVATE_QUOTA = 150 * 1024 * 1024;
