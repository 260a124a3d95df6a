// The canvas: the largest 9:16 area inside the viewport's safe area,
// letterboxed in black, its backing store at the device pixel ratio (a 3x
// phone draws at 1080 x 1920). The view's back layers are composed once per
// change into a second canvas; each frame copies it and draws the rest over.
const REF_W = 720, REF_H = 1280;
const DRAW_FLOATS = 8;
const MAX_DECODE_WAIT = 100;  // ms a frame may wait for its pictures

class Painter {
  constructor(canvas, assets) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d', { alpha: false });
    this.assets = assets;
    this.base = document.createElement('canvas');
    this.baseCtx = this.base.getContext('2d', { alpha: false });
    this.baseVersion = -1;
    this.waitingSince = -1;
    this.safe = document.getElementById('safe');
    this.width = 0;
    this.height = 0;
  }

  // Places the canvas; returns true when the backing size changed.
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
    const st = this.canvas.style;
    st.width = `${pw / dpr}px`;
    st.height = `${ph / dpr}px`;
    st.left = `${left + (vw - pw / dpr) / 2}px`;
    st.top = `${top + (vh - ph / dpr) / 2}px`;
    if (pw === this.width && ph === this.height) return false;
    this.width = this.canvas.width = this.base.width = pw;
    this.height = this.canvas.height = this.base.height = ph;
    this.baseVersion = -1;
    return true;
  }

  // Reference rectangle to device pixels [x, y, w, h].
  rect(items, o) {
    const kx = this.width / REF_W, ky = this.height / REF_H;
    const x0 = items[o + 2], y0 = items[o + 3], x1 = items[o + 4], y1 = items[o + 5];
    return [x0 * kx, (REF_H - y1) * ky, (x1 - x0) * kx, (y1 - y0) * ky];
  }

  drawItem(ctx, items, o) {
    const kind = items[o], picture = items[o + 1], alpha = Math.round(items[o + 6] * 255) / 255;
    let [x, y, w, h] = this.rect(items, o);
    ctx.globalAlpha = alpha;
    if (kind <= 1) {
      if (picture < 0) return;
      const image = this.assets.image(picture);
      if (!image) return;
      if (kind === 1) {
        // An item box's small picture sits inside its frame, keeping its proportions.
        const side = Math.min(w, h) * 0.72;
        x += (w - side) / 2; y += (h - side) / 2; w = h = side;
      }
      const t = this.assets.table[picture];
      if (t[PIC_KIND] === KIND_WHOLE && (t[PIC_CW] !== t[PIC_W] || t[PIC_CH] !== t[PIC_H])) {
        const kx = w / t[PIC_W], ky = h / t[PIC_H];
        if (t[PIC_CW] > 0) ctx.drawImage(image, x + t[PIC_X] * kx, y + t[PIC_Y] * ky, t[PIC_CW] * kx, t[PIC_CH] * ky);
      } else {
        ctx.drawImage(image, x, y, w, h);
      }
      return;
    }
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

  allReady(items, count) {
    let ready = true;
    for (let k = 0; k < count; k++) {
      const p = items[k * DRAW_FLOATS + 1];
      if (items[k * DRAW_FLOATS] > 1 || p < 0) continue;
      if (this.assets.image(p) === null) ready = false;
      this.assets.ahead(p);
    }
    return ready;
  }

  // One frame (js_bridge.h dome_js_draw). 1 when drawn with every picture.
  draw(items, count, baseCount, baseVersion, adCard, adSeconds, banner) {
    this.assets.frame++;
    const ready = this.allReady(items, count);
    const now = performance.now();
    if (!ready) {
      if (this.waitingSince < 0) this.waitingSince = now;
      if (now - this.waitingSince < MAX_DECODE_WAIT && this.drawnOnce) return 0;
    }
    this.waitingSince = -1;
    const ctx = this.ctx;
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'high';
    if (baseVersion !== this.baseVersion || !this.baseWhole) {
      const b = this.baseCtx;
      b.imageSmoothingEnabled = true;
      b.imageSmoothingQuality = 'high';
      b.globalAlpha = 1;
      b.fillStyle = '#000';
      b.fillRect(0, 0, this.width, this.height);
      for (let k = 0; k < baseCount; k++) this.drawItem(b, items, k * DRAW_FLOATS);
      this.baseVersion = baseVersion;
      this.baseWhole = ready;
    }
    ctx.globalAlpha = 1;
    ctx.drawImage(this.base, 0, 0);
    for (let k = baseCount; k < count; k++) this.drawItem(ctx, items, k * DRAW_FLOATS);
    ctx.globalAlpha = 1;
    this.drawAds(ctx, adCard, adSeconds, banner);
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
