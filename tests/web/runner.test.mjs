// The runner's script language inside the page prints byte for byte what the
// native headless runner prints for the whole chapter.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { openGame, root, withServedBrowser } from './browser.mjs';

const native = process.env.DOME_NATIVE || path.join(root, 'build/dome-escape');
let browser, served;
withServedBrowser((b, s) => {
  browser = b;
  served = s;
});

test('the full chapter through domeRunner prints what the native runner prints', async () => {
  const script = fs.readFileSync(path.join(root, 'tests/scripts/full_chapter.txt'), 'utf8');
  const expected = execFileSync(native, ['--headless', '-'], { input: script, maxBuffer: 1 << 26 }).toString();
  const page = await browser.newPage();
  await openGame(page, `http://127.0.0.1:${served.port}/`);
  const got = await page.evaluate((s) => ({ out: window.domeRunner(s), code: window.domeRunner.exitCode,
    errors: window.domeRunner.errors }), script);
  assert.equal(got.code, 0, got.errors);
  assert.ok(expected.length > 1000, 'the native run printed its dumps');
  assert.equal(got.out, expected);
  // A bad line stops the run as it does natively.
  const bad = await page.evaluate(() => ({ out: window.domeRunner('tap 1\n'), code: window.domeRunner.exitCode,
    errors: window.domeRunner.errors }));
  assert.equal(bad.code, 2);
  assert.match(bad.errors, /^error: line 1: /);
  await page.close();
});
