// The page draws pictures made for its pixel width: at a device pixel ratio
// of 3 the 1080-pixel set, whose frames look like the native frames (drawn
// from the 720-pixel pictures) from afar but whose edges are sharper; a
// smaller screen, or a browser that does not decode AVIF, gets the
// 720-pixel set, whose frames are the native ones.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launch, openGame, phonePage, serve } from './browser.mjs';
import { TUTORIAL, difference, nativeRun, screenshot, scriptOf, waitForDump } from './phone.mjs';
import { blocks, edgeWidth } from './sharpness.mjs';
import { encodePng } from '../../tools/web/png.mjs';

function saveShots(what, got, want) {
  const name = what.replace(/\W+/g, '_');
  fs.writeFileSync(path.join(process.env.DOME_SHOTS, `${name}_page.png`), encodePng(got.width, got.height, got.data));
  fs.writeFileSync(path.join(process.env.DOME_SHOTS, `${name}_native.png`), encodePng(want.width, want.height, want.data));
}

const { domeChooseSet } = createRequire(import.meta.url)('../../src/backends/web/page/assets.js');

// No stand-in banner, as in the native frames.
let served;
before(async () => { served = await serve({ 'settings.conf': 'ads = false\n' }); });
after(() => served?.server.close());

// A new browser for each test: a new game, one tab.
async function withPage(use) {
  const browser = await launch();
  try {
    await use(await phonePage(browser), browser);
  } finally {
    await browser.close();
  }
}

test('the set is chosen by the canvas width, of those the browser decodes', () => {
  const sets = [{ width: 1080, avif: true }, { width: 720 }];
  const cases = [
    // [canvas width, AVIF decoded, width of the set chosen]
    [360, true, 720], [720, true, 720], [828, true, 720], [829, true, 1080], [1080, true, 1080],
    [1440, true, 1080], [1080, false, 720], [1440, false, 720],
  ];
  for (const [canvas, avif, width] of cases)
    assert.equal(sets[domeChooseSet(sets, canvas, avif)].width, width, `canvas ${canvas}, AVIF ${avif}`);
});

// The language panel, then room 1 after the tutorial: frames without grain,
// which differs pixel by pixel between the sets.
const SHOTS = { 0: true, [TUTORIAL.length]: true };
let expected;
const native = () => (expected ??= nativeRun(TUTORIAL, { shots: SHOTS }));

async function frames(page, check) {
  const want = native();
  await waitForDump(page, want.dumps[0], 'the language panel');
  check(await screenshot(page), want.pictures[0], 'the language panel');
  await page.evaluate((s) => window.domeReplay(s, 20), scriptOf(TUTORIAL));
  await waitForDump(page, want.dumps[TUTORIAL.length], 'room 1 after the tutorial', 60000);
  check(await screenshot(page), want.pictures[TUTORIAL.length], 'room 1');
}

test('at a ratio of 3 the 1080-pixel set: the native frames from afar, sharper edges', async () => {
  await withPage(async (page) => {
    await openGame(page, `http://127.0.0.1:${served.port}/?nosw`);
    assert.equal(await page.evaluate(() => window.domePictureSet()), 1080);
    await frames(page, (got, want, what) => {
      if (process.env.DOME_SHOTS) saveShots(what, got, want);
      const far = difference(blocks(got, 3), blocks(want, 3));
      assert.ok(far.mean <= 3 && far.off <= 0.01, `${what} from afar: ${JSON.stringify(far)}`);
      const sharp = edgeWidth(got), native = edgeWidth(want);
      assert.ok(sharp < 0.8 * native, `${what}: edges over ${sharp.toFixed(2)} pixels, the native's ${native.toFixed(2)}`);
    });
  });
});

for (const c of [
  { name: 'a browser without AVIF', dpr: 3, before: () => { window.domeAvif = Promise.resolve(false); } },
  { name: 'a ratio of 2', dpr: 2 },
]) {
  test(`${c.name} gets the 720-pixel set`, async () => {
    await withPage(async (page, browser) => {
      if (c.before) await page.evaluateOnNewDocument(c.before);
      if (c.dpr !== 3) {
        await page.emulate({ viewport: { width: 360, height: 780, deviceScaleFactor: c.dpr, isMobile: true, hasTouch: true },
          userAgent: await browser.userAgent() });
      }
      await openGame(page, `http://127.0.0.1:${served.port}/?nosw`);
      assert.equal(await page.evaluate(() => window.domePictureSet()), 720);
      if (c.dpr === 3) {
        // The native frames, all but the edges' last bit.
        await frames(page, (got, want, what) => {
          const d = difference(got, want);
          assert.ok(d.mean <= 3 && d.off <= 0.01, `${what}: ${JSON.stringify(d)}`);
        });
      }
    });
  });
}
