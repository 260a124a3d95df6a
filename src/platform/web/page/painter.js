// The canvases: the largest 9:16 area inside the viewport's safe area,
// letterboxed in black, backing stores at the device pixel ratio (a 3x phone
// draws at 1080 x 1920). The view's back layers are composed on the bottom
// canvas once per change; what lies over them goes on canvases stacked above,
// one per picture that has an alpha (drawn once, its alpha the canvas's
// opacity) and one for each run of opaque ones. A fade then costs the page
// nothing but an opacity, which the browser's compositor blends; pictures are
// scaled to their drawing size once, so a redraw only copies them.
const REF_W = 720, REF_H = 1280;
const DRAW_FLOATS = 8;
const MAX_DECODE_WAIT = 100;  // ms a frame may wait for its pictures

class Painter {
  constructor(canvas, assets) {
    this.canvas = canvas;
    this.assets = assets;
    this.baseCtx = canvas.getContext('2d', { alpha: false });
    this.layers = [];  // { canvas, ctx, key } above the bottom canvas
    this.baseVersion = -1;
    this.waitingSince = -1;
    this.safe = document.getElementById('safe');
    this.width = 0;
    this.height = 0;
    this.place = { left: '0px', top: '0px', width: '0px', height: '0px' };
    this.drawn = [];  // canvases drawn this frame (the benchmark finishes them)
  }

  // Places the canvases; returns true when the backing size changed.
  layout() {
    const s = getComputedStyle(this.safe);
    const inset = (k) => parseFloat(s.getPropertyValue(k)) || 0;
    const left = inset('padding-left'), right = inset('padding-right');
    const top = inset('padding-top'), bottom = inset('padding-bottom');
    const vw = window.innerWidth - left - right, vh = window.innerHeight - top - bottom;
    let w = vw, h = (vw * 16) / 9;
    if (h > vh) { h = vh; w = (vh * 9) / 16; }
    const dpr = window.devicePixelRatio || 1;
    // Whole device pixels, with the CSS size following from them.
    const pw = Math.max(1, Math.round(w * dpr)), ph = Math.max(1, Math.round(h * dpr));
    this.place = { width: `${pw / dpr}px`, height: `${ph / dpr}px`, left: `${left + (vw - pw / dpr) / 2}px`,
      top: `${top + (vh - ph / dpr) / 2}px` };
    for (const c of [this.canvas, ...this.layers.map((l) => l.canvas)]) Object.assign(c.style, this.place);
    if (pw === this.width && ph === this.height) return false;
    this.width = this.canvas.width = pw;
    this.height = this.canvas.height = ph;
    for (const l of this.layers) {
      l.canvas.width = pw;
      l.canvas.height = ph;
      l.key = null;
      l.boxes = null;
    }
    this.baseVersion = -1;
    this.assets.kx = pw / REF_W;
    this.assets.ky = ph / REF_H;
    return true;
  }

  layer(k) {
    while (this.layers.length <= k) {
      const canvas = document.createElement('canvas');
      canvas.className = 'layer';
      canvas.width = this.width;
      canvas.height = this.height;
      Object.assign(canvas.style, this.place);
      (this.layers.length ? this.layers[this.layers.length - 1].canvas : this.canvas).after(canvas);
      this.layers.push({ canvas, ctx: canvas.getContext('2d'), key: null, opacity: '' });
    }
    return this.layers[k];
  }

  // Reference rectangle to device pixels [x, y, w, h].
  rect(items, o) {
    const kx = this.width / REF_W, ky = this.height / REF_H;
    const x0 = items[o + 2], y0 = items[o + 3], x1 = items[o + 4], y1 = items[o + 5];
    return [x0 * kx, (REF_H - y1) * ky, (x1 - x0) * kx, (y1 - y0) * ky];
  }

  // A picture into [x, y, w, h]: its scaled copy when it has one; until then
  // scaled here, more plainly (and the canvas is drawn again once it has).
  blit(ctx, picture, image, x, y, w, h) {
    const rx = Math.round(x), ry = Math.round(y), rw = Math.round(x + w) - rx, rh = Math.round(y + h) - ry;
    const scaled = this.assets.scaled(picture, image, rw, rh);
    if (scaled) {
      // A copy pixel for pixel: no filter to run.
      ctx.imageSmoothingEnabled = false;
      ctx.drawImage(scaled, rx, ry);
      ctx.imageSmoothingEnabled = true;
      return;
    }
    ctx.imageSmoothingQuality = 'low';
    ctx.drawImage(image, x, y, w, h);
    ctx.imageSmoothingQuality = 'high';
    this.plain = true;
  }

