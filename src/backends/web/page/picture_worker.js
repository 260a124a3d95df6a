// Makes the page's pictures off its thread: decodes a picture's bytes, lays
// a patch over its related picture, draws the rooms' grain again
// (noise.js), and scales the result to the size it is drawn at, so that the
// page only copies it. Runs as a worker where the browser has OffscreenCanvas
// (the page's script holds the same code for a browser without).
//
// A request names a chain of pictures, the related ones first, each with its
// bytes: { kind, blob, width, height (the whole picture, pixels), box (its
// visible part or patch), seed, strength, base (a patch lies over it) }. The
// last one is the picture asked for, made at out.w x out.h. Whole pictures
// that patches lie over are kept a little (within a byte budget), since
// their family's next picture usually follows; others go once made.
const MAKE_WHOLE = 0, MAKE_OVER = 1, MAKE_GRAIN = 2;
const GRAIN_KEPT_FOR = 40;  // requests

// The type of a picture's bytes, by their first 12, or null.
function pictureType(b) {
  const text = (from, to) => String.fromCharCode(...b.subarray(from, to));
  if (text(0, 4) === 'RIFF' && text(8, 12) === 'WEBP') return 'image/webp';
  if (text(4, 8) === 'ftyp') return 'image/avif';
  if (b[0] === 0x89 && text(1, 4) === 'PNG') return 'image/png';
  return null;
}

class PictureMaker {
  constructor(newCanvas, budget) {
    this.newCanvas = newCanvas;  // (w, h) => a canvas
    this.canvases = [null, null];  // reused, so that a picture leaves no canvas to collect: [drawn, read]
    this.budget = budget;
    this.kept = new Map();       // picture index -> { bitmap, bytes }
    this.keptBytes = 0;
    this.queue = Promise.resolve();
    this.grainPixels = null;     // one buffer for the grainy pictures' pixels, reused
    this.sinceGrain = 0;         // requests made since one drew grain
  }

