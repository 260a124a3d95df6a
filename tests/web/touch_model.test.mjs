// The page's touch model with real touch events over the DevTools protocol:
// a card takes the taps meant for it and none reaches the game behind; a
// finger that moves is no tap, a horizontal swipe clicks a turn button;
// buttons darken while a finger is on them; a tap while the title opens shows
// it whole; the menu's sound button is remembered across starts.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { originPage, phonePage, root, sleep, withServedBrowser } from './browser.mjs';
import { brightness, drag, dump, holdFingers, refToCss, replayFast, settled, stepPoint, touch } from './phone.mjs';

const chapter = fs.readFileSync(path.join(root, 'tests/scripts/full_chapter.txt'), 'utf8');
// From the language panel to room 1 after the tutorial, facing the bed.
const toRoom1 = chapter.slice(0, chapter.indexOf('# --- first key half'));

let browser, served, url;
withServedBrowser((b, s) => {
  browser = b;
  served = s;
  url = `http://127.0.0.1:${served.port}/`;
});

async function fresh() {
  for (const p of await browser.pages()) await p.close().catch(() => {});
  const probe = await originPage(browser, url);
  await probe.evaluate(() => localStorage.clear());
  return probe;
}

// The runner's dump after `script`, played in the page's own copy of the
// runner (the same logic on a store in memory).
const runnerDump = (page, script) =>
  page.evaluate((s) => window.domeRunner(`${s}\ndump\n`), script).then((out) => settled(out.slice(out.lastIndexOf('screen '))));
const liveDump = async (page) => settled(await dump(page));
const at = (page, x, y) => refToCss(page, x, y);
const waitDump = (page, re, what) =>
  page.waitForFunction((s) => new RegExp(s).test(window.domeDump()), { timeout: 5000, polling: 50 }, re.source)
    .catch(() => { throw new Error(`${what}: ${re}`); });

test('a card takes its taps: nothing reaches the language panel behind it', async () => {
  const probe = await fresh();
  await probe.evaluate(() => localStorage.setItem('dome-escape.save', 'not a save at all'));
  await probe.close();
  const page = await phonePage(browser, url);
  assert.equal(await page.evaluate(() => document.getElementById('notice').hidden), false, 'the damaged-save notice');
  const panel = await liveDump(page);
  assert.match(panel, /picture LANGUAGE ETC\/SELECTLANGUAGE\n/);
  // On the card's words (over the Japanese button), on the game beside the
  // card, and a swipe there: while the card is up, none of them taps the game.
  const words = await page.evaluate(() => {
    const r = document.querySelector('#notice p').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  const japanese = await at(page, 360, 820);
  assert.ok(Math.abs(words.y - japanese.y) < 60, 'the words lie over the Japanese button');
  await touch(page, words);
  await touch(page, await at(page, 360, 300));
  await drag(page, await at(page, 600, 300), await at(page, 150, 300));
  await sleep(300);
  assert.equal(await liveDump(page), panel);
  assert.equal(await page.evaluate(() => document.getElementById('notice').hidden), false);
  // Its OK (over the English button) closes it, and only that.
  const ok = await page.evaluate(() => {
    const r = document.querySelector('#notice button').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await touch(page, ok);
  await sleep(300);
  assert.equal(await page.evaluate(() => document.getElementById('notice').hidden), true);
  assert.equal(await liveDump(page), panel, 'the tap on OK chose a language');
  // Then the panel takes taps again.
  await touch(page, await at(page, 360, 510));
  await waitDump(page, /^(?![\s\S]*picture LANGUAGE )/, 'English chosen');
  await page.close();
});

test('a finger that moves is no tap; a horizontal swipe clicks the turn button', async () => {
  await (await fresh()).close();
  const page = await phonePage(browser, url);
  await replayFast(page, toRoom1);
  await sleep(700);  // input back after the last step
  const start = await liveDump(page);
  assert.equal(start, await runnerDump(page, toRoom1));
  const left = await stepPoint(page, ['click', 'turnLeftButton']);
  // From the room picture down onto the turn-left button: a drag, no tap.
  await drag(page, await at(page, 200, 700), left);
  await sleep(400);
  assert.equal(await liveDump(page), start, 'a drag that ended on the turn button turned the wall');
  // A finger that wobbles a few pixels still taps.
  await drag(page, left, { x: left.x + 5, y: left.y + 4 }, { steps: 3 });
  let script = `${toRoom1}click turnLeftButton\nwait 1\n`;
  const turned = await runnerDump(page, script);
  await page.waitForFunction((d) => window.domeDump().replace(/ alpha=-\d+\.\d+/g, ' alpha=0.000') === d,
    { timeout: 5000 }, turned);
  // Across the room leftwards looks right, rightwards left: a click of the
  // button each, through the same operation.
  for (const [from, to, button] of [[600, 150, 'turnRightButton'], [150, 600, 'turnLeftButton'],
    [560, 200, 'turnRightButton']]) {
    await sleep(600);
    await drag(page, await at(page, from, 760), await at(page, to, 790));
    script += `click ${button}\nwait 1\n`;
    const want = await runnerDump(page, script);
    await page.waitForFunction((d) => window.domeDump().replace(/ alpha=-\d+\.\d+/g, ' alpha=0.000') === d,
      { timeout: 5000 }, want).catch(async () => assert.equal(await liveDump(page), want, `swipe ${from} -> ${to}`));
  }
  // In a close-up, where no turn button shows, a swipe does nothing.
  await sleep(600);
  await touch(page, await at(page, 360, 820));  // the bed
  await page.waitForFunction(() => /button goBackButton/.test(window.domeDump()), { timeout: 5000 });
  await sleep(600);
  const closeUp = await liveDump(page);
  assert.doesNotMatch(closeUp, /button turnLeftButton/);
  await drag(page, await at(page, 600, 760), await at(page, 150, 760));
  await sleep(400);
  assert.equal(await liveDump(page), closeUp);
  await page.close();
});

test('a button darkens while the finger is on it and acts only on the lift over it', async () => {
  await (await fresh()).close();
  const page = await phonePage(browser, url);
  await replayFast(page, `${toRoom1}click itemBox1\n`);
  await sleep(700);
  for (const name of ['turnLeftButton', 'tipsButton', 'itemBox2']) {
    const before = await liveDump(page);
    const area = await page.evaluate((n) => window.domeButton(n), name);
    const centre = await stepPoint(page, ['click', name]);
    const idle = await brightness(page, area);
    // Held: darker, nothing done yet. Moved away: as before. Lifted away: nothing.
    const cdp = await page.createCDPSession();
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...centre, id: 1 }] });
    await sleep(200);
    const held = await brightness(page, area);
    assert.ok(held < idle - 10, `${name}: ${held} held, ${idle} idle`);
    assert.equal(await liveDump(page), before, `${name} acted before the lift`);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: centre.x, y: centre.y - 40, id: 1 }] });
    await sleep(200);
    const away = await brightness(page, area);
    assert.ok(Math.abs(away - idle) < 3, `${name}: ${away} with the finger moved away, ${idle} idle`);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
    await sleep(300);
    assert.equal(await liveDump(page), before, `${name} acted on a lift elsewhere`);
  }
  // Held and lifted over it: the wall turns.
  const lift = await holdFingers(page, [await stepPoint(page, ['click', 'turnLeftButton'])]);
  const before = await liveDump(page);
  await lift();
  await page.waitForFunction((d) => window.domeDump().replace(/ alpha=-\d+\.\d+/g, ' alpha=0.000') !== d,
    { timeout: 5000 }, before);
  await page.close();
});