  // Where a picture item's pixels go: [x, y, w, h] in device pixels, for
  // the part of the picture that travels.
  target(items, o) {
    const picture = items[o + 1];
    let [x, y, w, h] = this.rect(items, o);
    if (items[o] === 1) {
      // An item box's small picture sits inside its frame, keeping its proportions.
      const side = Math.min(w, h) * 0.72;
      x += (w - side) / 2; y += (h - side) / 2; w = h = side;
    }
    const t = this.assets.table[picture];
    if (t[PIC_KIND] === KIND_WHOLE && (t[PIC_CW] !== t[PIC_W] || t[PIC_CH] !== t[PIC_H])) {
      // Only the visible part travels: it sits where it was in the whole picture.
      const kx = w / t[PIC_W], ky = h / t[PIC_H];
      return [x + t[PIC_X] * kx, y + t[PIC_Y] * ky, t[PIC_CW] * kx, t[PIC_CH] * ky];
    }
    return [x, y, w, h];
  }

  drawItem(ctx, items, o, alpha) {
    const kind = items[o], picture = items[o + 1];
    ctx.globalAlpha = alpha;
    if (kind <= 1) {
      if (picture < 0) return;
      const image = this.assets.image(picture);
      const [x, y, w, h] = this.target(items, o);
      if (image && w > 0 && h > 0) this.blit(ctx, picture, image, x, y, w, h);
      return;
    }
    const [x, y, w, h] = this.rect(items, o);
    const rgb = items[o + 7];
    const colour = `rgb(${(rgb >> 16) & 255},${(rgb >> 8) & 255},${rgb & 255})`;
    // Shapes for overlays above the game: a filled or outlined rectangle, a ring.
    if (kind === 2) {
      ctx.fillStyle = colour;
      ctx.fillRect(x, y, w, h);
    } else {
      ctx.strokeStyle = colour;
      ctx.lineWidth = Math.max(1, (4 * this.width) / REF_W);
      ctx.beginPath();
      if (kind === 3) ctx.rect(x, y, w, h);
      else ctx.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
      ctx.stroke();
    }
  }

  // Black where the view has no picture: around the first one when it is
  // opaque and covers the width (the rooms' walls), else everywhere.
  clearBase(b, items, baseCount) {
    const p = baseCount > 0 && items[0] === 0 ? items[1] : -1;
    const t = p >= 0 ? this.assets.table[p] : null;
    if (t && t[PIC_OPAQUE] && this.assets.ready(p)) {
      const [x, y, w, h] = this.rect(items, 0);
      const top = Math.round(y), bottom = Math.round(y + h);
      if (Math.round(x) <= 0 && Math.round(x + w) >= this.width) {
        if (top > 0) b.fillRect(0, 0, this.width, top);
        if (bottom < this.height) b.fillRect(0, bottom, this.width, this.height - bottom);
        return;
      }
    }
    b.fillRect(0, 0, this.width, this.height);
  }

  // The device-pixel rectangles of items from .. to, a little to spare.
  boxes(items, from, to) {
    const pad = Math.max(2, (4 * this.width) / REF_W);  // outlines reach past their rectangle
    const out = [];
    for (let k = from; k < to; k++) {
      const [x, y, w, h] = this.rect(items, k * DRAW_FLOATS);
      out.push([Math.floor(x - pad), Math.floor(y - pad), Math.ceil(w + 2 * pad), Math.ceil(h + 2 * pad)]);
    }
    return out;
  }

  // Whether every picture drawn plainly before has its scaled copy now.
  sharpNow(items, from, to) {
    for (let k = from; k < to; k++) {
      const o = k * DRAW_FLOATS, p = items[o + 1];
      if (items[o] !== 0 || p < 0) continue;
      const d = this.assets.decoded.get(p);
      if (d && d.scaled && d.scaled.pending) return false;
    }
    return true;
  }

  // Whether every picture is decoded and scaled to its place (a frame
  // waits a little for that rather than scale on the page's thread).
  allReady(items, count) {
    let ready = true;
    for (let k = 0; k < count; k++) {
      const o = k * DRAW_FLOATS, p = items[o + 1];
      if (items[o] > 1 || p < 0) continue;
      const image = this.assets.image(p);
      if (image === null) ready = false;
      else {
        const [x, y, w, h] = this.target(items, o);
        const rx = Math.round(x), ry = Math.round(y), rw = Math.round(x + w) - rx, rh = Math.round(y + h) - ry;
        if (rw > 0 && rh > 0 && !this.assets.scaled(p, image, rw, rh) && !this.assets.noResize) ready = false;
      }
      this.assets.ahead(p);
    }
    return ready;
  }

  // The items over the view as layers: [{ from, to, opacity }].
  groups(items, baseCount, count) {
    const out = [];
    for (let k = baseCount; k < count; k++) {
      const alpha = Math.round(items[k * DRAW_FLOATS + 6] * 255) / 255;
      const last = out[out.length - 1];
      if (alpha < 1) out.push({ from: k, to: k + 1, opacity: alpha });
      else if (last && last.opacity === 1) last.to = k + 1;
      else out.push({ from: k, to: k + 1, opacity: 1 });
    }
    return out;
  }

