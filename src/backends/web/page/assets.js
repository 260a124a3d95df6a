// The asset set in the page: every picture and clip by its hashed file name.
// Bytes are fetched once (the title's first, then the rest in the order the
// chapter shows them, with the progress bar); pictures are decoded when the
// game asks for them, with the next few in that order decoded ahead, and
// kept decoded within a memory budget.
const PIC_PATH = 0, PIC_FILE = 1, PIC_BYTES = 2, PIC_W = 3, PIC_H = 4, PIC_X = 5, PIC_Y = 6, PIC_CW = 7,
  PIC_CH = 8, PIC_KIND = 9, PIC_BASE = 10, PIC_SEED = 11, PIC_STRENGTH = 12, PIC_OPAQUE = 13, PIC_SOLID = 14;
const KIND_WHOLE = 0, KIND_OVER = 1, KIND_GRAIN = 2;
const DECODED_BUDGET = 256 * 1024 * 1024;  // bytes of decoded and scaled pixels
const DECODE_AHEAD = 6;
const FETCH_AT_ONCE = 4;

class Assets {
  constructor(assets, onProgress) {
    this.table = assets.pictures;
    this.sounds = assets.sounds;
    this.index = new Map(this.table.map((t, i) => [t[PIC_PATH], i]));
    this.bytes = new Array(this.table.length);    // Promise<Blob>
    this.decoded = new Map();                     // index -> { image, size, used }
    this.decoding = new Map();                    // index -> Promise
    this.decodedBytes = 0;
    this.frame = 0;
    this.total = this.table.reduce((s, t) => s + t[PIC_BYTES], 0) +
      Object.values(this.sounds).reduce((s, v) => s + v[1], 0);
    this.loaded = 0;
    this.onProgress = onProgress;
    this.failed = new Set();
    this.fetched = new Set();
    this.unfetched = 0;  // pictures the game showed before their bytes had arrived
    this.waitedFor = new Set();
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

  fetchPicture(i) {
    if (!this.bytes[i]) {
      const t = this.table[i];
      this.bytes[i] = (t[PIC_FILE] ? this.fetchFile(t[PIC_FILE], t[PIC_BYTES]) : Promise.resolve(null))
        .then((b) => { this.fetched.add(i); return b; });
      // A failed fetch (the network gone) is tried again on the next request.
      this.bytes[i].catch(() => { this.bytes[i] = null; });
    }
    return this.bytes[i];
  }

  // The drawable of a decoded picture, or null (its decode starts).
  image(i) {
    const d = this.decoded.get(i);
    if (d) {
      d.used = this.frame;
      return d.image;
    }
    if (this.started && !this.fetched.has(i) && !this.waitedFor.has(i)) {
      this.waitedFor.add(i);
      this.unfetched++;
    }
    this.decode(i).catch(() => {});
    return null;
  }

  ready(i) { return i < 0 || this.decoded.has(i); }

  ready(i) { return i < 0 || this.decoded.has(i); }

  // Most pictures are drawn at their own reference size: scaled for that as
  // soon as they are decoded (the painter sets kx, ky: device pixels per
  // reference unit), the way the painter's blit rounds them.
  prescale(i, image) {
    if (!this.kx || !image) return;
    const t = this.table[i];
    const cropped = t[PIC_KIND] === KIND_WHOLE;
    const x = cropped ? t[PIC_X] : 0, y = cropped ? t[PIC_Y] : 0;
    const w = cropped ? t[PIC_CW] : t[PIC_W], h = cropped ? t[PIC_CH] : t[PIC_H];
    this.scaled(i, image, Math.round((x + w) * this.kx) - Math.round(x * this.kx),
      Math.round((y + h) * this.ky) - Math.round(y * this.ky));
  }

  // The decoded picture scaled to w x h device pixels once, off the page's
  // thread, so that frames copy it unscaled; null until it is (the caller
  // draws the picture scaled meanwhile). A picture drawn in several places
  // (the item boxes' frames) may need a size or two more, a pixel apart.
  scaled(i, image, w, h) {
    const d = this.decoded.get(i);
    if (!d || w < 1 || h < 1 || this.noResize) return null;
    if (!d.scaled) d.scaled = new Map();
    const key = `${w}x${h}`;
    const s = d.scaled.get(key);
    if (s) return s.bitmap || null;
    if (d.scaled.size >= 4) {
      const [oldKey, old] = d.scaled.entries().next().value;
      if (old.bitmap && old.bitmap.close) old.bitmap.close();
      this.decodedBytes -= old.bytes;
      d.scaled.delete(oldKey);
    }
    const entry = { bitmap: null, bytes: 0 };
    d.scaled.set(key, entry);
    createImageBitmap(image, { resizeWidth: w, resizeHeight: h, resizeQuality: 'high' }).then((bitmap) => {
      if (this.decoded.get(i) !== d || d.scaled.get(key) !== entry) return bitmap.close();
      entry.bitmap = bitmap;
      entry.bytes = w * h * 4;
      this.decodedBytes += entry.bytes;
      this.evict();
    }, () => { this.noResize = true; });
    return null;
  }

  // Whether a scaled copy is still being made.
  scaling(i) {
    const d = this.decoded.get(i);
    return !!(d && d.scaled && [...d.scaled.values()].some((e) => !e.bitmap));
  }

  decode(i) {
    if (this.decoded.has(i)) return Promise.resolve(this.decoded.get(i).image);
    if (this.decoding.has(i)) return this.decoding.get(i);
    const t = this.table[i];
    const job = this.make(t).then((image) => {
      this.decoding.delete(i);
      const size = (t[PIC_KIND] === KIND_WHOLE ? t[PIC_CW] * t[PIC_CH] : t[PIC_W] * t[PIC_H]) * 4;
      this.decoded.set(i, { image, size, used: this.frame });
      this.decodedBytes += size;
      this.prescale(i, image);
      this.evict();
      return image;
    }, (e) => {
      this.decoding.delete(i);
      if (!this.failed.has(i)) console.warn(`dome-escape: picture ${t[PIC_PATH]} not loaded (${e.message})`);
      this.failed.add(i);
      throw e;
    });
    this.decoding.set(i, job);
    return job;
  }

  async make(t) {
    const blob = await this.fetchPicture(this.index.get(t[PIC_PATH]));
    const kind = t[PIC_KIND];
    if (kind === KIND_WHOLE) return blob ? createImageBitmap(blob) : null;
    const canvas = document.createElement('canvas');
    canvas.width = t[PIC_W];
    canvas.height = t[PIC_H];
    const ctx = canvas.getContext('2d', { willReadFrequently: kind === KIND_GRAIN });
    if (kind === KIND_OVER) {
      // Laid over its related picture: that picture, with this area replaced.
      const base = await this.decode(t[PIC_BASE]);
      if (base) this.drawWhole(ctx, t[PIC_BASE], base);
      if (blob) {
        ctx.clearRect(t[PIC_X], t[PIC_Y], t[PIC_CW], t[PIC_CH]);
        ctx.drawImage(await createImageBitmap(blob), t[PIC_X], t[PIC_Y]);
      }
      return canvas;
    }
    ctx.drawImage(await createImageBitmap(blob), 0, 0);
    const pixels = ctx.getImageData(0, 0, t[PIC_W], t[PIC_H]);
    domeGrain(pixels.data, t[PIC_W], t[PIC_H], t[PIC_SEED], t[PIC_STRENGTH], true);
    ctx.putImageData(pixels, 0, 0);
    return canvas;
  }

  // Draws a decoded picture at its own size at the origin.
  drawWhole(ctx, i, image) {
    const t = this.table[i];
    if (t[PIC_KIND] === KIND_WHOLE) ctx.drawImage(image, t[PIC_X], t[PIC_Y]);
    else ctx.drawImage(image, 0, 0);
  }

  // The next pictures in the chapter's order, decoded before they are asked for.
  ahead(i) {
    if (!this.started) return;  // the title first
    for (let k = i + 1; k <= i + DECODE_AHEAD && k < this.table.length; k++)
      if (!this.decoded.has(k) && this.decodedBytes < DECODED_BUDGET * 0.8) this.decode(k).catch(() => {});
  }

  evict() {
    if (this.decodedBytes <= DECODED_BUDGET) return;
    // Oldest use first; what this frame draws stays.
    const order = [...this.decoded.entries()].sort((a, b) => a[1].used - b[1].used);
    for (const [i, d] of order) {
      if (this.decodedBytes <= DECODED_BUDGET * 0.9 || d.used >= this.frame - 1) break;
      if (d.image && d.image.close) d.image.close();
      let scaledBytes = 0;
      for (const e of d.scaled ? d.scaled.values() : []) {
        if (e.bitmap && e.bitmap.close) e.bitmap.close();
        scaledBytes += e.bytes;
      }
      this.decoded.delete(i);
      this.decodedBytes -= d.size + scaledBytes;
    }
  }

  // The title's pictures, decoded: the title is interactive once they are.
  loadFirst(first) { return Promise.all(first.map((i) => this.decode(i).catch(() => null))); }

  // Everything else, in the chapter's order, a few at a time.
  async loadRest(audio) {
    let next = 0;
    const worker = async () => {
      while (next < this.table.length) {
        const i = next++;
        await this.fetchPicture(i)?.catch(() => {});
      }
    };
    await Promise.all(Array.from({ length: FETCH_AT_ONCE }, worker));
    await audio.loadAll();
  }

  // Every file of the set, for the service worker to keep.
  files() {
    return [...this.table.map((t) => t[PIC_FILE]).filter((f) => f), ...Object.values(this.sounds).map((v) => v[0])];
  }
}
