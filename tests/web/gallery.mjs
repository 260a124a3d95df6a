// Screenshots of the browser build on a phone (360 x 780 CSS pixels at a
// device pixel ratio of 2): plays tests/scripts/gallery.txt in the page and
// takes the shots named below as docs/gallery/web_<name>.png.
//   node tests/web/gallery.mjs
import fs from 'node:fs';
import path from 'node:path';

import { launch, root, serve, sleep } from './browser.mjs';

const WANTED = ['title', '1n', 'chest', 'hint_en'];

const served = await serve();
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.emulate({ viewport: { width: 360, height: 780, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: await browser.userAgent() });
  await page.goto(`http://127.0.0.1:${served.port}/`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.domeReady === true && window.domeLoaded === true, { timeout: 120000 });
  const script = fs.readFileSync(path.join(root, 'tests/scripts/gallery.txt'), 'utf8').split('\n');
  let segment = [];
  const taken = new Set();
  for (const line of script) {
    const shot = /^shot docs\/gallery\/(\S+)\.png$/.exec(line.trim());
    if (!shot) {
      if (!/^size /.test(line)) segment.push(line);
      continue;
    }
    await page.evaluate((s) => window.domeReplay(s, 20), segment.join('\n'));
    await page.waitForFunction(() => !window.domeReplaying(), { timeout: 60000 });
    segment = [];
    if (!WANTED.includes(shot[1])) continue;
    await sleep(300);  // its pictures decoded and drawn
    const file = path.join(root, 'docs/gallery', `web_${shot[1]}.png`);
    await page.screenshot({ path: file });
    console.log(`wrote ${path.relative(root, file)}`);
    taken.add(shot[1]);
    if (taken.size === WANTED.length) break;
  }
} finally {
  await browser.close();
  served.server.close();
}