  // A grainy picture's clean pixels, decoded into the reused buffer rather
  // than read back from a canvas (each read-back leaves its pixels to the
  // collector: megabytes a picture); null where the browser has no image
  // decoder for it or cannot give its pixels as RGBA (then read back).
  async cleanPixels(p) {
    const { blob, width: w, height: h, box } = p;
    if (typeof ImageDecoder === 'undefined' || !blob || box.x || box.y || box.w !== w || box.h !== h) return null;
    const type = pictureType(new Uint8Array(await blob.slice(0, 12).arrayBuffer()));
    if (!type || !(await ImageDecoder.isTypeSupported(type))) return null;
    const decoder = new ImageDecoder({ data: blob.stream(), type, colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    try {
      const { image } = await decoder.decode();
      try {
        if (image.visibleRect?.width !== w || image.visibleRect?.height !== h) return null;
        if (this.grainPixels?.width !== w || this.grainPixels?.height !== h) this.grainPixels = new ImageData(w, h);
        const data = this.grainPixels.data;
        const layout = [{ offset: 0, stride: w * 4 }];
        // Pixels of four bytes are copied as they are, the colours put in
        // order here; planar ones (lossy WebP and AVIF: YUV) the browser
        // converts. One that cannot convert refuses the one-plane layout.
        const swap = { RGBA: false, RGBX: false, BGRA: true, BGRX: true }[image.format];
        await image.copyTo(data, swap === undefined ? { format: 'RGBA', colorSpace: 'srgb', layout } : { layout });
        const opaque = swap !== undefined && image.format.endsWith('X');
        if (swap || opaque) {
          for (let i = 0; i < data.length; i += 4) {
            if (swap) { const b = data[i]; data[i] = data[i + 2]; data[i + 2] = b; }
            if (opaque) data[i + 3] = 255;
          }
        }
        this.sinceGrain = 0;
        return this.grainPixels;
      } finally {
        image.close();
      }
    } catch (e) {
      return null;  // read back instead
    } finally {
      decoder.close();
    }
  }

  // A cleared canvas of w x h (one to read pixels from, or one to draw on).
  canvas(w, h, read) {
    let c = this.canvases[read ? 1 : 0];
    if (!c) c = this.canvases[read ? 1 : 0] = this.newCanvas(w, h);
    c.width = w;  // a new size, or the same: cleared either way
    c.height = h;
    return [c, c.getContext('2d', { willReadFrequently: read })];
  }

  // The whole picture (width x height) of chain[k] as a drawable.
  async whole(chain, k) {
    const p = chain[k];
    const kept = this.kept.get(p.index);
    if (kept) {
      this.kept.delete(p.index);  // to the end: used last
      this.kept.set(p.index, kept);
      return kept.bitmap;
    }
    let bitmap;
    if (p.kind === MAKE_WHOLE && p.box.w === p.width && p.box.h === p.height) {
      bitmap = await createImageBitmap(p.blob);
    } else {
      // What goes on the canvas is ready before the canvas is taken.
      const base = p.kind === MAKE_OVER ? await this.whole(chain, k - 1) : null;
      const clean = p.kind === MAKE_GRAIN ? await this.cleanPixels(p) : null;
      const part = p.blob && !clean ? await createImageBitmap(p.blob) : null;
      const [c, ctx] = this.canvas(p.width, p.height, p.kind === MAKE_GRAIN && !clean);
      // The related picture, at this one's pixels (a set may mix sizes).
      if (base) ctx.drawImage(base, 0, 0, p.width, p.height);
      if (part) {
        // A patch replaces what lay there; a cropped picture sits where it was.
        if (p.kind === MAKE_OVER) ctx.clearRect(p.box.x, p.box.y, p.box.w, p.box.h);
        ctx.drawImage(part, p.box.x, p.box.y);
        part.close();
      }
      if (clean) {
        domeGrain(clean.data, p.width, p.height, p.seed, p.strength, true);
        ctx.putImageData(clean, 0, 0);
      } else if (p.kind === MAKE_GRAIN) {
        const pixels = ctx.getImageData(0, 0, p.width, p.height);
        domeGrain(pixels.data, p.width, p.height, p.seed, p.strength, true);
        ctx.putImageData(pixels, 0, 0);
      }
      bitmap = c.transferToImageBitmap ? c.transferToImageBitmap() : await createImageBitmap(c);
      c.width = c.height = 1;  // its pixels go now; the canvas itself is kept for the next
    }
    // A whole picture no patch lies over (a grainy view) is megabytes
    // nothing else needs: the caller lets it go.
    if (p.base) this.keep(p.index, bitmap, p.width * p.height * 4);
    return bitmap;
  }

  keep(index, bitmap, bytes) {
    this.kept.set(index, { bitmap, bytes });
    this.keptBytes += bytes;
    for (const [i, e] of this.kept) {
      if (this.keptBytes <= this.budget || i === index) break;
      e.bitmap.close();
      this.kept.delete(i);
      this.keptBytes -= e.bytes;
    }
  }

  // The picture asked for (the chain's last), its visible part at w x h.
  // One at a time: the canvases are shared, and a kept picture is never let
  // go while another request draws it.
  make(chain, w, h) {
    const job = this.queue.then(() => this.makeNow(chain, w, h));
    this.queue = job.catch(() => {});
    return job;
  }

  async makeNow(chain, w, h) {
    // The grain's buffer is let go once the grainy pictures stop coming.
    if (++this.sinceGrain > GRAIN_KEPT_FOR) this.grainPixels = null;
    const p = chain[chain.length - 1];
    const scale = { resizeWidth: w, resizeHeight: h, resizeQuality: 'high' };
    if (p.kind === MAKE_WHOLE && !this.kept.has(p.index)) {
      // The common case: one decode, scaled on the way.
      if (p.box.w === w && p.box.h === h) return createImageBitmap(p.blob);
      return createImageBitmap(p.blob, scale);
    }
    const whole = await this.whole(chain, chain.length - 1);
    const kept = this.kept.has(p.index);
    const { x, y, w: bw, h: bh } = p.kind === MAKE_WHOLE ? p.box : { x: 0, y: 0, w: p.width, h: p.height };
    if (bw === w && bh === h && x === 0 && y === 0 && bw === p.width && bh === p.height) {
      return kept ? createImageBitmap(whole) : whole;
    }
    try {
      return await createImageBitmap(whole, x, y, bw, bh, scale);
    } finally {
      if (!kept) whole.close();
    }
  }
}

// In a worker: requests by message, answered with the bitmap (transferred)
// or the reason it could not be made.
if (typeof WorkerGlobalScope !== 'undefined' && self instanceof WorkerGlobalScope) {
  let maker = null;
  self.onmessage = async ({ data: { id, chain, w, h, budget } }) => {
    if (!maker) maker = new PictureMaker((cw, ch) => new OffscreenCanvas(cw, ch), budget);
    try {
      const bitmap = await maker.make(chain, w, h);
      self.postMessage({ id, bitmap }, [bitmap]);
    } catch (e) {
      self.postMessage({ id, error: String(e && e.message ? e.message : e) });
    }
  };
}
