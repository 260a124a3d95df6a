// After one visit the game plays with the network gone: the service worker
// holds the whole build and the title says so. After a short visit on a slow
// line, offline: one note in both languages, a try every few seconds instead
// of a request storm, and the game goes on once the connection is back.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { startServer } from '../../tools/web/serve.mjs';
import { launch, openGame, phonePage, root, site, sleep, withServedBrowser } from './browser.mjs';
import { TUTORIAL, dump, replayFast, stepPoint, touch } from './phone.mjs';

let browser, served;
withServedBrowser((b, s) => {
  browser = b;
  served = s;
});

// Every file of the build but the worker itself, the deployment's settings
// and the manifest's screenshots (both picture sets: the test keeps the
// page's own).
function buildFiles() {
  const out = [];
  const walk = (dir, rel) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      if (e.isDirectory()) { if (e.name !== 'shots') walk(path.join(dir, e.name), `${rel}${e.name}/`); }
      else if (e.name !== 'sw.js' && e.name !== 'settings.conf') out.push(`${rel}${e.name}`);
    }
  };
  walk(site, '');
  return out;
}

test('after one visit a reload plays offline', async () => {
  const url = `http://127.0.0.1:${served.port}/`;
  const page = await phonePage(browser, url);
  await page.waitForFunction(() => window.domeLoaded === true && navigator.serviceWorker.controller, { timeout: 60000 });
  // Of the picture sets, the one the page chose.
  const chosen = new Set(await page.evaluate(() => window.domeSetFiles()));
  const files = buildFiles().filter((f) => !f.startsWith('p/') || chosen.has(f));
  // The worker has kept every file (those fetched before it took over, too).
  await page.waitForFunction(async (names) => {
    const keys = await caches.keys();
    const cache = await caches.open(keys.find((k) => k.startsWith('dome-escape-')));
    const have = new Set((await cache.keys()).map((r) => new URL(r.url).pathname.slice(1)));
    return names.every((n) => have.has(n) || (n === 'index.html' && have.has('')));
  }, { timeout: 60000, polling: 200 }, files);
  // It says so, on the title.
  await page.waitForFunction(() => window.domeOfflineReady === true, { timeout: 30000 });
  assert.equal(await page.evaluate(() => document.getElementById('ready').hidden), false, 'no offline-ready sign');

  // The network is cut: the server is gone.
  served.server.closeAllConnections?.();
  await new Promise((r) => served.server.close(r));
  const failed = [];
  page.on('requestfailed', (r) => failed.push(r.url()));
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.domeReady === true, { timeout: 30000 });
  // Into the game: its pictures come from the worker's cache.
  for (const step of TUTORIAL.slice(0, 2)) {
    await touch(page, await stepPoint(page, step));
    await new Promise((r) => setTimeout(r, (step.settle || 2) * 1000));
  }
  assert.match(await dump(page), /^screen Main\npicture layer0 Room\/1N_NOISE\n/);
  await page.waitForFunction(() => window.domeLoaded === true, { timeout: 30000 });
  assert.deepEqual(failed.filter((u) => !u.endsWith('/settings.conf')), []);
  await page.close();
});

test('a short visit on a slow line, then offline: one note, no request storm, on again when it is back', async () => {
  // 1.6 Mbit/s, 150 ms there and back: the whole build takes some 20 s.
  const slow = await startServer({ root: site, port: 0, throttle: { bytesPerSecond: 200_000, latencyMs: 75 } });
  const own = await launch();
  try {
    const page = await phonePage(own);
    await openGame(page, `http://127.0.0.1:${slow.port}/`);
    await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 30000 });
    // The line goes while the worker is still keeping the build.
    slow.server.closeAllConnections?.();
    await new Promise((r) => slow.server.close(r));
    assert.notEqual(await page.evaluate(() => window.domeOfflineReady), true, 'the visit was not short');
    assert.equal(await page.evaluate(() => document.getElementById('ready').hidden), true);
    let failed = 0;
    page.on('requestfailed', () => failed++);
    // Into the chapter, further than what had arrived.
    const chapter = fs.readFileSync(path.join(root, 'tests/scripts/full_chapter.txt'), 'utf8');
    await replayFast(page, chapter.slice(0, chapter.indexOf('# --- the north door')));
    await page.waitForFunction(() => document.querySelector('.note[data-kind="connection"]'), { timeout: 10000 });
    const note = await page.evaluate(() => document.querySelector('.note[data-kind="connection"]').textContent);
    assert.match(note, /needs a connection/);
    assert.match(note, /接続/);
    // Ten seconds of play offline: a few tries, not one a frame per picture.
    failed = 0;
    await sleep(10000);
    assert.ok(failed <= 12, `${failed} failed requests in 10 s offline`);
    assert.equal(await page.evaluate(() => document.querySelectorAll('.note').length), 1, 'the note came again');
    // The connection is back, on the same address: the game goes on by itself.
    const back = await startServer({ root: site, port: slow.port });
    try {
      await page.waitForFunction(() => !document.querySelector('.note[data-kind="connection"]'), { timeout: 15000 });
      await page.waitForFunction(() => window.domeDrawnWhole === true, { timeout: 15000 });
      await page.waitForFunction(() => window.domeOfflineReady === true, { timeout: 60000 });
    } finally {
      back.server.closeAllConnections?.();
      back.server.close();
    }
    await page.close();
  } finally {
    await own.close();
  }
});
