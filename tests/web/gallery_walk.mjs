// Plays tests/scripts/gallery.txt in the live game (20 frames a step), up
// to each of its shots named in `wanted` (docs/gallery/NAME.png): yields
// NAME once the replay stands there, and ends after the last one.
import fs from 'node:fs';
import path from 'node:path';

import { root } from './browser.mjs';

export async function* galleryWalk(page, wanted) {
  const left = new Set(wanted);
  let segment = [];
  for (const line of fs.readFileSync(path.join(root, 'tests/scripts/gallery.txt'), 'utf8').split('\n')) {
    const shot = /^shot docs\/gallery\/(\S+)\.png$/.exec(line.trim());
    if (!shot) {
      if (!/^size /.test(line)) segment.push(line);
      continue;
    }
    await page.evaluate((s) => window.domeReplay(s, 20), segment.join('\n'));
    await page.waitForFunction(() => !window.domeReplaying(), { timeout: 60000 });
    segment = [];
    if (!left.delete(shot[1])) continue;
    yield shot[1];
    if (left.size === 0) return;
  }
}
