// The asset set in the page: every picture and clip by its hashed file name.
// Bytes are fetched once (the title's first, then the rest in the order the
// chapter shows them, with the progress bar). The pictures come in a set per
// pixel width, chosen at start by the canvas's width, so that a picture is
// drawn about as large as it was drawn. A picture is made (decoded, laid
// over its related picture, its grain drawn again, scaled to the size it is
// drawn at) off the page's thread, by picture_worker.js; the pictures the
// current view leads to are made ahead. Made pictures are kept within a
// budget of a few canvases' worth of pixels and closed when let go.
const KIND_WHOLE = 0, KIND_OVER = 1;
const CANVASES_KEPT = 1.5; // made pictures kept: this many canvases' worth of pixels
const WORKER_CANVASES = 1; // whole pictures the worker keeps for their family's next
const MAKING_AT_ONCE = 2;  // requests at the worker: one made while the next is read
const AHEAD_MOST = 10;     // of a view's next pictures, the likeliest
const SMALL = 96;          // a picture of at most 1/96 of the budget is small
const FETCH_AT_ONCE = 2;    // packs fetched at once in the background

// The set drawn at most 15 % larger than it was drawn, else the largest,
// of those the browser decodes (a set may need AVIF).
function domeChooseSet(sets, canvasWidth, avif) {
  const usable = [...sets.keys()].filter((k) => avif || !sets[k].avif).sort((a, b) => sets[a].width - sets[b].width);
  return usable.find((k) => sets[k].width * 115 >= canvasWidth * 100) ?? usable[usable.length - 1];
}

// The width the page's canvas will have (painter.js: the largest 9:16 area
// of the viewport, in device pixels).
function domeCanvasWidth() {
  const dpr = window.devicePixelRatio || 1;
  return Math.round(Math.min(window.innerWidth, (window.innerHeight * 9) / 16) * dpr);
}

// Whether the browser decodes AVIF: a promise of true or false, asked once
// (the page's first lines ask it, to fetch the title's pictures early).
function domeAvifSupport(probe) {
  if (!window.domeAvif) {
    const bytes = Uint8Array.from(atob(probe), (c) => c.charCodeAt(0));
    window.domeAvif = typeof createImageBitmap === 'undefined' ? Promise.resolve(false)
      : createImageBitmap(new Blob([bytes], { type: 'image/avif' }))
        .then((b) => { b.close(); return true; }, () => false);
  }
  return window.domeAvif;
}

class Assets {
  constructor(assets, onProgress, canvasWidth = domeCanvasWidth(), avif = domeAvifSupport(assets.avifProbe)) {
    // Each picture: its size in reference units (720 x 1280); how it
    // travels comes with the set, once chosen.
    this.table = assets.pictures.map(([path, w, h, opaque, solid]) => ({ path, w, h, opaque: opaque === 1, solid,
      x: 0, y: 0, cw: w, ch: h }));
    this.next = assets.next || {};
    this.sounds = assets.sounds;
    this.index = new Map(this.table.map((t, i) => [t.path, i]));
    this.bases = new Set();     // pictures a patch lies over (the set tells)
    this.bytes = new Array(this.table.length);    // Promise<Blob>
    this.made = new Map();      // `${i}:${w}x${h}` -> { i, bitmap (null while made), bytes, used }
    this.drawnAt = new Map();   // picture -> [w, h] it was last drawn at
    this.waiting = [[], []];    // requests whose bytes are here: [now, ahead]
    this.making = 0;
    this.madeBytes = 0;         // made and kept
    this.pendingBytes = 0;      // asked for, not made yet
    this.budget = 0;            // canvasSize() sets it
    this.frame = 0;
    this.total = 1;
    this.loaded = 0;
    this.onProgress = onProgress;
    this.failed = new Set();
    this.fetched = new Set();
    this.unfetched = 0;  // pictures the game showed before their bytes had arrived
    this.waitedFor = new Set();
    this.worker = null;
    this.replies = new Map();
    this.requests = 0;
    if (assets.worker && typeof Worker !== 'undefined' && typeof OffscreenCanvas !== 'undefined') {
      try {
        this.worker = new Worker(assets.worker);
        this.worker.onmessage = (e) => this.replies.get(e.data.id)?.(e.data);
        // A worker that cannot start: the pictures are made here instead.
        this.worker.onerror = () => { this.worker = null; };
      } catch (e) {
        this.worker = null;
      }
    }
    // ?set=W: the set of that width (tests that compare with the native frames).
    const asked = assets.sets.findIndex((set) => `${set.width}` === new URLSearchParams(location.search).get('set'));
    this.chosen = Promise.resolve(avif).then((ok) =>
      this.useSet(assets.sets[asked >= 0 ? asked : domeChooseSet(assets.sets, canvasWidth, ok)]));
    // Test hooks (docs/web.md): the set chosen, its files, the made pictures' bytes and budget, a made picture's pixels.
    window.domePictureSet = () => this.setWidth;
    window.domeSetFiles = () => this.files();
    window.domePictureMemory = () => [this.madeBytes, this.budget];
    window.domeMadePixels = (path, w, h) => this.madePixels(path, w, h);
  }

