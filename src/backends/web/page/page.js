// The page: one tab plays at a time, the game module and the title's
// pictures load, then one game frame per animation frame. Time stands still
// while the page is hidden; hiding it or leaving it is the application-quit
// notification (every screen saves), as when a phone puts an app away.
const PLAY_LOCK = 'dome-escape.play';
const OWNER_KEY = 'dome-escape.owner';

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
// the game's code and the title's pictures.
const assets = new Assets(DOME_ASSETS, progressBar);
const wasmResponse = fetch(DOME_ASSETS.wasm);
for (const i of DOME_ASSETS.first) assets.fetchPicture(i);

// settings.conf beside the page: [text or null, problem or null].
async function readSettings() {
  try {
    const r = await fetch('settings.conf', { cache: 'no-cache' });
    if (r.status === 404) return [null, null];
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

async function play() {
  const storage = new SaveStorage();
  const audio = new Audio(assets);
  const painter = new Painter($('game'), assets);
  let game = null;  // the module, once running
  const page = {
    draw: (items, count, baseCount, overlayCount, version, card, seconds, banner) => {
      const whole = painter.draw(items, count, baseCount, overlayCount, version, card, seconds, banner);
      window.domeDrawnWhole = whole === 1;  // the canvas shows the game's state, every picture in place
      return whole;
    },
    picture: (path) => assets.pictureIndex(path),
    soundOpen: (clip, loop) => audio.open(clip, loop),
    soundPlay: (id) => audio.play(id),
    soundStop: (id) => audio.stop(id),
    soundVolume: (id, v) => audio.volume(id, v),
    storeWrite: (text) => storage.write(text),
    storeError: () => storage.errorText(),
    storeSetAside: () => storage.setAside(),
    openTab: (url) => window.open(url, '_blank', 'noopener'),
    log: (line, warn) => (warn ? console.warn(line) : console.log(line)),
    notice: (text) => show('notice', text),
  };
  $('notice').querySelector('button').onclick = () => { $('notice').hidden = true; };

  progressBar(0, 1);
  const instantiateWasm = (imports, receive) => {
    const ready = (r) => receive(r.instance, r.module);
    WebAssembly.instantiateStreaming(wasmResponse, imports).then(ready, async () =>
      // A host that serves .wasm as another type: compile from the bytes.
      ready(await WebAssembly.instantiate(await (await fetch(DOME_ASSETS.wasm)).arrayBuffer(), imports)));
    return {};
  };
  const [[settings, problem], module] = await Promise.all([
    readSettings(),
    DomeModule({ page, instantiateWasm }),
    assets.loadFirst(DOME_ASSETS.first),
  ]);
  const withString = (s, fn) => {
    if (s === null || s === undefined) return fn(0);
    const n = module.lengthBytesUTF8(s) + 1, p = module._malloc(n);
    module.stringToUTF8(s, p, n);
    try { return fn(p); } finally { module._free(p); }
  };
  const trace = new URLSearchParams(location.search).has('trace') ? 1 : 0;
  const code = withString(settings, (sp) => withString(problem, (pp) =>
    withString(storage.read(), (save) => module._dome_start(sp, pp, save, trace))));
  if (code !== 0) {
    show('notice', 'The game could not start; see the browser console.');
    return;
  }
  game = module;
  storage.askPersist();

  const resize = () => {
    painter.layout();
    game._dome_resize(painter.width, painter.height);
  };
  resize();
  addEventListener('resize', resize);
  new Taps($('game'), (nx, ny) => game._dome_release(nx, ny), () => audio.unlock(),
    (held) => game._dome_hotspots(held ? 1 : 0));

  // Frames: wall time between them, none while hidden.
  let last = -1, hidden = document.visibilityState === 'hidden';
  // ?bench: each frame's canvas work is finished inside the timed span.
  const bench = new URLSearchParams(location.search).has('bench');
  const frame = (t) => {
    requestAnimationFrame(frame);
    if (hidden) return;
    const start = performance.now();
    game._dome_frame(last < 0 ? 0 : Math.max(0, (t - last) / 1000));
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
        if (navigator.serviceWorker && navigator.serviceWorker.controller)
          navigator.serviceWorker.controller.postMessage({ keep: assets.files() });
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

  // Test hooks (README): the runner's script language on a store in memory,
  // the live game's dump, and a replay of a script in the live game.
  window.domeRunner = (script) => {
    const reply = withString(String(script), (p) => module.UTF8ToString(module._dome_runner(p))).split('\x1e');
    window.domeRunner.exitCode = Number(reply[1]);
    window.domeRunner.errors = reply[2];
    return reply[0];
  };
  window.domeDump = () => module.UTF8ToString(module._dome_dump());
  window.domeReplay = (script, stepsPerFrame = 0) => {
    if (withString(String(script), (p) => module._dome_replay(p, stepsPerFrame)) === 1) return true;
    throw new Error(module.UTF8ToString(module._dome_reply()));
  };
  window.domeReplaying = () => module._dome_replaying() === 1;
  window.domeButton = (name) => {
    const r = withString(String(name), (p) => module.UTF8ToString(module._dome_button(p)));
    return r ? r.split(' ').map(Number) : null;
  };
  window.domeMemory = () => module.HEAPU8.length;
  window.domeUnfetched = () => assets.unfetched;
}

whenAlone(() => new Promise(() => {
  play().catch((e) => {
    console.error(e);
    show('notice', `The game could not start: ${e.message}`);
  });
}));

// Offline play, once the title is up: the worker's first fetches then come
// from the browser's cache instead of competing with the title's.
function registerWorker() {
  if (!('serviceWorker' in navigator) || /[?&]nosw\b/.test(location.search)) return;
  navigator.serviceWorker.register('sw.js').catch((e) => console.warn(`dome-escape: no offline play (${e.message})`));
}
