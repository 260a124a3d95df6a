// The browser build's benchmark (outside the test suite), in headless Chromium:
//   node bench/web/frame_bench.mjs [--old DIR] [--new DIR] [--sizes phone,large] [--throttle N] [--query Q] [--skip-title]
// For each site (this build's build-web/site or --new DIR, and with --old another build's
// site folder, run in turn with it in one job) and each size, a first visit
// with the CPU slowed down N times (Emulation.setCPUThrottlingRate, 4 by
// default: a mid-range phone), then the whole chapter replayed in the live
// game at the page's own pace. It prints:
// - the gaps between animation frames over the replay (p50, p95, p99, max,
//   how many over 25 and 50 ms) and the long tasks (over 50 ms), with the
//   scripts the long animation frames spent their time in;
// - the renderer process's memory (PSS, from /proc: the largest renderer,
//   sampled every second over the replay, and at its end), and its
//   anonymous part;
// - the bytes the server sent for the visit (service worker included) and
//   the picture set the page chose;
// - the time to an interactive title on a throttled network (1.6 Mbit/s
//   down, 150 ms round trip), first visit, three runs, phone size.
// --query adds URL options (?set=720: that picture set). Sizes: phone = 360 x 780 CSS px at a device pixel ratio of 3 (a canvas of
// 1080 x 1920), large = 1080 x 1920 at a ratio of 1.
import fs from 'node:fs';
import path from 'node:path';

import { launch, root } from '../../tests/web/browser.mjs';
import { startServer } from '../../tools/web/serve.mjs';

const argv = process.argv.slice(2);
const opt = (k, d) => (argv.includes(k) ? argv[argv.indexOf(k) + 1] : d);
const SIZES = {
  phone: { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  large: { width: 1080, height: 1920, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
};
const sites = [['new', path.resolve(opt('--new', path.join(root, 'build-web/site')))]];
if (opt('--old')) sites.unshift(['old', path.resolve(opt('--old'))]);
const sizes = opt('--sizes', 'phone,large').split(',');
const throttle = Number(opt('--throttle', 4));
const pct = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
const f1 = (v) => v.toFixed(1);
const mb = (b) => `${(b / 1e6).toFixed(0)} MB`;

// Installed before the page's own scripts: every animation frame's time,
// the long tasks and the long animation frames' scripts.
function recorder() {
  window.benchFrames = [];
  window.benchLong = [];
  window.benchScripts = new Map();
  const tick = (t) => {
    if (window.benchOn) window.benchFrames.push(t);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) if (window.benchOn) window.benchLong.push(e.duration);
  }).observe({ type: 'longtask' });
  try {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) {
        if (!window.benchOn) continue;
        for (const s of e.scripts || []) {
          const k = `${s.invoker || '?'} ${s.sourceFunctionName || ''}`.trim();
          window.benchScripts.set(k, (window.benchScripts.get(k) || 0) + s.duration);
        }
      }
    }).observe({ type: 'long-animation-frame' });
  } catch (e) { /* an older browser: no attribution */ }
}

// A process's PSS and the anonymous part of it, in bytes. The rest is
// mostly Chromium's code, shared with its other processes: its share falls
// as more of them run on the machine, so the anonymous part is the steadier
// figure of what the page itself holds.
function pss(pid) {
  try {
    const text = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    const kb = (key) => Number((new RegExp(`^${key}:\\s+(\\d+) kB`, 'm').exec(text) || [0, 0])[1]) * 1024;
    return { all: kb('Pss'), anon: kb('Pss_Anon') };
  } catch (e) {
    return { all: 0, anon: 0 };
  }
}

async function rendererPss(cdp) {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  return processInfo.filter((p) => p.type === 'renderer').map((p) => pss(p.id))
    .reduce((a, b) => (b.all > a.all ? b : a), { all: 0, anon: 0 });
}