  // A picture as made at w x h, its RGBA pixels in base64 (for the tests).
  async madePixels(path, w, h) {
    const i = this.pictureIndex(path);
    let bitmap;
    while (!(bitmap = this.exact(i, w, h))) {
      if (i < 0 || this.failed.has(i)) throw new Error(`${path}: not made`);
      await new Promise((r) => setTimeout(r, 20));
    }
    const ctx = Object.assign(document.createElement('canvas'), { width: w, height: h }).getContext('2d');
    ctx.drawImage(bitmap, 0, 0);
    const data = ctx.getImageData(0, 0, w, h).data;
    let text = '';
    for (let k = 0; k < data.length; k += 0x8000) text += String.fromCharCode(...data.subarray(k, k + 0x8000));
    return btoa(text);
  }

  useSet(set) {
    this.setWidth = set.width;
    this.packs = set.packs;                       // [file, bytes]
    this.packBytes = new Array(set.packs.length); // Promise<Blob>
    this.table.forEach((t, i) => {
      const [pack, offset, bytes, kind, base, bx, by, bw, bh, seed, strength, scale] = set.pictures[i];
      const whole = kind === KIND_WHOLE;
      Object.assign(t, { pack, offset, bytes, kind, base, seed, strength, box: { x: bx, y: by, w: bw, h: bh },
        pw: Math.round(t.w * scale), ph: Math.round(t.h * scale),
        // The part that travels (a whole picture's visible part), reference units.
        x: whole ? bx / scale : 0, y: whole ? by / scale : 0, cw: whole ? bw / scale : t.w, ch: whole ? bh / scale : t.h });
    });
    this.bases = new Set(this.table.flatMap((t) => (t.kind === KIND_OVER ? [t.base] : [])));
    this.total = set.packs.reduce((s, p) => s + p[1], 0) + Object.values(this.sounds).reduce((s, v) => s + v[1], 0);
  }

  pictureIndex(path) { return this.index.has(path) ? this.index.get(path) : -1; }

  fetchFile(file, size) {
    // Through the page's network gate (network.js) where it has one.
    return (this.fetch ? this.fetch(file) : fetch(file)).then((r) => {
      if (!r.ok) throw new Error(`${file}: ${r.status}`);
      return r.blob();
    }).then((b) => {
      this.loaded += size;
      this.onProgress(this.loaded, this.total);
      return b;
    });
  }

  // The pictures travel in packs (a few dozen requests rather than
  // hundreds): a picture's bytes are a slice of its pack.
  fetchPack(k) {
    if (!this.packBytes[k]) {
      this.packBytes[k] = this.fetchFile(...this.packs[k]);
      // A failed fetch (the network gone) is tried again on the next request.
      this.packBytes[k].catch(() => { this.packBytes[k] = null; });
    }
    return this.packBytes[k];
  }

  fetchPicture(i) {
    if (!this.bytes[i]) {
      this.bytes[i] = this.chosen.then(() => {
        const t = this.table[i];
        return t.bytes ? this.fetchPack(t.pack).then((b) => b.slice(t.offset, t.offset + t.bytes)) : null;
      }).then((b) => { this.fetched.add(i); return b; });
      this.bytes[i].catch(() => { this.bytes[i] = null; });
    }
    return this.bytes[i];
  }

