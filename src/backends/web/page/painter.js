// The canvas: the largest 9:16 area inside the viewport's safe area,
// letterboxed in black, its backing store at the device pixel ratio (a 3x
// phone draws at 1080 x 1920). Pictures are made at their drawing size off
// the page's thread (assets.js), so that a frame only copies them.
const REF_W = 720, REF_H = 1280;
const DRAW_FLOATS = 9;
const MAX_DECODE_WAIT = 100;  // ms a frame may wait for its pictures

class Painter {
  constructor(canvas, assets) {
    this.canvas = canvas;
    this.assets = assets;
    this.ctx = canvas.getContext('2d', { alpha: false });
    this.waitingSince = -1;
    this.safe = document.getElementById('safe');
    this.width = 0;
    this.height = 0;
    this.drawn = [];  // canvases drawn this frame (the benchmark finishes them)
    // Frames that waited for their pictures, and those drawn without some
    // after the wait (the benchmark counts them: window.domeWaits()).
    this.held = 0;
    this.partial = 0;
    window.domeWaits = () => [this.held, this.partial];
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
    Object.assign(this.canvas.style, { width: `${pw / dpr}px`, height: `${ph / dpr}px`,
      left: `${left + (vw - pw / dpr) / 2}px`, top: `${top + (vh - ph / dpr) / 2}px` });
    if (pw === this.width && ph === this.height) return false;
    this.width = this.canvas.width = pw;
    this.height = this.canvas.height = ph;
    this.assets.canvasSize(pw, ph);
    return true;
  }

  // Reference rectangle to device pixels [x, y, w, h].
  rect(items, o) {
    const kx = this.width / REF_W, ky = this.height / REF_H;
    const x0 = items[o + 2], y0 = items[o + 3], x1 = items[o + 4], y1 = items[o + 5];
    return [x0 * kx, (REF_H - y1) * ky, (x1 - x0) * kx, (y1 - y0) * ky];
  }

  // A picture into [x, y, w, h]: made at that size, a copy pixel for pixel;
  // until it is, another size of it scaled here (and the canvas is drawn
  // again once it is).
  blit(ctx, picture, x, y, w, h) {
    const rx = Math.round(x), ry = Math.round(y), rw = Math.round(x + w) - rx, rh = Math.round(y + h) - ry;
    if (rw < 1 || rh < 1) return;
    const exact = this.assets.exact(picture, rw, rh);
    if (exact) {
      ctx.imageSmoothingEnabled = false;
      ctx.drawImage(exact, rx, ry);
      ctx.imageSmoothingEnabled = true;
      return;
    }
    this.plain = true;
    const other = this.assets.any(picture);
    if (other) ctx.drawImage(other, x, y, w, h);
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
    if (t.cw !== t.w || t.ch !== t.h) {
      // Only the visible part travels: it sits where it was in the whole picture.
      const kx = w / t.w, ky = h / t.h;
      return [x + t.x * kx, y + t.y * ky, t.cw * kx, t.ch * ky];
    }
    return [x, y, w, h];
  }

  drawItem(ctx, items, o, alpha) {
    const kind = items[o], picture = items[o + 1];
    ctx.globalAlpha = alpha;
    if (kind <= 1) {
      if (picture < 0) return;
      const solid = this.assets.table[picture].solid;
      if (solid >= 0 && kind === 0) {
        // One colour (the fades' grey): a fill costs far less than a copy.
        const [x, y, w, h] = this.rect(items, o);
        ctx.globalAlpha = alpha * ((solid & 255) / 255);
        ctx.fillStyle = `rgb(${solid >>> 24},${(solid >>> 16) & 255},${(solid >>> 8) & 255})`;
        ctx.fillRect(Math.round(x), Math.round(y), Math.round(x + w) - Math.round(x), Math.round(y + h) - Math.round(y));
        return;
      }
      const [x, y, w, h] = this.target(items, o);
      this.blit(ctx, picture, x, y, w, h);
      return;
    }
    const [x, y, w, h] = this.rect(items, o);
    const rgb = items[o + 7];
    const colour = `rgb(${(rgb >> 16) & 255},${(rgb >> 8) & 255},${rgb & 255})`;
    // The overlay's shapes (draw_list.h): a filled rectangle, a band inside
    // a rectangle's edge, a ring across its circle; lines of a device pixel
    // at least, as on the desktop.
    const line = Math.max(1, (items[o + 8] * this.width) / REF_W);
    if (kind === 2) {
      ctx.fillStyle = colour;
      ctx.fillRect(x, y, w, h);
    } else if (kind === 3) {
      const band = Math.min(line, w / 2, h / 2);
      ctx.strokeStyle = colour;
      ctx.lineWidth = band;
      ctx.strokeRect(x + band / 2, y + band / 2, w - band, h - band);
    } else {
      ctx.strokeStyle = colour;
      ctx.lineWidth = line;
      ctx.beginPath();
      ctx.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
      ctx.stroke();
    }
  }

