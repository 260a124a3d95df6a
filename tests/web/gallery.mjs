// Screenshots of the browser build on a phone (360 x 780 CSS pixels at a
// device pixel ratio of 2): plays tests/scripts/gallery.txt in the page and
// takes the shots named below as docs/gallery/web_<name>.png.
//   node tests/web/gallery.mjs
import path from 'node:path';

import { launch, root, serve, sleep } from './browser.mjs';
import { galleryWalk } from './gallery_walk.mjs';

const WANTED = ['title', '1n', 'chest', 'hint_en'];

const served = await serve();
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.emulate({ viewport: { width: 360, height: 780, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: await browser.userAgent() });
  await page.goto(`http://127.0.0.1:${served.port}/`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.domeReady === true && window.domeLoaded === true, { timeout: 120000 });
  for await (const name of galleryWalk(page, WANTED)) {
    await sleep(300);  // its pictures decoded and drawn
    const file = path.join(root, 'docs/gallery', `web_${name}.png`);
    await page.screenshot({ path: file });
    console.log(`wrote ${path.relative(root, file)}`);
  }
} finally {
  await browser.close();
  served.server.close();
}