  // The canvas's size in device pixels (the painter's): the scale of the
  // pictures drawn at their own size, and the budget of made pictures.
  canvasSize(w, h) {
    this.kx = w / 720;
    this.ky = h / 1280;
    this.budget = CANVASES_KEPT * w * h * 4;
  }

  // The size in device pixels of a picture's travelling part drawn at its
  // own reference size, rounded as the painter's blit rounds it.
  ownSize(i) {
    const t = this.table[i];
    return [Math.round((t.x + t.cw) * this.kx) - Math.round(t.x * this.kx),
      Math.round((t.y + t.ch) * this.ky) - Math.round(t.y * this.ky)];
  }

  // The picture made at w x h device pixels, or null (it is asked for now).
  exact(i, w, h) {
    this.drawnAt.set(i, [w, h]);
    const e = this.made.get(`${i}:${w}x${h}`);
    if (e && e.bitmap) {
      e.used = this.frame;
      return e.bitmap;
    }
    if (this.started && !this.fetched.has(i) && !this.waitedFor.has(i)) {
      this.waitedFor.add(i);
      this.unfetched++;
    }
    this.request(i, w, h, 0);
    return null;
  }

  // Any size of the picture made so far (drawn scaled meanwhile), or null.
  any(i) {
    for (const e of this.made.values()) {
      if (e.i === i && e.bitmap) {
        e.used = this.frame;
        return e.bitmap;
      }
    }
    return null;
  }

  ready(i) { return i < 0 || this.any(i) !== null; }

  // Asks for a picture at w x h: `urgency` 0 for this frame, 1 ahead.
  request(i, w, h, urgency) {
    const key = `${i}:${w}x${h}`;
    const e = this.made.get(key);
    if (e) {
      // Asked ahead and needed now: to the front.
      if (urgency === 0 && e.urgency === 1 && e.queued) {
        this.waiting[1] = this.waiting[1].filter((k) => k !== key);
        this.waiting[0].push(key);
        e.urgency = 0;
      }
      return;
    }
    // A picture that could not be made is not tried again; one asked ahead
    // waits for room in the budget, those on their way counted.
    const bytes = w * h * 4;
    if (this.failed.has(i) || (urgency === 1 && this.madeBytes + this.pendingBytes + bytes > this.budget)) return;
    const entry = { i, w, h, bitmap: null, bytes, used: this.frame, urgency, queued: false };
    this.made.set(key, entry);
    this.pendingBytes += bytes;
    Promise.all(this.chain(i).map((k) => this.fetchPicture(k))).then((blobs) => {
      if (this.made.get(key) !== entry) return;
      entry.blobs = blobs;
      entry.queued = true;
      this.waiting[entry.urgency].push(key);
      this.pump();
    }, () => this.drop(key, entry));
  }

  // Lets go of a picture on its way (or made: closed).
  drop(key, e) {
    if (this.made.get(key) !== e) return;
    this.made.delete(key);
    if (e.bitmap) {
      e.bitmap.close();
      this.madeBytes -= e.bytes;
    } else {
      this.pendingBytes -= e.bytes;
    }
  }

  // The picture and those it is laid over, the first at the back.
  chain(i) {
    const out = [i];
    while (this.table[out[0]].kind === KIND_OVER) out.unshift(this.table[out[0]].base);
    return out;
  }

  pump() {
    while (this.making < MAKING_AT_ONCE) {
      const key = this.waiting[0].shift() ?? this.waiting[1].shift();
      if (key === undefined) return;
      const e = this.made.get(key);
      if (!e) continue;
      e.queued = false;
      // Asked ahead of a view that has passed and no room now: not made.
      if (e.urgency === 1 && e.used < this.frame - 1 && this.madeBytes + e.bytes > this.budget) {
        this.drop(key, e);
        continue;
      }
      this.making++;
      this.make(e).then((bitmap) => {
        this.making--;
        if (this.made.get(key) !== e) bitmap.close();
        else {
          e.bitmap = bitmap;
          this.pendingBytes -= e.bytes;
          this.madeBytes += e.bytes;
          this.evict();
        }
        this.pump();
      }, (err) => {
        this.making--;
        this.drop(key, e);
        const t = this.table[e.i];
        if (!this.failed.has(e.i)) console.warn(`dome-escape: picture ${t.path} not loaded (${err.message})`);
        this.failed.add(e.i);
        this.pump();
      });
      e.blobs = null;
    }
  }

