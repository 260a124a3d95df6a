// Playing the page like a person on a phone: real touch events through the
// DevTools protocol at reference positions of the game, and the native
// runner's view of the same steps to compare with.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { decodePng } from '../../tools/web/png.mjs';
import { root, sleep } from './browser.mjs';

export const native = process.env.DOME_NATIVE || path.join(root, 'build/dome-escape');

// The canvas's place in CSS pixels.
export const gameRect = (page) => page.evaluate(() => {
  const r = document.getElementById('game').getBoundingClientRect();
  return { x: r.left, y: r.top, width: r.width, height: r.height };
});

export async function refToCss(page, x, y) {
  const r = await gameRect(page);
  return { x: r.x + (x / 720) * r.width, y: r.y + ((1280 - y) / 1280) * r.height };
}

// A step's reference position: a tap's, or a shown button's centre.
export async function stepPoint(page, step) {
  if (step[0] === 'tap') return refToCss(page, step[1], step[2]);
  const b = await page.evaluate((n) => window.domeButton(n), step[1]);
  if (!b) throw new Error(`button ${step[1]} is not shown`);
  return refToCss(page, (b[0] + b[2]) / 2, (b[1] + b[3]) / 2);
}

export async function touch(page, at, { secondFinger } = {}) {
  // A second finger lands and lifts while the first is down: the hotspot gesture.
  const lift = await holdFingers(page, secondFinger ? [at, secondFinger] : [at]);
  await lift();
}

// Fingers land one after another at `points` (CSS pixels) and stay; the
// function returned lifts them, the last one first.
export async function holdFingers(page, points) {
  const cdp = await page.createCDPSession();
  const down = points.map((p, i) => ({ x: p.x, y: p.y, id: i + 1 }));
  for (let n = 1; n <= down.length; n++)
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: down.slice(0, n) });
  return async () => {
    for (let n = down.length - 1; n >= 0; n--)
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: down.slice(0, n) });
    await cdp.detach();
  };
}

export const dump = (page) => page.evaluate(() => window.domeDump());

// A fade's last step leaves its alpha a little under 0, by how long the last
// frame was: invisible in any case.
export const settled = (d) => d.replace(/ alpha=-\d+\.\d+/g, ' alpha=0.000');

// Waits until the live game's dump is `expected`.
export async function waitForDump(page, expected, what, timeout = 15000) {
  const end = Date.now() + timeout;
  let got = '';
  expected = settled(expected);
  while (Date.now() < end) {
    got = settled(await dump(page));
    if (got === expected) return;
    await sleep(50);
  }
  throw new Error(`${what}: the game did not reach the native state.\n--- expected\n${expected}--- got\n${got}`);
}

// A step as a runner line: ['tap', X, Y], ['click', NAME], or any other
// command by its words (['hotspots', 'on']).
export const stepLine = (s) =>
  (s[0] === 'tap' ? `tap ${s[1]} ${s[2]}` : s[0] === 'click' ? `click ${s[1]}` : s.join(' '));

// The steps as a script, each followed by its `settle` seconds.
export const scriptOf = (steps, settle = 2) =>
  steps.map((s) => `${stepLine(s)}\nwait ${s.settle ?? settle}\n`).join('');

// The native runner's dumps after each step (each followed by `settle`
// seconds), and its shots, at the phone's 1080 x 1920.
export function nativeRun(steps, { settle = 2, shots = {}, settings = 'ads = none\n', store } = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dome-native-'));
  const conf = path.join(dir, 'settings.conf');
  fs.writeFileSync(conf, settings);
  const lines = ['size 1080 1920', 'wait 0.5', 'dump'];
  if (shots[0]) lines.push(`shot ${path.join(dir, 'shot0.png')}`);
  steps.forEach((s, i) => {
    lines.push(stepLine(s), `wait ${s.settle ?? settle}`, 'dump');
    if (shots[i + 1]) lines.push(`shot ${path.join(dir, `shot${i + 1}.png`)}`);
  });
  const args = ['--headless', '-', '--settings', conf, ...(store ? ['--store', store] : [])];
  const out = execFileSync(native, args, { input: `${lines.join('\n')}\n`, maxBuffer: 1 << 26 }).toString();
  const dumps = out.split(/(?<=^end\n)/m).filter((d) => d.startsWith('screen '));
  const pictures = {};
  for (const k of Object.keys(shots)) pictures[k] = decodePng(fs.readFileSync(path.join(dir, `shot${k}.png`)));
  fs.rmSync(dir, { recursive: true, force: true });
  return { dumps, pictures };
}

