// A new build reaches a page that stays open: it is offered on the title and
// the menu (not during play), and a tap on the sign takes it; the page starts
// again at the title of the new build with the save as it was.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { startServer } from '../../tools/web/serve.mjs';
import { launch, openGame, phonePage, root, site, sleep } from './browser.mjs';
import { replayFast, touch } from './phone.mjs';

test('a waiting new build is offered on the menu and taken at a tap, the save untouched', async () => {
  const extra = {};
  const served = await startServer({ root: site, port: 0, extra });
  const browser = await launch();
  try {
    const page = await phonePage(browser);
    await openGame(page, `http://127.0.0.1:${served.port}/`);
    await page.waitForFunction(() => window.domeOfflineReady === true, { timeout: 60000 });
    const chapter = fs.readFileSync(path.join(root, 'tests/scripts/full_chapter.txt'), 'utf8');
    await replayFast(page, chapter.slice(0, chapter.indexOf('# --- first key half')));
    assert.equal(await page.evaluate(() => document.getElementById('update').hidden), true);

    // The next build: another worker, as a deployment would publish it.
    const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
    extra['sw.js'] = worker.replace(/const BUILD = '[^']*'/, "const BUILD = 'next-build'");
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting),
      { timeout: 60000, polling: 200 });
    await sleep(300);
    // During play the game is left alone.
    assert.equal(await page.evaluate(() => document.getElementById('update').hidden), true, 'offered during play');
    await replayFast(page, 'click informationButton\nwait 1\n');
    await page.waitForFunction(() => !document.getElementById('update').hidden, { timeout: 5000 });
    const saved = await page.evaluate(() => localStorage.getItem('dome-escape.save'));
    assert.ok(saved);

    const at = await page.evaluate(() => {
      const r = document.getElementById('update').getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await Promise.all([page.waitForNavigation({ waitUntil: 'load', timeout: 30000 }), touch(page, at)]);
    await page.waitForFunction(() => window.domeReady === true, { timeout: 30000 });
    assert.match(await page.evaluate(() => window.domeDump()), /^screen Title\n/);
    assert.deepEqual(await page.evaluate(() => caches.keys()), ['dome-escape-next-build']);
    // The progress as it was: only what the title writes on every arrival
    // (and the checksum with it) differs.
    const progress = (text) => text.split('\n').filter((l) => !/ (ENTRYFLAG|FROMINFO) |^end /.test(l));
    assert.deepEqual(progress(await page.evaluate(() => localStorage.getItem('dome-escape.save'))), progress(saved));
    assert.equal(await page.evaluate(() => document.getElementById('update').hidden), true);
    await page.close();
  } finally {
    await browser.close();
    served.server.close();
  }
});
