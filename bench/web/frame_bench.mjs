// The browser build's benchmark (outside the test suite), in headless Chromium:
//   node bench/web/frame_bench.mjs [--skip-frames] [--skip-title]
// 1. Frame time over the full chapter replayed in the live game at the pace
//    of the page's frames, at 1080 x 1920 (360 x 640 CSS pixels at a device
//    pixel ratio of 3). A frame's time is its animation-frame callback: the
//    game's frame, its drawing, and the canvas work forced to finish (?bench).
// 2. JS heap and wasm memory at the end of the chapter.
// 3. Time to an interactive title on a throttled network (1.6 Mbit/s down,
//    150 ms round trip), first visit, three runs.
import fs from 'node:fs';
import path from 'node:path';

import { launch, root, serve } from '../../tests/web/browser.mjs';

const args = new Set(process.argv.slice(2));
const pct = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
const ms = (v) => `${v.toFixed(2)} ms`;

async function frames(served) {
  const browser = await launch();
  const page = await browser.newPage();
  await page.emulate({ viewport: { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    userAgent: await browser.userAgent() });
  await page.goto(`http://127.0.0.1:${served.port}/?bench`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.domeReady === true && window.domeLoaded === true, { timeout: 120000 });
  const size = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
  const chapter = fs.readFileSync(path.join(root, 'tests/scripts/full_chapter.txt'), 'utf8');
  await page.evaluate((s) => {
    window.domeFrameTimes = [];
    window.domeFrameWork = [];
    window.domeReplay(s);
  }, chapter);
  const started = Date.now();
  while (await page.evaluate(() => window.domeReplaying())) await new Promise((r) => setTimeout(r, 1000));
  const seconds = (Date.now() - started) / 1000;
  const [raw, work] = await page.evaluate(() => [window.domeFrameTimes, window.domeFrameWork]);
  const times = [...raw].sort((a, b) => a - b);
  // What the slowest frames drew.
  const slow = new Map();
  raw.forEach((t, i) => {
    if (t < pct(times, 99)) return;
    slow.set(work[i] || 'nothing', (slow.get(work[i] || 'nothing') || 0) + 1);
  });
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const wasm = await page.evaluate(() => window.domeMemory());
  const screen = await page.evaluate(() => window.domeDump().split('\n')[0]);
  await browser.close();
  console.log(`frames at ${size[0]} x ${size[1]}: ${times.length} over ${seconds.toFixed(1)} s of replay (ends on ${screen})`);
  console.log(`  p50 ${ms(pct(times, 50))}  p95 ${ms(pct(times, 95))}  p99 ${ms(pct(times, 99))}  max ${ms(times[times.length - 1])}`);
  console.log(`  the slowest 1 %: ${[...slow].map(([k, n]) => `${n} drew ${k}`).join(', ')}`);
  const mb = (b) => `${(b / 1048576).toFixed(1)} MB`;
  console.log(`memory: JS heap ${mb(metrics.JSHeapUsedSize)} used (${mb(metrics.JSHeapTotalSize)} allocated), ` +
    `wasm ${mb(wasm)}; together ${mb(metrics.JSHeapTotalSize + wasm)}`);
}

async function title(served) {
  const runs = [];
  for (let i = 0; i < 3; i++) {
    const browser = await launch();  // a new profile: nothing cached
    const page = await browser.newPage();
    await page.emulate({ viewport: { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
      userAgent: await browser.userAgent() });
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
    await page.goto(`http://127.0.0.1:${served.port}/`, { waitUntil: 'domcontentloaded', timeout: 60000 });
    await page.waitForFunction(() => window.domeReady === true, { timeout: 60000 });
    runs.push(await page.evaluate(() => performance.getEntriesByName('dome-interactive')[0].startTime));
    await browser.close();
  }
  runs.sort((a, b) => a - b);
  console.log(`interactive title at 1.6 Mbit/s, 150 ms: ${runs.map((r) => `${(r / 1000).toFixed(2)} s`).join(', ')}` +
    ` (median ${(runs[1] / 1000).toFixed(2)} s)`);
}

const served = await serve();
try {
  if (!args.has('--skip-frames')) await frames(served);
  if (!args.has('--skip-title')) await title(served);
} finally {
  served.server.close();
}
