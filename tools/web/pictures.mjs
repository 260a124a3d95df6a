// How each generated picture travels to the page. Most go as one WebP of
// their visible part (transparent margins cut off). A picture that differs
// from a related one (an animation frame, a dial step, a lit lamp) only in a
// small area goes as that area alone, laid over the related picture at run
// time. A picture with the rooms' bad-signal grain goes without its grain,
// which the page draws again (page/noise.js).
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { domeGrain } = require('../../src/backends/web/page/noise.js');

// The generator's grain: strength and seed from the picture's name.
const GRAIN_STRENGTH = 0.9;
const grainSeed = (name) => (name.length * 7919) >>> 0;

// Mean difference between neighbouring pixels: grain makes it large.
function roughness(p) {
  const { width: w, height: h, data: d } = p;
  let s = 0;
  for (let y = 0; y < h; y += 2)
    for (let x = 1; x < w; x++) {
      const i = (y * w + x) * 4;
      s += Math.abs(d[i] - d[i - 4]) + Math.abs(d[i + 1] - d[i - 3]) + Math.abs(d[i + 2] - d[i - 2]);
    }
  return s / (w * Math.ceil(h / 2));
}

function opaque(p) {
  for (let i = 3; i < p.data.length; i += 4) if (p.data[i] !== 255) return false;
  return true;
}

// The grain taken off, if the generator's grain is what lies on it.
export function withoutGrain(name, p) {
  if (!name.endsWith('_NOISE') || !opaque(p)) return null;
  const clean = { width: p.width, height: p.height, data: p.data.slice() };
  domeGrain(clean.data, p.width, p.height, grainSeed(name), GRAIN_STRENGTH, false);
  // The right grain leaves the drawing smooth; any other leaves it rougher.
  if (roughness(clean) > 0.2 * roughness(p)) return null;
  return { clean, seed: grainSeed(name), strength: GRAIN_STRENGTH };
}

// The smallest rectangle holding every pixel with some opacity.
export function visibleBox(p) {
  const { width: w, height: h, data: d } = p;
  let x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (let y = 0; y < h; y++)
    for (let x = 0; x < w; x++)
      if (d[(y * w + x) * 4 + 3] !== 0) {
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        if (y > y1) y1 = y;
      }
  return x1 < 0 ? { x: 0, y: 0, w: 0, h: 0 } : { x: x0, y: y0, w: x1 - x0 + 1, h: y1 - y0 + 1 };
}

// The smallest rectangle holding every pixel where a and b differ.
export function differenceBox(a, b) {
  const w = a.width, h = a.height, da = a.data, db = b.data;
  let x0 = w, y0 = h, x1 = -1, y1 = -1;
  const rowBytes = w * 4;
  for (let y = 0; y < h; y++) {
    const row = y * rowBytes;
    let first = -1, last = -1;
    for (let i = 0; i < rowBytes; i++)
      if (da[row + i] !== db[row + i]) {
        first = i;
        break;
      }
    if (first < 0) continue;
    for (let i = rowBytes - 1; i >= first; i--)
      if (da[row + i] !== db[row + i]) {
        last = i;
        break;
      }
    x0 = Math.min(x0, first >> 2);
    x1 = Math.max(x1, last >> 2);
    if (y < y0) y0 = y;
    y1 = y;
  }
  return x1 < 0 ? { x: 0, y: 0, w: 0, h: 0 } : { x: x0, y: y0, w: x1 - x0 + 1, h: y1 - y0 + 1 };
}

export function crop(p, box) {
  const out = new Uint8Array(box.w * box.h * 4);
  for (let y = 0; y < box.h; y++)
    out.set(p.data.subarray(((box.y + y) * p.width + box.x) * 4, ((box.y + y) * p.width + box.x + box.w) * 4), y * box.w * 4);
  return { width: box.w, height: box.h, data: out };
}

// Related pictures a picture may be laid over: in its folder, of its size,
// named by a shorter part of its name ("2N_CLOSE" for "2N_CLOSE5",
// "CHESTOPEN_UPPER" for "CHESTOPEN_UPPER_GLASS") or the first of its
// numbered family ("CHEST_UPPER0" for "CHEST_UPPER7"). Each candidate comes
// before the picture in (length, number) order, so no chain loops.
export function relatedNames(path, all) {
  const slash = path.indexOf('/');
  const folder = path.slice(0, slash), name = path.slice(slash + 1);
  const out = new Set();
  for (let i = name.length - 1; i > 0; i--) {
    const c = name[i];
    const boundary = c === '_' || (/\d/.test(c) && !/\d/.test(name[i - 1]));
    if (boundary && all.has(`${folder}/${name.slice(0, i)}`)) out.add(`${folder}/${name.slice(0, i)}`);
  }
  const m = /^(.*?)(\d+)$/.exec(name);
  if (m) {
    let best = null;
    for (const other of all) {
      if (!other.startsWith(`${folder}/${m[1]}`)) continue;
      const mm = /^(\d+)$/.exec(other.slice(folder.length + 1 + m[1].length));
      if (mm && Number(mm[1]) < Number(m[2]) && (best === null || Number(mm[1]) < best)) best = Number(mm[1]);
    }
    if (best !== null) out.add(`${folder}/${m[1]}${best}`);
  }
  return [...out];
}

// How to ship one picture: { kind: 'whole'|'grain'|'over', box, base, ... }.
// `load(path)` gives decoded pixels; `depthOf(path)` the length of a chain.
export function planPicture(path, all, load, depthOf) {
  const p = load(path);
  const plan = planOf(path, p, all, load, depthOf);
  // The page need not clear what an opaque picture covers, and fills a
  // picture of one colour (the fades' grey) instead of copying it.
  plan.opaque = opaque(p);
  plan.solid = solidColour(p);
  return plan;
}

// 0xRRGGBBAA when every pixel is that colour, else -1.
function solidColour(p) {
  const d = p.data;
  for (let i = 4; i < d.length; i++) if (d[i] !== d[i & 3]) return -1;
  return ((d[0] << 24) | (d[1] << 16) | (d[2] << 8) | d[3]) >>> 0;
}

function planOf(path, p, all, load, depthOf) {
  const grain = withoutGrain(path.slice(path.indexOf('/') + 1), p);
  if (grain) return { kind: 'grain', box: { x: 0, y: 0, w: p.width, h: p.height }, pixels: grain.clean,
                      seed: grain.seed, strength: grain.strength, width: p.width, height: p.height };
  const visible = visibleBox(p);
  let best = null;
  for (const base of relatedNames(path, all)) {
    if (depthOf(base) >= 3) continue;
    const b = load(base);
    if (b.width !== p.width || b.height !== p.height) continue;
    const box = differenceBox(p, b);
    if (!best || box.w * box.h < best.box.w * best.box.h) best = { base, box };
  }
  if (best && best.box.w * best.box.h < 0.6 * visible.w * visible.h)
    return { kind: 'over', base: best.base, box: best.box, pixels: crop(p, best.box), width: p.width, height: p.height };
  return { kind: 'whole', box: visible, pixels: crop(p, visible), width: p.width, height: p.height };
}