  make(e) {
    const chain = this.chain(e.i).map((k, n) => {
      const t = this.table[k];
      return { index: k, kind: t.kind, blob: e.blobs[n], width: t.pw, height: t.ph, box: t.box, seed: t.seed,
        strength: t.strength, base: this.bases.has(k) };
    });
    // The worker's keep is a whole picture's worth, the largest of the set:
    // the maker is made once, so a first request for a small picture must
    // not size it.
    this.workerBudget ??= WORKER_CANVASES * Math.max(...this.table.map((t) => t.pw * t.ph)) * 4;
    const budget = this.workerBudget;
    if (!this.worker) {
      if (!this.local) {
        this.local = new PictureMaker((w, h) => Object.assign(document.createElement('canvas'), { width: w, height: h }),
          budget);
      }
      return this.local.make(chain, e.w, e.h);
    }
    const id = ++this.requests;
    return new Promise((resolve, reject) => {
      this.replies.set(id, (reply) => {
        this.replies.delete(id);
        if (reply.bitmap) resolve(reply.bitmap);
        else reject(new Error(reply.error));
      });
      this.worker.postMessage({ id, chain, w: e.w, h: e.h, budget });
    });
  }

  // The pictures a view leads to, made ahead (the build learnt them by
  // playing: DOME_ASSETS.next, by the view's first picture), at the size
  // they were last drawn at, else at their own; and once, the cues' icons,
  // which may show at any tap.
  aheadOf(view) {
    if (!this.started || !this.kx) return;  // the title first
    const cues = this.cuesAhead ? [] : this.table.flatMap((t, i) => (t.path.startsWith('Cue/') ? [i] : []));
    this.cuesAhead = true;
    for (const k of [...(this.next[view] || []).slice(0, AHEAD_MOST), ...cues]) {
      const [w, h] = this.drawnAt.get(k) || this.ownSize(k);
      if (w > 0 && h > 0 && this.table[k].solid < 0) this.request(k, w, h, 1);
    }
  }

  evict() {
    if (this.madeBytes <= this.budget) return;
    // Oldest use first, small pictures last (the buttons, the item boxes'
    // frames, the cues' icons: shown often, made for little); what this
    // frame and the last drew stays.
    const small = (e) => e.bytes * SMALL <= this.budget;
    const order = [...this.made.entries()].filter(([, e]) => e.bitmap)
      .sort((a, b) => small(a[1]) - small(b[1]) || a[1].used - b[1].used);
    for (const [key, e] of order) {
      if (this.madeBytes <= this.budget * 0.9 || e.used >= this.frame - 1) break;
      this.drop(key, e);
    }
  }

  // The title's pictures, made: the title is interactive once they are
  // (the painter asks for them at their size; here their bytes).
  loadFirst(first) { return Promise.all(first.map((i) => this.fetchPicture(i).catch(() => null))); }

  // Everything else, in the chapter's order, a few packs at a time.
  async loadRest(audio) {
    await this.chosen;
    let next = 0;
    const worker = async () => {
      while (next < this.packs.length) await this.fetchPack(next++).catch(() => {});
    };
    await Promise.all(Array.from({ length: FETCH_AT_ONCE }, worker));
    for (let i = 0; i < this.table.length; i++) this.fetchPicture(i).catch(() => {});
    await audio.loadAll();
  }

  // Every file of the set, for the service worker to keep.
  files() {
    return [...(this.packs || []).map(([f]) => f), ...Object.values(this.sounds).map((v) => v[0])];
  }
}

if (typeof module !== 'undefined') module.exports = { domeChooseSet };
