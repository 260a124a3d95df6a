// The whole chapter transfers at most 5 MB, and the title accepts a tap after
// at most 1 MB: counted by the server that sent them (the service worker's
// fetches included) and by the browser.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { phonePage, root, withServedBrowser } from './browser.mjs';
import { dump, stepPoint, touch, waitForDump } from './phone.mjs';

const WHOLE = 5_000_000, TITLE = 1_000_000;
let browser, served;
withServedBrowser((b, s) => {
  browser = b;
  served = s;
});

test('the whole chapter within 5 MB, the title interactive within 1 MB', async () => {
  const page = await phonePage(browser, `http://127.0.0.1:${served.port}/`);
  // What the server had sent when the page's title became interactive.
  const readyAt = await page.evaluate(() =>
    performance.timeOrigin + performance.getEntriesByName('dome-interactive')[0].startTime);
  const beforeTitle = served.stats.sent.filter(([t]) => t <= readyAt).reduce((s, [, n]) => s + n, 0);
  assert.ok(beforeTitle > 0 && beforeTitle <= TITLE, `${beforeTitle} bytes before the title was interactive`);
  // It is: the language panel takes the tap.
  const panel = await dump(page);
  assert.match(panel, /picture LANGUAGE /);
  await touch(page, await stepPoint(page, ['tap', 360, 510]));
  await page.waitForFunction(() => !/picture LANGUAGE /.test(window.domeDump()), { timeout: 5000 });

  // The rest of the chapter, played to its end, with every picture and clip fetched.
  const chapter = fs.readFileSync(path.join(root, 'tests/scripts/full_chapter.txt'), 'utf8');
  await page.evaluate((s) => window.domeReplay(s.replace(/^tap 360 510\n/m, ''), 20), chapter);
  await page.waitForFunction(() => !window.domeReplaying() && window.domeLoaded === true, { timeout: 120000 });
  await new Promise((r) => setTimeout(r, 2000));  // the service worker's last fetches
  const sent = served.stats.bytes;
  console.log(`before the title: ${beforeTitle} bytes; the whole chapter: ${sent} bytes in ${served.stats.requests} responses`);
  assert.ok(sent <= WHOLE, `the server sent ${sent} bytes`);
  assert.match(await dump(page), /^screen End\n/, 'the chapter was played to its end');
  await page.close();
});