async function chapterRun(site, size) {
  const served = await startServer({ root: site, port: 0, count: true });
  const browser = await launch();
  try {
    const cdpBrowser = await browser.target().createCDPSession();
    const page = await browser.newPage();
    await page.emulate({ viewport: SIZES[size], userAgent: (await browser.userAgent()).replace('Headless', '') + ' Mobile' });
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await page.evaluateOnNewDocument(recorder);
    await page.goto(`http://127.0.0.1:${served.port}/${opt('--query', '')}`, { waitUntil: 'load' });
    await page.waitForFunction(() => window.domeReady === true && window.domeLoaded === true,
      { timeout: 300000, polling: 500 });
    const canvas = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
    const chapter = fs.readFileSync(path.join(root, 'tests/scripts/full_chapter.txt'), 'utf8');
    await page.evaluate((s) => {
      window.benchOn = true;
      window.domeReplay(s);
    }, chapter);
    const started = Date.now();
    let peak = 0, peakAnon = 0;
    for (;;) {
      const now = await rendererPss(cdpBrowser);
      peak = Math.max(peak, now.all);
      peakAnon = Math.max(peakAnon, now.anon);
      if (!(await page.evaluate(() => window.domeReplaying()))) break;
      await new Promise((r) => setTimeout(r, 1000));
    }
    const seconds = (Date.now() - started) / 1000;
    const { all: end, anon: endAnon } = await rendererPss(cdpBrowser);
    peak = Math.max(peak, end);
    peakAnon = Math.max(peakAnon, endAnon);
    const [frames, long, scripts, screen, set, waits] = await page.evaluate(() => {
      window.benchOn = false;
      return [window.benchFrames, window.benchLong, [...window.benchScripts], window.domeDump().split('\n')[0],
        window.domePictureSet ? window.domePictureSet() : '720', window.domeWaits ? window.domeWaits() : null];
    });
    await new Promise((r) => setTimeout(r, 2000));  // the service worker's last fetches
    const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
    return { size, canvas, seconds, screen, set, gaps, long, scripts, peak, end, peakAnon, endAnon, bytes: served.stats.bytes, waits };
  } finally {
    await browser.close();
    served.server.close();
  }
}

async function titleRuns(site) {
  const served = await startServer({ root: site, port: 0, count: true });
  const runs = [];
  try {
    for (let i = 0; i < 3; i++) {
      const browser = await launch();  // a new profile: nothing cached
      try {
        const page = await browser.newPage();
        await page.emulate({ viewport: SIZES.phone, userAgent: await browser.userAgent() });
        const cdp = await page.createCDPSession();
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions',
          { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
        await page.goto(`http://127.0.0.1:${served.port}/`, { waitUntil: 'domcontentloaded', timeout: 60000 });
        await page.waitForFunction(() => window.domeReady === true, { timeout: 60000 });
        runs.push(await page.evaluate(() => performance.getEntriesByName('dome-interactive')[0].startTime));
      } finally {
        await browser.close();
      }
    }
  } finally {
    served.server.close();
  }
  return runs.sort((a, b) => a - b);
}

function report(name, r) {
  const g = r.gaps, long = r.long;
  console.log(`${name} ${r.size} (canvas ${r.canvas.join(' x ')}, picture set ${r.set}): ${g.length + 1} frames in ` +
    `${f1(r.seconds)} s, ends on ${r.screen}`);
  // Two decimals: the gaps of a 60 Hz display are 16.67 ms with some
  // hundredths of jitter in their time stamps.
  const f2 = (v) => v.toFixed(2);
  console.log(`  frame gaps p50 ${f2(pct(g, 50))} / p95 ${f2(pct(g, 95))} / p99 ${f2(pct(g, 99))} / max ` +
    `${f1(g[g.length - 1])} ms; ${g.filter((x) => x > 25).length} over 25 ms, ${g.filter((x) => x > 50).length} over 50 ms`);
  console.log(`  long tasks ${long.length}, ${f1(long.reduce((s, x) => s + x, 0) / 1000)} s in all, the longest ` +
    `${f1(Math.max(0, ...long))} ms`);
  const top = r.scripts.sort((a, b) => b[1] - a[1]).slice(0, 4);
  if (top.length) console.log(`  long frames' scripts: ${top.map(([k, v]) => `${k} ${f1(v)} ms`).join('; ')}`);
  if (r.waits) console.log(`  frames that waited for their pictures ${r.waits[0]}, drawn without some ${r.waits[1]}`);
  console.log(`  renderer PSS peak ${mb(r.peak)}, at the end ${mb(r.end)} (anonymous: ${mb(r.peakAnon)}, ` +
    `${mb(r.endAnon)}); the server sent ${(r.bytes / 1e6).toFixed(2)} MB`);
}

for (const size of sizes) {
  for (const [name, site] of sites) {
    if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error(`no site in ${site}`);
    report(name, await chapterRun(site, size));
  }
}
if (!argv.includes('--skip-title')) {
  for (const [name, site] of sites) {
    const runs = await titleRuns(site);
    console.log(`${name}: interactive title at 1.6 Mbit/s, 150 ms: ${runs.map((r) => `${(r / 1000).toFixed(2)} s`).join(', ')}` +
      ` (median ${(runs[1] / 1000).toFixed(2)} s)`);
  }
}