  // One frame (js_bridge.h dome_js_draw). 1 when drawn with every picture.
  draw(items, count, baseCount, baseVersion, adCard, adSeconds, banner) {
    this.assets.frame++;
    this.drawn.length = 0;
    const ready = this.allReady(items, count);
    const now = performance.now();
    if (!ready) {
      if (this.waitingSince < 0) this.waitingSince = now;
      if (now - this.waitingSince < MAX_DECODE_WAIT && this.drawnOnce) return 0;
    }
    this.waitingSince = -1;
    if (baseVersion !== this.baseVersion || !this.baseWhole || (this.basePlain && this.sharpNow(items, 0, baseCount))) {
      const b = this.baseCtx;
      this.plain = false;
      b.imageSmoothingEnabled = true;
      b.imageSmoothingQuality = 'high';
      b.globalAlpha = 1;
      b.fillStyle = '#000';
      this.clearBase(b, items, baseCount);
      for (let k = 0; k < baseCount; k++) this.drawItem(b, items, k * DRAW_FLOATS, 1);
      this.baseVersion = baseVersion;
      this.baseWhole = ready;
      this.basePlain = this.plain;
      this.drawn.push(b);
    }
    const groups = this.groups(items, baseCount, count);
    if (adCard || banner) groups.push({ ads: `${adCard} ${adSeconds} ${banner}`, opacity: 1 });
    groups.forEach((g, n) => {
      const l = this.layer(n);
      const key = g.ads || `${ready} ${Array.from(items.subarray(g.from * DRAW_FLOATS, g.to * DRAW_FLOATS),
        (v, i) => (i % DRAW_FLOATS === 6 ? 0 : v)).join(',')}`;
      if (key !== l.key || (l.plain && !g.ads && this.sharpNow(items, g.from, g.to))) {
        const ctx = l.ctx;
        this.plain = false;
        // Only what the layer held before is cleared: most hold a few buttons.
        for (const r of l.boxes || []) ctx.clearRect(r[0], r[1], r[2], r[3]);
        l.boxes = g.ads ? [[0, 0, this.width, this.height]] : this.boxes(items, g.from, g.to);
        ctx.imageSmoothingEnabled = true;
        ctx.imageSmoothingQuality = 'high';
        if (g.ads) this.drawAds(ctx, adCard, adSeconds, banner);
        else for (let k = g.from; k < g.to; k++) this.drawItem(ctx, items, k * DRAW_FLOATS, 1);
        ctx.globalAlpha = 1;
        l.key = key;
        l.plain = this.plain;
        this.drawn.push(ctx);
      }
      const opacity = String(g.opacity);
      if (l.opacity !== opacity) l.canvas.style.opacity = l.opacity = opacity;
      if (l.canvas.hidden) l.canvas.hidden = false;
    });
    for (let n = groups.length; n < this.layers.length; n++) {
      const l = this.layers[n];
      if (!l.canvas.hidden) l.canvas.hidden = true;
    }
    this.drawnOnce = true;
    return ready ? 1 : 0;
  }

  text(ctx, s, refY, refSize) {
    const k = this.width / REF_W;
    ctx.font = `bold ${Math.round(refSize * k)}px sans-serif`;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText(s, this.width / 2, (REF_H - refY) * (this.height / REF_H));
  }

  // The advertisement stand-in (web_ads.h): the banner strip and the cards.
  drawAds(ctx, card, seconds, banner) {
    const ky = this.height / REF_H, kx = this.width / REF_W;
    if (banner && !card) {
      ctx.fillStyle = 'rgb(250,235,120)';
      ctx.fillRect(0, (REF_H - 112.5) * ky, this.width, 112.5 * ky);
      ctx.fillStyle = 'rgb(60,50,0)';
      this.text(ctx, 'BANNER ADVERTISEMENT', 56, 34);
    }
    if (!card) return;
    ctx.fillStyle = 'rgb(25,40,90)';
    ctx.fillRect(0, 0, this.width, this.height);
    ctx.fillStyle = '#fff';
    this.text(ctx, 'ADVERTISEMENT', 700, 56);
    let close = 'CLOSE';
    if (card === 1) {
      if (seconds > 0) { this.text(ctx, `REWARD IN ${seconds}`, 560, 42); close = 'SKIP'; }
      else this.text(ctx, 'REWARD EARNED', 560, 42);
    }
    ctx.fillStyle = 'rgb(240,240,240)';
    ctx.fillRect(500 * kx, (REF_H - 1250) * ky, 200 * kx, 120 * ky);
    ctx.strokeStyle = 'rgb(30,30,30)';
    ctx.lineWidth = Math.max(1, 2 * kx);
    ctx.strokeRect(500 * kx, (REF_H - 1250) * ky, 200 * kx, 120 * ky);
    ctx.fillStyle = 'rgb(30,30,30)';
    const k = this.width / REF_W;
    ctx.font = `bold ${Math.round(36 * k)}px sans-serif`;
    ctx.fillText(close, 600 * kx, (REF_H - 1190) * ky);
  }
}