test('a tap while the title opens shows it whole at once; the next one enters', async () => {
  await (await fresh()).close();
  let page = await phonePage(browser, url);
  await replayFast(page, `${toRoom1}wait 1\n`);
  await page.close();
  page = await phonePage(browser, url);
  // A saved game: no language panel, the opening plays.
  await waitDump(page, /picture OW2 ETC\/TITLE alpha=0\.000\n/, 'the opening');
  assert.doesNotMatch(await dump(page), /picture LANGUAGE/);
  await sleep(500);
  await touch(page, await at(page, 360, 640));
  await waitDump(page, /picture OW2 ETC\/TITLE alpha=1\.000\n/, 'the title whole');
  const shownAt = Date.now();
  assert.match(await dump(page), /^screen Title\n/);
  await sleep(300);
  assert.match(await dump(page), /picture OW2 ETC\/TITLE alpha=1\.000\n/, 'the fade went on');
  await touch(page, await at(page, 360, 640));
  await page.waitForFunction(() => /^screen Main\n/.test(window.domeDump()), { timeout: 5000 });
  assert.ok(Date.now() - shownAt < 4000);
  await page.close();
});

test('the menu switches the sound off and on, remembered across starts', async () => {
  await (await fresh()).close();
  let page = await phonePage(browser, url);
  await replayFast(page, `${toRoom1}click informationButton\nwait 1\n`);
  assert.match(await dump(page), /^screen Info\n[\s\S]*button soundButton\n/);
  assert.equal(await page.evaluate(() => localStorage.getItem('dome-escape.muted')), null);
  await touch(page, await stepPoint(page, ['click', 'soundButton']));
  await page.waitForFunction(() => localStorage.getItem('dome-escape.muted') === '1', { timeout: 5000 });
  // Started again muted: the muted sign shows once, then goes.
  await page.close();
  page = await phonePage(browser, url);
  assert.equal(await page.evaluate(() => document.getElementById('muted').hidden), false, 'no muted sign at start');
  await page.waitForFunction(() => document.getElementById('muted').hidden, { timeout: 5000 });
  // Into the game and the menu again: the button switches it back on.
  await touch(page, await at(page, 360, 640));
  await touch(page, await at(page, 360, 640));
  await page.waitForFunction(() => /^screen Main\n[\s\S]*button informationButton/.test(window.domeDump()),
    { timeout: 8000 });
  await sleep(2600);  // the entry fade gives input back
  await touch(page, await stepPoint(page, ['click', 'informationButton']));
  await page.waitForFunction(() => /^screen Info\n/.test(window.domeDump()), { timeout: 5000 });
  await sleep(300);
  await touch(page, await stepPoint(page, ['click', 'soundButton']));
  await page.waitForFunction(() => localStorage.getItem('dome-escape.muted') === '0', { timeout: 5000 });
  await page.close();
});
