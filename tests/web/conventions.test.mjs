// The page as the web expects it: a normal visit logs no error and fails no
// request; the page and the worker revalidate (ETag, Last-Modified, 304) and
// come compressed with Brotli where the browser takes it; the page describes
// itself and its manifest names, describes and shows the game; a private
// window is told once that it keeps nothing.
import assert from 'node:assert/strict';
import http from 'node:http';
import { test } from 'node:test';

import { openGame, phonePage, sleep, withServedBrowser } from './browser.mjs';
import { refToCss, touch } from './phone.mjs';

let browser, served, url;
withServedBrowser((b, s) => {
  browser = b;
  served = s;
  url = `http://127.0.0.1:${served.port}/`;
});

function get(path, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(`${url}${path}`, { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

test('a normal visit logs no error and fails no request', async () => {
  const page = await phonePage(browser);
  const errors = [], failed = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('requestfailed', (r) => failed.push(r.url()));
  page.on('response', (r) => { if (r.status() >= 400) failed.push(`${r.status()} ${r.url()}`); });
  await openGame(page, url);
  await touch(page, await refToCss(page, 360, 510));
  await sleep(1000);
  await touch(page, await refToCss(page, 360, 640));  // the opening, cut short
  await touch(page, await refToCss(page, 360, 640));  // into the game
  await page.waitForFunction(() => /^screen Main\n/.test(window.domeDump()), { timeout: 10000 });
  await page.waitForFunction(() => window.domeLoaded === true, { timeout: 60000 });
  assert.deepEqual(errors, []);
  assert.deepEqual(failed, []);
  await page.close();
});

test('the page and the worker revalidate and come compressed', async () => {
  for (const file of ['', 'sw.js']) {
    const first = await get(file, { 'accept-encoding': 'gzip, deflate, br' });
    assert.equal(first.status, 200, file);
    assert.equal(first.headers['content-encoding'], 'br', file);
    assert.equal(first.headers['cache-control'], 'no-cache', file);
    assert.ok(first.headers.etag && first.headers['last-modified'], file);
    const byTag = await get(file, { 'if-none-match': first.headers.etag });
    assert.equal(byTag.status, 304, file);
    assert.equal(byTag.body.length, 0, file);
    const byDate = await get(file, { 'if-modified-since': first.headers['last-modified'] });
    assert.equal(byDate.status, 304, file);
    assert.equal((await get(file, { 'if-none-match': '"another"' })).status, 200, file);
    assert.equal((await get(file, { 'accept-encoding': 'gzip' })).headers['content-encoding'], 'gzip', file);
  }
  // settings.conf is there, none set, so its read is no failure.
  const settings = await get('settings.conf');
  assert.equal(settings.status, 200);
  assert.doesNotMatch(settings.body.toString(), /^[^#\n]/m);
});

test('the page and its manifest describe the game', async () => {
  const html = (await get('')).body.toString();
  assert.match(html, /<meta name="description" content="[^"]{40,}">/);
  const manifest = JSON.parse((await get(html.match(/rel="manifest" href="([^"]+)"/)[1])).body.toString());
  assert.equal(manifest.id, './');
  assert.ok(manifest.description.length > 20);
  assert.ok(manifest.screenshots.length >= 1);
  for (const s of manifest.screenshots) {
    const shot = await get(s.src);
    assert.equal(shot.status, 200, s.src);
    assert.equal(s.sizes, `${shot.body.readUInt32BE(16)}x${shot.body.readUInt32BE(20)}`, s.src);
  }
});

test('a private window is told once that it keeps nothing', async () => {
  const page = await browser.newPage();
  // A browser whose private windows get a small quota held in memory (this
  // headless one gives them as much as any window).
  await page.evaluateOnNewDocument(() => {
    navigator.storage.estimate = async () => ({ quota: 50 * 1024 * 1024, usage: 0 });
  });
  await openGame(page, url);
  const notes = () => page.evaluate(() => [...document.querySelectorAll('.note[data-kind="private"]')].map((n) => n.textContent));
  await page.waitForFunction(() => document.querySelector('.note[data-kind="private"]'), { timeout: 5000 });
  const [text] = await notes();
  assert.match(text, /private window/);
  assert.match(text, /プライベート/);
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.domeReady === true, { timeout: 30000 });
  await sleep(500);
  assert.deepEqual(await notes(), [], 'told again');
  await page.close();
});
