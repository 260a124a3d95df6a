// Progress survives: a reload at three points of the chapter continues where
// it stood (as the native game does after a quit and a restart on its saved
// game); a tab closed or killed while it saves leaves a whole save; a damaged
// stored save is kept aside and a new game starts with a notice; a second tab
// waits while the first plays.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';

import { originPage, phonePage, root, sleep, withServedBrowser } from './browser.mjs';
import { dump, native, refToCss, touch, waitForDump } from './phone.mjs';

const chapter = fs.readFileSync(path.join(root, 'tests/scripts/full_chapter.txt'), 'utf8');
// The chapter up to (not including) the line that starts with `marker`.
const upTo = (marker) => chapter.slice(0, chapter.indexOf(marker));

let browser, served, url;
withServedBrowser((b, s) => {
  browser = b;
  served = s;
  url = `http://127.0.0.1:${served.port}/`;
});

// Plays a script in the live game, 20 frames of 1/60 s per animation frame.
async function replay(page, script) {
  await page.evaluate((s) => window.domeReplay(s, 20), script);
  await page.waitForFunction(() => !window.domeReplaying(), { timeout: 60000, polling: 50 });
}

const clearStorage = (page) => page.evaluate(() => localStorage.clear());

// No tab of an earlier test holds the game.
async function closeAll() {
  for (const p of await browser.pages()) await p.close().catch(() => {});
}

// What the native game shows after playing `script`, quitting, starting again
// on its saved game and tapping into the game from the title.
function nativeRestart(script) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dome-restart-'));
  const store = path.join(dir, 'save.db');
  execFileSync(native, ['--headless', '-', '--store', store], { input: `${script}\nwait 1\nquit\n` });
  const out = execFileSync(native, ['--headless', '-', '--store', store],
    { input: 'wait 4.5\ndump\ntap 360 640\nwait 4.5\ndump\n' }).toString();
  fs.rmSync(dir, { recursive: true, force: true });
  return out.split(/(?<=^end\n)/m).filter((d) => d.startsWith('screen '));
}

test('a reload at three points of the chapter continues where it stood', async () => {
  await closeAll();
  const page = await phonePage(browser, url);
  await clearStorage(page);
  await page.reload();
  await page.waitForFunction(() => window.domeReady === true);
  let played = '';
  for (const marker of ['# --- first key half', '# --- the north door', '# --- the south door']) {
    const script = upTo(marker);
    const [title, game] = nativeRestart(script);
    await replay(page, script.slice(played.length));
    played = script;
    await sleep(1000);
    await page.reload();  // pagehide: the application-quit notification saves
    await page.waitForFunction(() => window.domeReady === true);
    await waitForDump(page, title, `the title after a reload before "${marker}"`);
    await touch(page, await refToCss(page, 360, 640));
    await waitForDump(page, game, `the game after a reload before "${marker}"`);
    // Back to where the chapter's script stands, for the next part of it.
    await replay(page, '');
  }
  await page.close();
});

test('a tab closed or killed in the middle of saving leaves a whole save', async () => {
  await closeAll();
  const setup = await phonePage(browser, url);
  await clearStorage(setup);
  await setup.close();
  for (const [how, ms] of [['close', 700], ['crash', 1100], ['close', 1500], ['crash', 400]]) {
    const page = await phonePage(browser, url);
    // The chapter at 20 frames an animation frame saves many times a second.
    await page.evaluate((s) => window.domeReplay(s, 20), chapter);
    await sleep(ms);
    if (how === 'close') await page.close();
    else {
      // The renderer dies at once: no pagehide, no last save.
      await page.goto('chrome://crash').catch(() => {});
      await page.close().catch(() => {});
    }
    const again = await phonePage(browser, url);
    const state = await again.evaluate(() => ({
      keys: Object.keys(localStorage),
      notice: !document.getElementById('notice').hidden,
      dump: window.domeDump(),
    }));
    assert.deepEqual(state.keys.filter((k) => k.includes('damaged')), [], `${how} after ${ms} ms`);
    assert.equal(state.notice, false, `${how} after ${ms} ms: a notice shows`);
    assert.match(state.dump, /store CHAPTERNUM int \d+\n/, `${how} after ${ms} ms`);
    await again.close();
  }
});

test('a damaged stored save is kept aside and a new game starts', async () => {
  await closeAll();
  let page = await phonePage(browser, url);
  await replay(page, upTo('# --- tutorial'));
  for (const damage of ['not a save at all', (s) => s.replace('CHAPTERNUM', 'CHAPTERNUX'), (s) => s.slice(0, 40)]) {
    const stored = await page.evaluate(() => localStorage.getItem('dome-escape.save'));
    assert.ok(stored, 'the game saved');
    const bad = typeof damage === 'string' ? damage : damage(stored);
    await page.evaluate(() => {
      for (const k of Object.keys(localStorage)) if (k.includes('damaged')) localStorage.removeItem(k);
    });
    await page.close();
    // The damage lands after the game's last save, as if written from outside.
    const probe = await originPage(browser, url);
    await probe.evaluate((b) => localStorage.setItem('dome-escape.save', b), bad);
    await probe.close();
    page = await phonePage(browser, url);
    const state = await page.evaluate(() => ({
      notice: document.getElementById('notice').hidden ? '' : document.getElementById('notice').textContent,
      kept: Object.keys(localStorage).filter((k) => k.startsWith('dome-escape.save.damaged-'))
        .map((k) => [k, localStorage.getItem(k)]),
    }));
    // In both languages (the save that says which was chosen is the damaged
    // one), and without the page's storage keys.
    assert.match(state.notice, /could not be read, so a new game starts/);
    assert.match(state.notice, /新しいゲームを始めます/);
    assert.doesNotMatch(state.notice, /dome-escape\.|damaged-/);
    assert.equal(state.kept.length, 1);
    assert.equal(state.kept[0][1], bad, 'the damaged save is kept as it was');
    assert.match(await dump(page), /picture LANGUAGE ETC\/SELECTLANGUAGE\n/, 'a new game: the language panel');
    await replay(page, upTo('# --- tutorial'));
  }
  await page.close();
});

