// The rooms' grainy pictures travel without their grain (lossy, as the
// other pictures) and the page lays it on again: made at their own size, in
// either picture set, they are the generator's pictures but for the lossy
// coding's small differences. The grain drawn anywhere else, or a picture
// whose colours come back in another order, is far from them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { launch, openGame, phonePage, root, serve } from './browser.mjs';
import { decodePng } from '../../tools/web/png.mjs';

const GRAINY = ['Room/1N_NOISE', 'Room/1E_NOISE', 'Room/1S_NOISE', 'Room/1W_NOISE', 'Room/1E_EGG_NOISE'];
// The coding's differences: a channel off by 0.7 to 0.8 on average, up to
// 0.25 % of them by more than 8 (the colours' order swapped: 7 and 35 %).
const LIMITS = { mean: 1.5, over8: 0.01 };

for (const set of [720, 1080]) {
  test(`the grainy pictures of the ${set}-pixel set are the generator's`, async () => {
    const served = await serve();
    const browser = await launch();
    try {
      const page = await phonePage(browser);
      await openGame(page, `http://127.0.0.1:${served.port}/?nosw&set=${set}`);
      for (const name of GRAINY) {
        const want = decodePng(fs.readFileSync(path.join(root, 'build/assets', `${name}.png`)));
        const got = Buffer.from(await page.evaluate((p, w, h) => window.domeMadePixels(p, w, h),
          name, want.width, want.height), 'base64');
        assert.equal(got.length, want.data.length, name);
        let sum = 0, over8 = 0;
        for (let i = 0; i < got.length; i++) {
          if (i % 4 === 3) continue;
          const d = Math.abs(got[i] - want.data[i]);
          sum += d;
          if (d > 8) over8++;
        }
        const n = (got.length / 4) * 3, d = { mean: sum / n, over8: over8 / n };
        assert.ok(d.mean <= LIMITS.mean && d.over8 <= LIMITS.over8, `${name}: ${JSON.stringify(d)}`);
      }
    } finally {
      await browser.close();
      served.server.close();
    }
  });
}
