// Advertisements in the browser build, played by touch: none by default (no
// banner, a hint without a video, leaving the menu without an interstitial);
// `ads = stand-in` keeps our own cards, with the banner under the game area
// clear of the title's "Tap to start".
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, test } from 'node:test';

import { launch, openGame, phonePage, root, serve, sleep } from './browser.mjs';
import { refToCss, replayFast, stepPoint, touch } from './phone.mjs';

const chapter = fs.readFileSync(path.join(root, 'tests/scripts/full_chapter.txt'), 'utf8');
const toRoom1 = chapter.slice(0, chapter.indexOf('# --- first key half'));
const screen = (page) => page.evaluate(() => window.domeDump().match(/^screen (\S+)/)[1]);
const bannerShown = (page) => page.evaluate(() => !document.getElementById('banner').hidden);

let browser;
after(async () => { await browser?.close(); });

// Into room 1, then the hint button and yes by touch; the screen 1.5 s later.
async function askForAHint(url) {
  browser ??= await launch();
  const page = await phonePage(browser, url);
  await replayFast(page, toRoom1);
  await sleep(700);
  await touch(page, await stepPoint(page, ['click', 'tipsButton']));
  await page.waitForFunction(() => /button leftButton/.test(window.domeDump()), { timeout: 5000 });
  await touch(page, await stepPoint(page, ['click', 'leftButton']));
  await sleep(1500);
  return page;
}

test('by default: no banner, a hint without a video, no interstitial on leaving the menu', async () => {
  const served = await serve();
  try {
    const page = await askForAHint(`http://127.0.0.1:${served.port}/`);
    assert.equal(await screen(page), 'Tips', 'the hint did not come at once');
    assert.equal(await bannerShown(page), false);
    await touch(page, await stepPoint(page, ['click', 'returnButton']));
    await page.waitForFunction(() => /^screen Main\n[\s\S]*button informationButton/.test(window.domeDump()),
      { timeout: 5000 });
    await sleep(2500);
    await touch(page, await stepPoint(page, ['click', 'informationButton']));
    await page.waitForFunction(() => /^screen Info\n/.test(window.domeDump()), { timeout: 5000 });
    assert.equal(await bannerShown(page), false, 'a banner on the menu');
    await sleep(600);
    await touch(page, await stepPoint(page, ['click', 'returnButton']));
    await page.waitForFunction(() => /^screen Main\n/.test(window.domeDump()), { timeout: 3000 });
    await page.close();
  } finally {
    served.server.close();
  }
});

test('ads = stand-in: the banner under the title, the countdown before the hint', async () => {
  const served = await serve({ 'settings.conf': 'ads = stand-in\n' });
  const url = `http://127.0.0.1:${served.port}/`;
  try {
    browser ??= await launch();
    const title = await phonePage(browser);
    await openGame(title, url);
    await title.waitForFunction(() => !document.getElementById('banner').hidden, { timeout: 5000 });
    // "Tap to start" lies between reference heights 100 and 160.
    const words = await refToCss(title, 40, 100);
    const banner = await title.evaluate(() => document.getElementById('banner').getBoundingClientRect().top);
    assert.ok(banner >= words.y, `the banner at ${banner} covers "Tap to start" (down to ${words.y})`);
    await title.close();
    // The hint waits behind the stand-in's card.
    const page = await askForAHint(url);
    assert.equal(await screen(page), 'Main', 'no card before the hint');
    await page.close();
  } finally {
    served.server.close();
  }
});
