// The two aids for players without sound in the live page, against the
// native runner: while two real fingers or the H key are held (or a replayed
// script says `hotspots on`), the view's tappable places are outlined, in the
// dump and on the canvas, and letting go taps nothing; a tap on the locked
// north door shows the `locked` cue in the dump and its icon on the canvas.
// The settings switch both off.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch, openGame, phonePage, serve, sleep } from './browser.mjs';
import {
  TUTORIAL, difference, dump, holdFingers, nativeRun, refToCss, screenshot, scriptOf, settled, stepPoint, touch,
  waitForDump,
} from './phone.mjs';

const NORTH = 16;  // the dump after the steps up to the north wall
const DOOR = [360, 880];  // the locked door, reference coordinates
const ICON = [DOOR[0], DOOR[1] + 120];  // its cue's icon: above the finger
const STEPS = [
  ...TUTORIAL,
  ['click', 'turnLeftButton'],  // the clean north wall, its door locked
  Object.assign(['hotspots', 'on'], { settle: 0 }),
  Object.assign(['hotspots', 'off'], { settle: 0 }),
  Object.assign(['tap', ...DOOR], { settle: 0.1 }),
];
const HELD = NORTH + 1, TAPPED = NORTH + 3;
const LIMITS = { mean: 3, off: 0.01 };
// The icon's middle: inside the ring however far it has grown.
const ICON_HALF = 35;
const ICON_LIMITS = { mean: 6, off: 0.03 };

const CASES = [
  { name: 'on by default', settings: 'ads = none\n', shown: true },
  { name: 'switched off', settings: 'ads = none\nsound_cues = false\nhotspots = false\n', shown: false },
];

// The ways of asking for the outlines; each returns its letting go.
const HOLDS = [
  {
    name: 'two fingers',
    // The first on the turn button, the second on the door: a tap of either would show.
    hold: async (page) => holdFingers(page, [await stepPoint(page, ['click', 'turnRightButton']),
      await refToCss(page, ...DOOR)]),
  },
  {
    name: 'the H key',
    hold: async (page) => {
      await page.keyboard.down('h');
      return () => page.keyboard.up('h');
    },
  },
  {
    name: 'a replayed `hotspots on`',
    hold: async (page) => {
      await replay(page, 'hotspots on\n');
      return () => replay(page, 'hotspots off\n');
    },
  },
];

// Plays a script in the live game, 20 frames of 1/60 s per animation frame.
async function replay(page, script) {
  await page.evaluate((s) => window.domeReplay(s, 20), script);
  await page.waitForFunction(() => !window.domeReplaying(), { timeout: 60000, polling: 50 });
}

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

// A square of a picture around a reference point, `half` reference units each way.
function around(picture, x, y, half) {
  const k = picture.width / 720;
  const x0 = Math.round((x - half) * k), y0 = Math.round((1280 - y - half) * k), side = Math.round(2 * half * k);
  const data = new Uint8ClampedArray(side * side * 4);
  for (let r = 0; r < side; r++) {
    const from = ((y0 + r) * picture.width + x0) * 4;
    data.set(picture.data.subarray(from, from + side * 4), r * side * 4);
  }
  return { width: side, height: side, data };
}

// Watches the page's frames from now on: resolves with the first frame
// drawn whole while the dump shows a cue, read off the canvas around it; or
// with no cue if none showed within `ms`.
const watchCue = (page, half, ms) => page.evaluate((half, ms) => {
  window.domeCueWatch = new Promise((resolve) => {
    const start = performance.now();
    let seen = -1;
    const look = () => {
      const now = performance.now();
      const m = /^cue (\S+) (\S+) (\S+)$/m.exec(window.domeDump());
      if (m && seen < 0) seen = now;
      if (m && window.domeDrawnWhole) {
        const canvas = document.getElementById('game'), k = canvas.width / 720;
        const x0 = Math.round((Number(m[2]) - half) * k), y0 = Math.round((1280 - Number(m[3]) - half) * k);
        const side = Math.round(2 * half * k);
        const pixels = canvas.getContext('2d').getImageData(x0, y0, side, side);
        return resolve({ line: m[0], after: now - seen, width: side, height: side, data: Array.from(pixels.data) });
      }
      if (now - start > ms) return resolve({ line: null, seenUndrawn: seen >= 0 });
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
}, half, ms);

for (const c of CASES) {
  test(`cues and hotspot outlines, ${c.name}`, async () => {
    const served = await serve({ 'settings.conf': c.settings });
    try {
      const shots = { [HELD]: true, [TAPPED]: true };
      const expected = nativeRun(STEPS, { settings: c.settings, shots });
      assert.equal(/^hotspot /m.test(expected.dumps[HELD]), c.shown, 'the native runner outlines as set');
      // The native frames draw the 720-pixel pictures: so does the page here.
      const page = await phonePage(browser, `http://127.0.0.1:${served.port}/?set=720`);
      await replay(page, scriptOf(STEPS.slice(0, NORTH)));
      await waitForDump(page, expected.dumps[NORTH], 'the north wall');

      for (const h of HOLDS) {
        const letGo = await h.hold(page);
        await waitForDump(page, expected.dumps[HELD], `${h.name} held`);
        const held = difference(await screenshot(page), expected.pictures[HELD]);
        if (process.env.DOME_VERBOSE) console.log(`${c.name}, ${h.name} held: ${JSON.stringify(held)}`);
        assert.ok(held.mean <= LIMITS.mean && held.off <= LIMITS.off, `${h.name} held: ${JSON.stringify(held)}`);
        await letGo();
        // Long enough for a tap to have shown its cue or turned the view.
        await sleep(300);
        assert.equal(settled(await dump(page)), settled(expected.dumps[NORTH]), `${h.name} let go`);
      }

      await watchCue(page, ICON_HALF, c.shown ? 3000 : 800);
      await touch(page, await refToCss(page, ...DOOR));
      const cue = await page.evaluate(() => window.domeCueWatch);
      const nativeCue = /^cue .*$/m.exec(expected.dumps[TAPPED]);
      assert.equal(cue.line, nativeCue ? nativeCue[0] : null, 'the cue the tap showed');
      if (c.shown) {
        assert.equal(cue.line, `cue locked ${ICON.join(' ')}`);
        // Still standing whole: the icon fades only after 0.6 s.
        assert.ok(cue.after < 500, `the cue was first drawn whole ${cue.after} ms after it began`);
        const got = { ...cue, data: Uint8ClampedArray.from(cue.data) };
        const icon = difference(got, around(expected.pictures[TAPPED], ...ICON, ICON_HALF));
        if (process.env.DOME_VERBOSE) console.log(`the cue's icon: ${JSON.stringify(icon)}, after ${cue.after} ms`);
        assert.ok(icon.mean <= ICON_LIMITS.mean && icon.off <= ICON_LIMITS.off,
          `the cue's icon: ${JSON.stringify(icon)}`);
      }
      await page.close();
    } finally {
      served.server.close();
    }
  });
}
