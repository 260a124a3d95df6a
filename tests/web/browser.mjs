// What the browser tests share: the site served on 127.0.0.1 by our own
// static server, and headless Chromium (the system's, or $CHROMIUM) driven
// over the DevTools protocol by puppeteer-core.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

import { startServer } from '../../tools/web/serve.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.DOME_SITE || path.join(root, 'build-web/site');

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':'))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dome-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    '--autoplay-policy=no-user-gesture-required'];
  // Chromium will not start as root without it; users never run the tests as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
    ignoreDefaultArgs: ['--disable-extensions'], protocolTimeout: 120000 });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Serves the site on a free port; `extra` adds files (a settings.conf).
export function serve(extra = {}) {
  return startServer({ root: site, port: 0, count: true, extra });
}

// A phone: 360 x 780 CSS pixels at a device pixel ratio of 3, with touch.
export async function phonePage(browser, url) {
  const page = await browser.newPage();
  await page.emulate({ viewport: { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    userAgent: (await browser.userAgent()).replace('Headless', '') + ' Mobile' });
  if (url) await openGame(page, url);
  return page;
}

export async function openGame(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.domeReady === true, { timeout: 60000 });
}

// A page of the game's origin where no game runs (its settings file): storage
// set up there is what the next game reads, with no game of its own starting
// in between to read it first or set it aside.
export async function originPage(browser, url) {
  const page = await browser.newPage();
  await page.goto(new URL('settings.conf', url).href, { waitUntil: 'load' });
  return page;
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// One server and one browser for a test file: started before its tests,
// closed after them; `ready(browser, served)` hands them over.
export function withServedBrowser(ready) {
  let browser, served;
  before(async () => {
    served = await serve();
    browser = await launch();
    ready(browser, served);
  });
  after(async () => {
    await browser?.close();
    served?.server.close();
  });
}
