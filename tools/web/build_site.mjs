// Puts the browser build's site together in one folder:
//   node tools/web/build_site.mjs --assets build/assets --wasm build-web/wasm \
//     --native build/dome-escape --icons DIR --out build-web/site [--cache DIR]
// Pictures become WebP (pictures.mjs says how each travels), clips Ogg Opus,
// and every file but the page itself and the service worker is named by its
// content hash, so that caches never mix two builds. Prints the sizes.
import { spawn, execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { decodePng, encodePng } from './png.mjs';
import { planPicture } from './pictures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const pageDir = path.join(root, 'src/backends/web/page');

function parseArgs(argv) {
  const a = { quality: 80, cache: 'build-web/cache' };
  for (let i = 0; i < argv.length; i += 2) {
    const k = argv[i].replace(/^--/, ''), v = argv[i + 1];
    if (v === undefined) throw new Error(`--${k} needs a value`);
    a[k] = v;
  }
  for (const k of ['assets', 'wasm', 'native', 'out', 'icons'])
    if (!a[k]) throw new Error(`--${k} is missing`);
  a.quality = Number(a.quality);
  return a;
}

const sha = (buf) => crypto.createHash('sha256').update(buf).digest('hex');

// Runs commands on every core.
function pool(jobs, limit) {
  let next = 0;
  const results = new Array(jobs.length);
  async function worker() {
    while (next < jobs.length) {
      const i = next++;
      results[i] = await jobs[i]();
    }
  }
  return Promise.all(Array.from({ length: Math.min(limit, jobs.length) }, worker)).then(() => results);
}

function run(cmd, args) {
  return new Promise((resolve, reject) => {
    const p = spawn(cmd, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    p.stderr.on('data', (d) => (err += d));
    p.on('error', reject);
    p.on('close', (code) => (code === 0 ? resolve() : reject(new Error(`${cmd} failed: ${err.trim()}`))));
  });
}

// Encodes through a cache keyed by the input and the settings, so a rebuild
// only encodes what changed.
let tmpCount = 0;
async function cached(cacheDir, key, ext, make) {
  const file = path.join(cacheDir, `${sha(key).slice(0, 32)}${ext}`);
  if (!fs.existsSync(file)) {
    const tmp = `${file}.${process.pid}-${tmpCount++}.tmp`;
    await make(tmp);
    fs.renameSync(tmp, file);
  }
  return fs.readFileSync(file);
}

async function encodePicture(cacheDir, png, quality) {
  const key = Buffer.concat([png, Buffer.from(`webp q${quality} m6 z6`)]);
  const lossy = await cached(cacheDir, Buffer.concat([key, Buffer.from('lossy')]), '.webp', async (out) => {
    const src = `${out}.png`;
    fs.writeFileSync(src, png);
    await run('cwebp', ['-quiet', '-q', String(quality), '-m', '6', '-alpha_q', '100', src, '-o', out]);
    fs.unlinkSync(src);
  });
  const lossless = await cached(cacheDir, Buffer.concat([key, Buffer.from('lossless')]), '.webp', async (out) => {
    const src = `${out}.png`;
    fs.writeFileSync(src, png);
    await run('cwebp', ['-quiet', '-lossless', '-z', '6', src, '-o', out]);
    fs.unlinkSync(src);
  });
  // Lossless whenever it is no larger: flat user-interface pictures.
  return lossless.length <= lossy.length ? lossless : lossy;
}

function walk(dir, ext) {
  const out = [];
  for (const folder of fs.readdirSync(dir, { withFileTypes: true })) {
    if (!folder.isDirectory()) continue;
    for (const f of fs.readdirSync(path.join(dir, folder.name)))
      if (f.endsWith(ext)) out.push(`${folder.name}/${f.slice(0, -ext.length)}`);
  }
  return out.sort();
}

// The order pictures first show in while the chapter is played, from the
// native runner: the background loader fetches in this order.
function chapterOrder(native, pictures) {
  const script = fs.readFileSync(path.join(root, 'tests/scripts/full_chapter.txt'), 'utf8')
    .split('\n').flatMap((l) => (l.trim() && !l.startsWith('#') ? [l, 'dump'] : []));
  const out = execFileSync(native, ['--headless', '-'], { input: ['dump', ...script].join('\n'), maxBuffer: 1 << 28 })
    .toString();
  const seen = new Set();
  // The cue icons come as one family, from the first cue of the chapter on:
  // any of them may show at the next tap.
  const cues = [...pictures].filter((p) => p.startsWith('Cue/')).sort();
  for (const line of out.split('\n')) {
    const m = /^picture \S+ (\S+)/.exec(line);
    if (m && pictures.has(m[1])) seen.add(m[1]);
    const c = /^cue (\S+)/.exec(line);
    const icon = c ? `Cue/${c[1].toUpperCase()}` : null;
    if (icon && pictures.has(icon)) for (const p of [icon, ...cues]) seen.add(p);
  }
  // What the chapter never showed between two commands (frames of an
  // animation, the other language) follows its family's first member.
  const order = [...seen];
  for (const p of [...pictures].sort()) if (!seen.has(p)) order.push(p);
  return order;
}

// What the title shows before its first tap and right after it.
function titlePictures(native) {
  const out = execFileSync(native, ['--headless', '-'], { input: 'dump\ntap 360 510\nwait 1\ndump\nwait 4\ndump\n' })
    .toString();
  return [...new Set([...out.matchAll(/^picture \S+ (\S+)/gm)].map((m) => m[1]))];
}

// The manifest's screenshots: pictures of the page from the gallery, beside
// the site but not part of the game (the service worker does not keep them).
function storeShots(out) {
  const gallery = path.join(root, 'docs/gallery');
  fs.mkdirSync(path.join(out, 'shots'), { recursive: true });
  return [['web_1n.png', 'Room 1'], ['web_chest.png', 'A close-up']].map(([f, label]) => {
    const png = fs.readFileSync(path.join(gallery, f));
    fs.writeFileSync(path.join(out, 'shots', f), png);
    return { src: `shots/${f}`, sizes: `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, type: 'image/png',
      form_factor: 'narrow', label };
  });
}

// The deployment's settings, none set: served so that the page's read of
// them is no failed request. Not part of the game either: a deployment
// replaces it.
const DEFAULT_SETTINGS = '# Settings of this deployment (the README lists them), e.g.\n' +
  '# privacy_site = https://example.org\n# ads = none\n';

function pageScripts() {
  // The page's scripts in the order they depend on each other.
  return ['noise.js', 'network.js', 'assets.js', 'painter.js', 'audio.js', 'storage.js', 'input.js', 'signs.js', 'page.js']
    .map((f) => `// ${f}\n${fs.readFileSync(path.join(pageDir, f), 'utf8')}`).join('\n');
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  const out = path.resolve(args.out);
  const cacheDir = path.resolve(args.cache);
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(path.join(out, 'p'), { recursive: true });
  fs.mkdirSync(path.join(out, 's'), { recursive: true });
  fs.mkdirSync(cacheDir, { recursive: true });
  const files = new Map();  // site-relative name -> bytes, for the sizes and the worker
  const put = (name, bytes) => {
    fs.writeFileSync(path.join(out, name), bytes);
    files.set(name, bytes.length);
    return name;
  };
  const hashed = (dir, bytes, ext) => put(`${dir}${sha(bytes).slice(0, 16)}${ext}`, bytes);

  const cores = Math.max(1, os.cpus().length);
  // Pictures.
  const names = walk(args.assets, '.png').filter((p) => !p.startsWith('Sound/'));
  const all = new Set(names);
  const decoded = new Map();
  const load = (p) => {
    if (!decoded.has(p)) decoded.set(p, decodePng(fs.readFileSync(path.join(args.assets, `${p}.png`))));
    return decoded.get(p);
  };
  // The whole plan is kept with the encoded pictures: a build whose pictures
  // and rules are unchanged neither decodes nor encodes anything.
  const rules = ['pictures.mjs', 'png.mjs', 'build_site.mjs', '../../src/backends/web/page/noise.js'].map((f) => fs.readFileSync(path.join(here, f)));
  const planKey = sha(Buffer.concat([Buffer.from(`q${args.quality}\n`), ...rules,
    ...names.flatMap((p) => [Buffer.from(p), fs.readFileSync(path.join(args.assets, `${p}.png`))])]));
  const planFile = path.join(cacheDir, `plan-${planKey.slice(0, 32)}.json`);
  let plans, encoded;
  if (fs.existsSync(planFile)) {
    const saved = JSON.parse(fs.readFileSync(planFile, 'utf8'));
    plans = new Map(saved.map((e) => [e.path, e.plan]));
    encoded = saved.map((e) => (e.file ? fs.readFileSync(path.join(cacheDir, e.file)) : null));
  } else {
    plans = new Map();
    const depthOf = (p) => {
      const plan = plans.get(p);
      return plan && plan.kind === 'over' ? 1 + depthOf(plan.base) : 0;
    };
    // Shorter names first: a related picture is planned before those laid over it.
    // Each picture's part to encode is kept as a PNG file's bytes only: the
    // encoders start faster from a small process.
    for (const p of [...names].sort((a, b) => a.length - b.length || a.localeCompare(b, 'en', { numeric: true }))) {
      const { pixels, ...plan } = planPicture(p, all, load, depthOf);
      plan.png = pixels.width === 0 ? null : encodePng(pixels.width, pixels.height, pixels.data);
      plans.set(p, plan);
    }
    decoded.clear();
    encoded = await pool(names.map((p) => async () => {
      const plan = plans.get(p);
      return plan.png ? encodePicture(cacheDir, plan.png, args.quality) : null;
    }), cores);
    const saved = names.map((p, i) => {
      const { png, ...plan } = plans.get(p);
      let file = '';
      if (encoded[i]) {
        file = `pic-${sha(encoded[i]).slice(0, 32)}.webp`;
        fs.writeFileSync(path.join(cacheDir, file), encoded[i]);
      }
      return { path: p, plan, file };
    });
    fs.writeFileSync(planFile, JSON.stringify(saved));
    plans = new Map(saved.map((e) => [e.path, e.plan]));
  }
  const order = chapterOrder(args.native, all);
  const index = new Map(order.map((p, i) => [p, i]));
  const table = new Array(order.length);
  const kinds = { whole: 0, over: 1, grain: 2 };
  names.forEach((p, i) => {
    const plan = plans.get(p);
    const file = encoded[i] ? hashed('p/', encoded[i], '.webp') : '';
    // [path, file, bytes, width, height, x, y, w, h, kind, base index, grain seed, grain strength, opaque,
    //  one colour 0xRRGGBBAA or -1]
    table[index.get(p)] = [p, file, encoded[i] ? encoded[i].length : 0, plan.width, plan.height, plan.box.x,
      plan.box.y, plan.box.w, plan.box.h, kinds[plan.kind], plan.kind === 'over' ? index.get(plan.base) : -1,
      plan.seed || 0, plan.strength || 0, plan.opaque ? 1 : 0, plan.solid ?? -1];
  });

  // Sounds.
  const clips = walk(args.assets, '.wav').filter((p) => p.startsWith('Sound/')).map((p) => p.slice(6));
  const opus = await pool(clips.map((c) => () => {
    const wav = fs.readFileSync(path.join(args.assets, 'Sound', `${c}.wav`));
    return cached(cacheDir, Buffer.concat([wav, Buffer.from('opus 48 serial 1')]), '.opus', (o) =>
      run('opusenc', ['--quiet', '--bitrate', '48', '--serial', '1', path.join(args.assets, 'Sound', `${c}.wav`), o]));
  }), cores);
  const sounds = {};
  clips.forEach((c, i) => (sounds[c] = [hashed('s/', opus[i], '.opus'), opus[i].length]));

  // Code: the game, and its loader, which goes into the page's script.
  const wasm = hashed('', fs.readFileSync(path.join(args.wasm, 'dome.wasm')), '.wasm');
  const loader = fs.readFileSync(path.join(args.wasm, 'dome.js'), 'utf8');
  // Icons, drawn by the art tool.
  const icons = {};
  for (const f of ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png'])
    icons[f] = hashed('', fs.readFileSync(path.join(args.icons, f)), '.png');
  const manifest = hashed('', Buffer.from(JSON.stringify({
    id: './', name: 'Dome Escape', short_name: 'Dome Escape', start_url: './', scope: './', display: 'standalone',
    description: 'An escape-room puzzle game for phones: two rooms, one chain of puzzles, in English and Japanese.',
    screenshots: storeShots(out),
    orientation: 'portrait', background_color: '#000000', theme_color: '#1b2a4a',
    icons: [
      { src: icons['icon-192.png'], sizes: '192x192', type: 'image/png', purpose: 'any' },
      { src: icons['icon-512.png'], sizes: '512x512', type: 'image/png', purpose: 'any' },
      { src: icons['icon-maskable-512.png'], sizes: '512x512', type: 'image/png', purpose: 'maskable' },
    ],
  }, null, 1)), '.webmanifest');

  const first = titlePictures(args.native).filter((p) => index.has(p)).map((p) => index.get(p));
  const assets = { pictures: table, sounds, first, wasm };
  const app = hashed('', Buffer.from(`${loader}\n(function () {\n'use strict';\n` +
    `const DOME_ASSETS = ${JSON.stringify(assets)};\n${pageScripts()}\n})();\n`), '.js');
  const build = sha(Buffer.from([...files.keys()].sort().join('\n'))).slice(0, 16);
  const html = fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8')
    .replaceAll('@APP@', app).replaceAll('@MANIFEST@', manifest).replaceAll('@ICON@', icons['icon-192.png'])
    .replaceAll('@BUILD@', build)
    // The game's code and the title's pictures start before the page's script arrives.
    .replace('@PRELOAD@', [wasm, ...first.map((i) => table[i][1]).filter((f) => f)]
      .map((f) => `<link rel="preload" href="${f}" as="fetch" crossorigin>`).join('\n'));
  put('index.html', Buffer.from(html));
  // The service worker keeps one build whole: the page and every file above.
  const shell = ['./', 'index.html', app, wasm, manifest, ...Object.values(icons)];
  const rest = [...files.keys()].filter((f) => !shell.includes(f));
  const worker = fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8').replace('@BUILD@', build)
    .replace('@SHELL@', JSON.stringify(shell)).replace('@REST@', JSON.stringify(rest));
  put('sw.js', Buffer.from(worker));
  fs.writeFileSync(path.join(out, 'settings.conf'), DEFAULT_SETTINGS);

  // The sizes: what a browser fetches, compressed as a static host sends it.
  const text = (f) => /\.(js|html|wasm|webmanifest|json)$/.test(f);
  let total = 0, firstBytes = 0;
  const firstFiles = new Set(['index.html', app, wasm, ...first.map((i) => table[i][1])]);
  for (const [f, n] of files) {
    const wire = text(f) ? zlib.gzipSync(fs.readFileSync(path.join(out, f)), { level: 9 }).length : n;
    total += wire;
    if (firstFiles.has(f)) firstBytes += wire;
  }
  const pictureBytes = table.reduce((s, t) => s + t[2], 0);
  const soundBytes = Object.values(sounds).reduce((s, v) => s + v[1], 0);
  console.log(`site: ${out}`);
  console.log(`  ${table.length} pictures ${pictureBytes} bytes, ${clips.length} clips ${soundBytes} bytes`);
  console.log(`  whole game ${total} bytes (gzip for code), before the title ${firstBytes} bytes`);
}

main().catch((e) => {
  console.error(`build_site: ${e.message}`);
  process.exit(1);
});