test('an empty stored value is a new game, not a damaged save', async () => {
  await closeAll();
  const probe = await originPage(browser, url);
  await probe.evaluate(() => {
    for (const k of Object.keys(localStorage)) if (k.includes('damaged')) localStorage.removeItem(k);
    localStorage.setItem('dome-escape.save', '');
  });
  await probe.close();
  const page = await phonePage(browser, url);
  const state = await page.evaluate(() => ({
    notice: !document.getElementById('notice').hidden,
    kept: Object.keys(localStorage).filter((k) => k.includes('damaged')),
  }));
  assert.deepEqual(state, { notice: false, kept: [] });
  assert.match(await dump(page), /picture LANGUAGE ETC\/SELECTLANGUAGE\n/);
  await page.close();
});

// One tab plays at a time: by Web Locks, and by the heartbeat of pages that
// have no Web Locks (a plain-http LAN address).
for (const mode of ['Web Locks', 'a heartbeat']) {
  test(`a second tab waits while the first plays, then plays on from its progress (${mode})`, async () => {
    await closeAll();
    const open = async () => {
      const p = await browser.newPage();
      if (mode !== 'Web Locks') await p.evaluateOnNewDocument(() => { delete Navigator.prototype.locks; });
      return p;
    };
    const first = await open();
    await first.goto(url, { waitUntil: 'load' });
    await first.waitForFunction(() => window.domeReady === true);
    await clearStorage(first);
    await first.reload();
    await first.waitForFunction(() => window.domeReady === true);
    await replay(first, upTo('# --- first key half'));
    const second = await open();
    await second.goto(url, { waitUntil: 'load' });
    await second.waitForFunction(() => !document.getElementById('elsewhere').hidden);
    assert.equal(await second.evaluate(() => window.domeReady === true), false);
    // The first tab plays on while the second waits; its progress is not undone.
    await first.bringToFront();
    await replay(first, upTo('# --- chest of').slice(upTo('# --- first key half').length));
    await first.close();
    await second.bringToFront();
    await second.waitForFunction(() => window.domeReady === true, { timeout: 20000 });
    assert.equal(await second.evaluate(() => document.getElementById('elsewhere').hidden), true);
    // What the native game holds after the same play and a quit.
    const [title] = nativeRestart(upTo('# --- chest of'));
    assert.match(title, /store CHAPTERNUM int 1\n/);
    await waitForDump(second, title, 'the second tab');
    await second.close();
  });
}

// The page hidden and shown again, as when a phone puts the browser away:
// the application-quit notification, so every screen saves.
const hideAndShow = (page) => page.evaluate(() => {
  for (const state of ['hidden', 'visible']) {
    Object.defineProperty(document, 'visibilityState', { value: state, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }
});

test('a full storage shows the save notice once and the next save writes everything', async () => {
  await closeAll();
  const page = await phonePage(browser, url);
  await clearStorage(page);
  await page.reload();
  await page.waitForFunction(() => window.domeReady === true);
  await replay(page, upTo('# --- first key half'));
  const before = await page.evaluate(() => localStorage.getItem('dome-escape.save'));
  await page.evaluate(() => {
    window.realSetItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function () {
      throw new DOMException('full', 'QuotaExceededError');
    };
  });
  // Taking the first key half saves, and fails.
  await replay(page, 'click turnRightButton\ntap 360 885\ntap 510 862\ntap 360 835\nwait 0.5\n');
  assert.match(await dump(page), /picture notice ETC\/SAVEERROR\n/, 'the notice shows');
  await replay(page, 'wait 4\n');
  assert.doesNotMatch(await dump(page), /picture notice /, 'the notice is gone after a while');
  await hideAndShow(page);
  await replay(page, 'wait 0.5\n');
  assert.doesNotMatch(await dump(page), /picture notice /, 'once for a run of failed saves');
  assert.equal(await page.evaluate(() => localStorage.getItem('dome-escape.save')), before);
  await page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });
  await hideAndShow(page);
  const after = await page.evaluate(() => localStorage.getItem('dome-escape.save'));
  assert.match(after, /\ni KEY1 1\n/, 'the key taken while the storage was full is saved');
  const live = (await dump(page)).split('\n').filter((l) => l.startsWith('store ')).length;
  assert.equal(after.trim().split('\n').length - 2, live, 'every value is in the stored save');
  await page.close();
});
