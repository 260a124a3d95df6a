// Real touch events on a phone viewport play from the language panel through
// the tutorial into room 1 as the native runner plays the same steps, and
// the page looks like the native frame at three moments. A mouse click plays
// as a tap; two fingers tap nothing.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, openGame, phonePage, serve, sleep } from './browser.mjs';
import {
  TUTORIAL, difference, dump, nativeRun, screenshot, settled, stepPoint, touch, waitForDump,
} from './phone.mjs';

let browser, served;
before(async () => {
  served = await serve({ 'settings.conf': 'ads = none\n' });
  browser = await launch();
});
after(async () => {
  await browser?.close();
  served?.server.close();
});

// The language panel, the room during the tutorial, room 1 after it.
const SHOTS = { 0: true, 2: true, [TUTORIAL.length]: true };
const LIMITS = { mean: 3, off: 0.01 };

test('touch play through the tutorial matches the native runner, frames included', async () => {
  const expected = nativeRun(TUTORIAL, { shots: SHOTS });
  const page = await phonePage(browser);
  // The native frames draw the 720-pixel pictures: so does the page here
  // (crisp.test.mjs compares the 1080-pixel ones).
  await openGame(page, `http://127.0.0.1:${served.port}/?set=720`);
  const check = async (i) => {
    if (!SHOTS[i]) return;
    const got = await screenshot(page);
    if (process.env.DOME_SHOTS) {
      const { encodePng } = await import('../../tools/web/png.mjs');
      const fs = await import('node:fs');
      fs.writeFileSync(`${process.env.DOME_SHOTS}/page${i}.png`, encodePng(got.width, got.height, got.data));
      const n = expected.pictures[i];
      fs.writeFileSync(`${process.env.DOME_SHOTS}/native${i}.png`, encodePng(n.width, n.height, n.data));
    }
    const d = difference(got, expected.pictures[i]);
    if (process.env.DOME_VERBOSE) console.log(`frame after step ${i}: ${JSON.stringify(d)}`);
    assert.ok(d.mean <= LIMITS.mean && d.off <= LIMITS.off, `frame after step ${i}: ${JSON.stringify(d)}`);
  };
  await waitForDump(page, expected.dumps[0], 'the language panel');
  await check(0);
  for (let i = 0; i < TUTORIAL.length; i++) {
    const step = TUTORIAL[i];
    const at = await stepPoint(page, step);
    if (i === 4) {
      // A second finger down on the go-back button while the first is on the
      // red key: the hotspot gesture, which taps neither; then the key by itself.
      await touch(page, at, { secondFinger: await stepPoint(page, ['click', 'goBackButton']) });
      await sleep(300);
      assert.equal(settled(await dump(page)), settled(expected.dumps[i]), 'two fingers tapped something');
      await touch(page, at);
    } else if (i === TUTORIAL.length - 1) {
      await page.mouse.click(at.x, at.y);  // the last one by mouse
    } else {
      await touch(page, at);
    }
    await waitForDump(page, expected.dumps[i + 1], `step ${i + 1} ${step.join(' ')}`);
    await check(i + 1);
  }
  assert.match(await dump(page), /picture layer0 Room\/1E\n/);  // the clean room, at the bed
  // Every view's pictures had arrived before the tap that led to it.
  assert.equal(await page.evaluate(() => window.domeUnfetched()), 0);
  await page.close();
});
