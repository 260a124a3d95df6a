// How sharp the page is on a phone at a device pixel ratio of 3 (360 x 780
// CSS px, a canvas of 1080 x 1920), another build beside this one:
//   node bench/web/crisp_shots.mjs --old DIR [--out docs/gallery/web_dpr3_compare.png]
// Plays tests/scripts/gallery.txt in both builds to the shots named below,
// takes each page's screenshot and puts the same parts of them side by side,
// the old build left, enlarged three times (one device pixel a 3 x 3 block),
// so that an edge's spread shows. It also prints, for each shot, how many
// device pixels an edge of the picture takes to rise (the mean width of the
// steps from dark to light along its rows): about one for a sharp picture.
import fs from 'node:fs';
import path from 'node:path';

import { launch, root, sleep } from '../../tests/web/browser.mjs';
import { galleryWalk } from '../../tests/web/gallery_walk.mjs';
import { edgeWidth } from '../../tests/web/sharpness.mjs';
import { decodePng, encodePng } from '../../tools/web/png.mjs';
import { startServer } from '../../tools/web/serve.mjs';

const argv = process.argv.slice(2);
const opt = (k, d) => (argv.includes(k) ? argv[argv.indexOf(k) + 1] : d);
if (!opt('--old')) {
  console.error('usage: node bench/web/crisp_shots.mjs --old DIR [--out FILE]');
  process.exit(2);
}
const out = path.resolve(opt('--out', path.join(root, 'docs/gallery/web_dpr3_compare.png')));
// [shot, crop x, y, w, h in device pixels of the 1080 x 2340 screenshot]
const PARTS = [['chest', 300, 760, 300, 220], ['hint_en', 120, 620, 300, 220]];
const ZOOM = 3;

async function shots(site) {
  const served = await startServer({ root: site, port: 0 });
  const browser = await launch();
  const taken = new Map();
  try {
    const page = await browser.newPage();
    await page.emulate({ viewport: { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
      userAgent: (await browser.userAgent()).replace('Headless', '') + ' Mobile' });
    await page.goto(`http://127.0.0.1:${served.port}/?nosw`, { waitUntil: 'load' });
    await page.waitForFunction(() => window.domeReady === true && window.domeLoaded === true, { timeout: 120000 });
    for await (const name of galleryWalk(page, PARTS.map(([n]) => n))) {
      await page.waitForFunction(() => window.domeDrawnWhole === true, { timeout: 10000 }).catch(() => {});
      await sleep(300);
      taken.set(name, decodePng(Buffer.from(await page.screenshot({ type: 'png' }))));
    }
    // The browser's own text at this ratio, for the measure's scale.
    await page.evaluate(() => {
      const d = document.createElement('div');
      d.textContent = 'the magnifying glass in the drawer of the armchair';
      Object.assign(d.style, { position: 'fixed', left: '40px', top: '200px', width: '100px', zIndex: 9,
        font: '15px sans-serif', color: '#222', background: '#fff8ea' });
      document.body.appendChild(d);
    });
    await sleep(100);
    taken.set('text', decodePng(Buffer.from(await page.screenshot({ type: 'png' }))));
  } finally {
    await browser.close();
    served.server.close();
  }
  return taken;
}

function crop(img, x0, y0, w, h, zoom) {
  const data = new Uint8Array(w * zoom * h * zoom * 4);
  for (let y = 0; y < h * zoom; y++)
    for (let x = 0; x < w * zoom; x++) {
      const s = ((y0 + Math.floor(y / zoom)) * img.width + x0 + Math.floor(x / zoom)) * 4;
      data.set(img.data.subarray(s, s + 4), (y * w * zoom + x) * 4);
    }
  return { width: w * zoom, height: h * zoom, data };
}

// Pictures side by side in rows, a gap of grey between them.
function sheet(rows) {
  const gap = 12;
  const width = Math.max(...rows.map((r) => r.reduce((s, p) => s + p.width + gap, gap)));
  const height = rows.reduce((s, r) => s + Math.max(...r.map((p) => p.height)) + gap, gap);
  const data = new Uint8Array(width * height * 4).fill(96);
  let y = gap;
  for (const row of rows) {
    let x = gap;
    for (const p of row) {
      for (let r = 0; r < p.height; r++) data.set(p.data.subarray(r * p.width * 4, (r + 1) * p.width * 4), ((y + r) * width + x) * 4);
      x += p.width + gap;
    }
    y += Math.max(...row.map((p) => p.height)) + gap;
  }
  return encodePng(width, height, data);
}

const before = await shots(path.resolve(opt('--old')));
const after = await shots(path.join(root, 'build-web/site'));
console.log(`the browser's own text: an edge rises over ${edgeWidth(after.get('text'), 120, 600, 300, 220).toFixed(2)} ` +
  'device pixels');
const rows = [];
for (const [name, x, y, w, h] of PARTS) {
  const a = before.get(name), b = after.get(name);
  if (!a || !b) throw new Error(`no shot ${name}`);
  console.log(`${name}: an edge rises over ${edgeWidth(a, x, y, w, h).toFixed(2)} device pixels before, ` +
    `${edgeWidth(b, x, y, w, h).toFixed(2)} after`);
  rows.push([crop(a, x, y, w, h, ZOOM), crop(b, x, y, w, h, ZOOM)]);
}
fs.writeFileSync(out, sheet(rows));
console.log(`wrote ${path.relative(root, out)}`);