// How far two pictures of one size are apart: the mean difference of a
// channel (0 .. 255) and the share of pixels off by more than 48 somewhere.
export function difference(a, b) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  let sum = 0, off = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    let worst = 0;
    for (let c = 0; c < 3; c++) {
      const d = Math.abs(a.data[i + c] - b.data[i + c]);
      sum += d;
      if (d > worst) worst = d;
    }
    if (worst > 48) off++;
  }
  return { mean: sum / ((a.data.length / 4) * 3), off: off / (a.data.length / 4) };
}

export async function screenshot(page) {
  // The canvas shows the game's state with every picture in place.
  await page.waitForFunction(() => window.domeDrawnWhole === true, { timeout: 5000, polling: 'raf' });
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const r = await gameRect(page);
  return decodePng(Buffer.from(await page.screenshot({ clip: r, type: 'png' })));
}

// The tutorial from the language panel into room 1, in English.
export const TUTORIAL = [
  Object.assign(['tap', 360, 510], { settle: 4.5 }),  // English; the opening plays
  Object.assign(['tap', 360, 640], { settle: 4.5 }),  // into the game, through its fade
  ['click', 'turnRightButton'],   // to the bed
  ['tap', 360, 820],              // the box opens
  ['tap', 545, 775],              // take the red key
  ['click', 'goBackButton'],
  ['click', 'itemBox1'],          // select the red key
  ['tap', 360, 850],              // open the box with it
  ['tap', 360, 850],              // take the egg
  ['click', 'goBackButton'],
  ['click', 'itemBox1'],          // select the egg
  ['click', 'itemBox1'],          // enlarge it
  ['click', 'goBackButton'],
  ['click', 'goBackButton'],
  Object.assign(['click', 'goBackButton'], { settle: 3.5 }),  // the tutorial ends; the clean room fades in
];

// One finger down at `from`, moved in `steps` even steps to `to` (CSS
// pixels), then lifted there; `hold(ms)` runs while it is still down.
export async function drag(page, from, to, { steps = 8, hold } = {}) {
  const cdp = await page.createCDPSession();
  const at = (k) => [{ x: from.x + ((to.x - from.x) * k) / steps, y: from.y + ((to.y - from.y) * k) / steps, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (let k = 1; k <= steps; k++) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(k) });
  if (hold) await hold();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Plays runner lines in the live game, 20 frames of 1/60 s per page frame,
// and waits for the end.
export async function replayFast(page, script) {
  await page.evaluate((s) => window.domeReplay(s, 20), script);
  await page.waitForFunction(() => !window.domeReplaying(), { timeout: 60000 });
}

// The tutorial as runner lines, from the language panel into room 1.
export const tutorialScript = () => scriptOf(TUTORIAL);

// The mean brightness (0 .. 255) of a reference rectangle of the canvas.
export async function brightness(page, [x0, y0, x1, y1]) {
  const a = await refToCss(page, x0, y1), b = await refToCss(page, x1, y0);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const png = decodePng(Buffer.from(await page.screenshot({
    clip: { x: a.x + 2, y: a.y + 2, width: b.x - a.x - 4, height: b.y - a.y - 4 }, type: 'png' })));
  let sum = 0;
  for (let i = 0; i < png.data.length; i += 4) sum += png.data[i] + png.data[i + 1] + png.data[i + 2];
  return sum / ((png.data.length / 4) * 3);
}
