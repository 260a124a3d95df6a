// After one visit the game plays with the network gone: the service worker
// holds the whole build.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { phonePage, site, withServedBrowser } from './browser.mjs';
import { TUTORIAL, dump, stepPoint, touch } from './phone.mjs';

let browser, served;
withServedBrowser((b, s) => {
  browser = b;
  served = s;
});

// Every file of the build but the worker itself (and both picture sets).
function buildFiles() {
  const out = [];
  const walk = (dir, rel) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      if (e.isDirectory()) walk(path.join(dir, e.name), `${rel}${e.name}/`);
      else if (e.name !== 'sw.js') out.push(`${rel}${e.name}`);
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