  // Black where the view has no picture: around the first one when it is
  // opaque and covers the width (the rooms' walls), else everywhere.
  clearBase(b, items, baseCount) {
    const p = baseCount > 0 && items[0] === 0 ? items[1] : -1;
    const t = p >= 0 ? this.assets.table[p] : null;
    if (t && t.opaque && this.assets.ready(p)) {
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

  // Whether every picture is made at the size it is drawn at (a frame
  // waits a little for that rather than scale on the page's thread); a
  // picture that cannot be had does not hold the frame.
  allReady(items, count) {
    let ready = true;
    for (let k = 0; k < count; k++) {
      const o = k * DRAW_FLOATS, p = items[o + 1];
      if (items[o] > 1 || p < 0 || (items[o] === 0 && this.assets.table[p].solid >= 0)) continue;
      const [x, y, w, h] = this.target(items, o);
      const rx = Math.round(x), ry = Math.round(y), rw = Math.round(x + w) - rx, rh = Math.round(y + h) - ry;
      if (rw > 0 && rh > 0 && !this.assets.exact(p, rw, rh) && !this.assets.failed.has(p)) ready = false;
    }
    return ready;
  }

  // One frame (js_bridge.h dome_js_draw). 1 when drawn with every picture.
  draw(items, count, baseCount, overlayCount, adCard, adSeconds) {
    this.assets.frame++;
    this.drawn.length = 0;
    const view = baseCount > 0 && items[0] === 0 ? items[1] : -1;
    if (view !== this.view && this.assets.started) {
      this.view = view;
      this.assets.aheadOf(view);
    }
    const ready = this.allReady(items, count);
    const now = performance.now();
    if (!ready) {
      if (this.waitingSince < 0) this.waitingSince = now;
      // Nothing is drawn before the first frame can be drawn whole (the title).
      if (!this.drawnOnce || now - this.waitingSince < MAX_DECODE_WAIT) {
        this.held++;
        return 0;
      }
      this.partial++;
    }
    this.waitingSince = -1;
    // Every layer drawn each time: the pictures are made at their size, so
    // the view costs about one copy of the canvas, as a composed copy of it
    // would, without the memory of one.
    const ctx = this.ctx;
    this.plain = false;
    ctx.globalAlpha = 1;
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'high';
    ctx.fillStyle = '#000';
    this.clearBase(ctx, items, baseCount);
    for (let k = 0; k < baseCount; k++) this.drawItem(ctx, items, k * DRAW_FLOATS, 1);
    const over = (k) =>
      this.drawItem(ctx, items, k * DRAW_FLOATS, Math.round(items[k * DRAW_FLOATS + 6] * 255) / 255);
    for (let k = baseCount; k < count - overlayCount; k++) over(k);
    ctx.globalAlpha = 1;
    this.drawAds(ctx, adCard, adSeconds);
    // The cues and hotspot outlines lie over everything, the stand-in too.
    for (let k = count - overlayCount; k < count; k++) over(k);
    ctx.globalAlpha = 1;
    this.drawn.push(ctx);
    this.drawnOnce = true;
    // A picture scaled here for want of its own size: drawn again once it has it.
    return ready && !this.plain ? 1 : 0;
  }

  text(ctx, s, refY, refSize) {
    const k = this.width / REF_W;
    ctx.font = `bold ${Math.round(refSize * k)}px sans-serif`;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText(s, this.width / 2, (REF_H - refY) * (this.height / REF_H));
  }

  // The advertisement stand-in's cards (web_ads.h); its banner strip is the
  // page's (signs.js).
  drawAds(ctx, card, seconds) {
    if (!card) return;
    const ky = this.height / REF_H, kx = this.width / REF_W;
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
