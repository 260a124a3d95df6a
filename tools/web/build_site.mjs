// Puts the browser build's site together in one folder:
//   node tools/web/build_site.mjs --assets build/assets --wasm build-web/wasm \
//     --native build/dome-escape --icons DIR --out build-web/site [--cache DIR] \
//     [--assets-1080 DIR] [--quality Q] [--avif MIN,MAX]
// Pictures become WebP (pictures.mjs says how each travels), in a set for
// each pixel width (--assets-1080: the art tool's pictures drawn 1.5 times
// as large, as WebP or AVIF, whichever is smaller), clips Ogg Opus,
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
  // AVIF's quantizer range: its edges as sharp as WebP's at quality 80, in
  // far fewer bytes than WebP at 1.5 times the pixels.
  const a = { quality: 80, avif: '30,38', cache: 'build-web/cache' };
  for (let i = 0; i < argv.length; i += 2) {
    const k = argv[i].replace(/^--/, ''), v = argv[i + 1];
    if (v === undefined) throw new Error(`--${k} needs a value`);
    a[k] = v;
  }
  for (const k of ['assets', 'wasm', 'native', 'out', 'icons'])
    if (!a[k]) throw new Error(`--${k} is missing`);
  a.quality = Number(a.quality);
  a.avif = a.avif.split(',').map(Number);
  if (a.avif.length !== 2 || !a.avif.every((q) => Number.isInteger(q) && q >= 0 && q <= 63))
    throw new Error('--avif takes MIN,MAX, 0 to 63');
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

async function encodePicture(cacheDir, png, quality, avif) {
  const lossy = await cached(cacheDir, Buffer.concat([png, Buffer.from(`webp q${quality} m6 z6lossy`)]), '.webp', async (out) => {
    const src = `${out}.png`;
    fs.writeFileSync(src, png);
    await run('cwebp', ['-quiet', '-q', String(quality), '-m', '6', '-alpha_q', '100', src, '-o', out]);
    fs.unlinkSync(src);
  });
  const lossless = await cached(cacheDir, Buffer.concat([png, Buffer.from('webp lossless z6')]), '.webp', async (out) => {
    const src = `${out}.png`;
    fs.writeFileSync(src, png);
    await run('cwebp', ['-quiet', '-lossless', '-z', '6', src, '-o', out]);
    fs.unlinkSync(src);
  });
  // Lossless whenever it is no larger: flat user-interface pictures.
  const webp = lossless.length <= lossy.length ? lossless : lossy;
  if (!avif) return webp;
  const av1 = await cached(cacheDir, Buffer.concat([png, Buffer.from(`avif ${avif} s6 444 alpha 0-10`)]), '.avif', async (out) => {
    const src = `${out}.png`;
    fs.writeFileSync(src, png);
    await run('avifenc', ['-j', '1', '-s', '6', '-y', '444', '--min', String(avif[0]), '--max', String(avif[1]),
      '--minalpha', '0', '--maxalpha', '10', src, '-o', out]);
    fs.unlinkSync(src);
  });
  return av1.length < webp.length ? av1 : webp;
}

const pictureExt = (bytes) => (bytes.toString('latin1', 8, 12) === 'avif' ? '.avif' : '.webp');

// A WAV file's sample rate, from its format chunk.
function wavRate(wav, name) {
  if (wav.toString('latin1', 0, 4) !== 'RIFF' || wav.toString('latin1', 8, 12) !== 'WAVE')
    throw new Error(`${name}.wav: not a WAV file`);
  for (let at = 12; at + 8 <= wav.length; at += 8 + wav.readUInt32LE(at + 4) + (wav.readUInt32LE(at + 4) & 1)) {
    if (wav.toString('latin1', at, at + 4) === 'fmt ' && at + 16 <= wav.length) return wav.readUInt32LE(at + 12);
  }
  throw new Error(`${name}.wav: no format chunk`);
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

// Functions of assets.js, for the page's own first lines (the choice of a
// picture set, so that the title's pictures are fetched at once).
function pageFunctions(names) {
  const src = fs.readFileSync(path.join(pageDir, 'assets.js'), 'utf8');
  return names.map((name) => {
    const m = new RegExp(`^function ${name}\\([^]*?^}`, 'm').exec(src);
    if (!m) throw new Error(`assets.js has no function ${name}`);
    return m[0];
  }).join('\n');
}

// A one-pixel AVIF, base64: the page tells by it whether the browser decodes AVIF.
async function avifProbe(cacheDir) {
  const png = encodePng(1, 1, new Uint8Array([0, 0, 0, 255]));
  const bytes = await cached(cacheDir, Buffer.concat([png, Buffer.from('avif probe')]), '.avif', async (out) => {
    fs.writeFileSync(`${out}.png`, png);
    await run('avifenc', ['-j', '1', '-s', '10', `${out}.png`, '-o', out]);
    fs.unlinkSync(`${out}.png`);
  });
  return bytes.toString('base64');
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
  return ['noise.js', 'picture_worker.js', 'network.js', 'assets.js', 'painter.js', 'audio.js', 'storage.js', 'input.js',
    'signs.js', 'page.js']
    .map((f) => `// ${f}\n${fs.readFileSync(path.join(pageDir, f), 'utf8')}`).join('\n');
}

// How each picture of one set travels, and its encoded bytes. The whole plan
// is kept with the encoded pictures: a build whose pictures and rules are
// unchanged neither decodes nor encodes anything.
async function planSet(dir, names, all, quality, avif, cacheDir, cores) {
  const decoded = new Map();
  const load = (p) => {
    if (!decoded.has(p)) decoded.set(p, decodePng(fs.readFileSync(path.join(dir, `${p}.png`))));
    return decoded.get(p);
  };
  const rules = ['pictures.mjs', 'png.mjs', 'build_site.mjs', '../../src/backends/web/page/noise.js'].map((f) => fs.readFileSync(path.join(here, f)));
  const planKey = sha(Buffer.concat([Buffer.from(`q${quality} avif ${avif}\n`), ...rules,
    ...names.flatMap((p) => [Buffer.from(p), fs.readFileSync(path.join(dir, `${p}.png`))])]));
  const planFile = path.join(cacheDir, `plan-${planKey.slice(0, 32)}.json`);
  if (fs.existsSync(planFile)) {
    const saved = JSON.parse(fs.readFileSync(planFile, 'utf8'));
    return { plans: new Map(saved.map((e) => [e.path, e.plan])),
      encoded: saved.map((e) => (e.file ? fs.readFileSync(path.join(cacheDir, e.file)) : null)) };
  }
  const plans = new Map();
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
  const encoded = await pool(names.map((p) => async () => {
    const plan = plans.get(p);
    return plan.png ? encodePicture(cacheDir, plan.png, quality, avif) : null;
  }), cores);
  const saved = names.map((p, i) => {
    const { png, ...plan } = plans.get(p);
    let file = '';
    if (encoded[i]) {
      file = `pic-${sha(encoded[i]).slice(0, 32)}${pictureExt(encoded[i])}`;
      fs.writeFileSync(path.join(cacheDir, file), encoded[i]);
    }
    return { path: p, plan, file };
  });
  fs.writeFileSync(planFile, JSON.stringify(saved));
  return { plans: new Map(saved.map((e) => [e.path, e.plan])), encoded };
}

// The pictures of a set in packs of about PACK_BYTES, fetched whole: a few
// dozen requests for a set rather than hundreds, each of which costs the
// page (and its service worker) memory until it is collected. The title's
// pictures, and those they are laid over, make the first pack alone; the
// rest follow in the chapter's order. Pictures of the same bytes share
// them. Returns [{ bytes, at: [[picture, offset], ...] }].
const PACK_BYTES = 128 * 1024;
function packPictures(bytesOf, first, baseOf) {
  const title = new Set();
  const addChain = (i) => {
    if (title.has(i)) return;
    title.add(i);
    if (baseOf(i) >= 0) addChain(baseOf(i));
  };
  first.forEach(addChain);
  const packs = [];
  const where = new Map();  // the bytes' hash -> [pack, offset]
  let parts = [], at = [], size = 0;
  const close = () => {
    packs.push({ bytes: Buffer.concat(parts), at });
    parts = []; at = []; size = 0;
  };
  const add = (i) => {
    const b = bytesOf[i];
    if (!b) return;
    const key = sha(b);
    if (!where.has(key)) {
      if (size > 0 && size + b.length > PACK_BYTES && !title.has(i)) close();
      where.set(key, [packs.length, size]);
      parts.push(b);
      size += b.length;
    }
    const [pack, offset] = where.get(key);
    if (pack === packs.length) at.push([i, offset]);
    else packs[pack].at.push([i, offset]);
  };
  [...title].sort((a, b) => a - b).forEach(add);
  close();
  bytesOf.forEach((b, i) => { if (!title.has(i)) add(i); });
  if (size > 0) close();
  return packs;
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

  const cores = Math.max(1, Number(process.env.JOBS) || os.cpus().length);
  // Pictures: the same names in every set.
  // The program's icons are the desktop's; the page has its own.
  const names = walk(args.assets, '.png').filter((p) => !p.startsWith('Sound/') && !p.startsWith('Icon/'));
  const all = new Set(names);
  // [width, folder, AVIF's quantizers]: the larger set also as AVIF, which
  // keeps it within the bytes of a visit (a browser without AVIF is given
  // the smaller set).
  const setDirs = [[720, args.assets, null], ...(args['assets-1080'] ? [[1080, args['assets-1080'], args.avif]] : [])];
  for (const [, dir] of setDirs.slice(1)) {
    const missing = names.filter((p) => !fs.existsSync(path.join(dir, `${p}.png`)));
    if (missing.length) throw new Error(`${dir} has no ${missing.slice(0, 3).join(', ')}`);
  }
  const planned = [];
  for (const [, dir, avif] of setDirs) planned.push(await planSet(dir, names, all, args.quality, avif, cacheDir, cores));
  const order = chapterOrder(args.native, all);
  const index = new Map(order.map((p, i) => [p, i]));
  const kinds = { whole: 0, over: 1, grain: 2 };
  // [path, width, height (reference units), opaque, one colour 0xRRGGBBAA or -1], in the chapter's order.
  const table = new Array(order.length);
  const { plans: plans720 } = planned[0];
  names.forEach((p) => {
    const plan = plans720.get(p);
    table[index.get(p)] = [p, plan.width, plan.height, plan.opaque ? 1 : 0, plan.solid ?? -1];
  });
  // Each set: its packs [file, bytes], and for each picture [pack, offset,
  // bytes, kind, base index, x, y, w, h (its pixels), grain seed, grain
  // strength, pixels a unit].
  const first = titlePictures(args.native).filter((p) => index.has(p)).map((p) => index.get(p));
  const sets = setDirs.map(([width], k) => {
    const bytesOf = new Array(order.length);
    const pictures = new Array(order.length);
    names.forEach((p, i) => {
      // A grainy picture comes from the smallest set in every set: its grain
      // is as fine as the generator drew it either way, and drawing it
      // again at more pixels would only cost the page more memory.
      const from = planned[k].plans.get(p).kind === 'grain' ? 0 : k;
      const plan = planned[from].plans.get(p);
      bytesOf[index.get(p)] = planned[from].encoded[i];
      pictures[index.get(p)] = [-1, 0, 0, kinds[plan.kind], plan.kind === 'over' ? index.get(plan.base) : -1,
        plan.box.x, plan.box.y, plan.box.w, plan.box.h, plan.seed || 0, plan.strength || 0, setDirs[from][0] / 720];
    });
    const packs = packPictures(bytesOf, first, (i) => pictures[i][4]);
    packs.forEach((pack, n) => {
      for (const [i, offset] of pack.at) Object.assign(pictures[i], [n, offset, bytesOf[i].length]);
    });
    const packFiles = packs.map((pack) => [hashed('p/', pack.bytes, '.pack'), pack.bytes.length]);
    return { width, avif: bytesOf.some((b) => b && pictureExt(b) === '.avif'), packs: packFiles,
      pictures };
  });
  // What each view leads to (dome-next-pictures), by the view's first picture.
  const next = {};
  const nextFile = path.join(args.assets, 'next_pictures.list');
  // Without it the page makes nothing ahead and every view waits for its
  // pictures: a build step missed, not a choice.
  if (!fs.existsSync(nextFile)) throw new Error(`${nextFile} is missing: build dome_next_pictures first`);
  for (const line of fs.readFileSync(nextFile, 'utf8').split('\n')) {
    const [view, ...after] = line.trim().split(/\s+/);
    if (!index.has(view)) continue;
    next[index.get(view)] = after.filter((p) => index.has(p)).slice(0, 10).map((p) => index.get(p));
  }

  // Sounds.
  const clips = walk(args.assets, '.wav').filter((p) => p.startsWith('Sound/')).map((p) => p.slice(6));
  const opus = await pool(clips.map((c) => () => {
    const wav = fs.readFileSync(path.join(args.assets, 'Sound', `${c}.wav`));
    return cached(cacheDir, Buffer.concat([wav, Buffer.from('opus 48 serial 1')]), '.opus', (o) =>
      run('opusenc', ['--quiet', '--bitrate', '48', '--serial', '1', path.join(args.assets, 'Sound', `${c}.wav`), o]));
  }), cores);
  // Each clip with its own sample rate: the page's sound runs at it rather
  // than the output's (half the memory at the generator's rate).
  const sounds = {};
  clips.forEach((c, i) => (sounds[c] = [hashed('s/', opus[i], '.opus'), opus[i].length,
    wavRate(fs.readFileSync(path.join(args.assets, 'Sound', `${c}.wav`)), c)]));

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

  // The pictures are made off the page's thread, by this worker.
  const pictureWorker = hashed('', Buffer.from(['noise.js', 'picture_worker.js']
    .map((f) => fs.readFileSync(path.join(pageDir, f), 'utf8')).join('\n')), '.js');
  const assets = { pictures: table, sets, next, sounds, first, wasm, worker: pictureWorker, avifProbe: await avifProbe(cacheDir) };
  const app = hashed('', Buffer.from(`${loader}\n(function () {\n'use strict';\n` +
    `const DOME_ASSETS = ${JSON.stringify(assets)};\n${pageScripts()}\n})();\n`), '.js');
  const build = sha(Buffer.from([...files.keys()].sort().join('\n'))).slice(0, 16);
  // The game's code and the title's pictures start before the page's script
  // arrives: the pictures of the set the page will choose (assets.js).
  const setFirst = sets.map((set) => [set.packs[0][0]]);
  const preload = [`<link rel="preload" href="${wasm}" as="fetch" crossorigin>`,
    `<script>(function () {\n${pageFunctions(['domeChooseSet', 'domeCanvasWidth', 'domeAvifSupport'])}\n` +
    `  var sets = ${JSON.stringify(sets.map((set) => ({ width: set.width, avif: set.avif })))};\n` +
    `  var first = ${JSON.stringify(setFirst)};\n` +
    `  domeAvifSupport(${JSON.stringify(assets.avifProbe)}).then(function (avif) {\n` +
    '    first[domeChooseSet(sets, domeCanvasWidth(), avif)].forEach(function (f) {\n' +
    "      var l = document.createElement('link');\n" +
    "      l.rel = 'preload'; l.as = 'fetch'; l.crossOrigin = 'anonymous'; l.href = f;\n" +
    '      document.head.appendChild(l);\n    });\n  });\n})();</script>'].join('\n');
  const html = fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8')
    .replaceAll('@APP@', app).replaceAll('@MANIFEST@', manifest).replaceAll('@ICON@', icons['icon-192.png'])
    .replaceAll('@BUILD@', build).replace('@PRELOAD@', preload);
  put('index.html', Buffer.from(html));
  // The service worker keeps one build whole: the page and every file above,
  // of the pictures the set the page chose.
  const shell = ['./', 'index.html', app, wasm, pictureWorker, manifest, ...Object.values(icons)];
  const setFiles = sets.map((set) => set.packs.map(([f]) => f));
  const inSets = new Set(setFiles.flat());
  const rest = [...files.keys()].filter((f) => !shell.includes(f) && !inSets.has(f));
  const worker = fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8').replace('@BUILD@', build)
    .replace('@SHELL@', JSON.stringify(shell)).replace('@REST@', JSON.stringify(rest))
    .replace('@SETS@', JSON.stringify(setFiles));
  put('sw.js', Buffer.from(worker));
  fs.writeFileSync(path.join(out, 'settings.conf'), DEFAULT_SETTINGS);

  // The sizes: what a browser fetches, compressed as a static host sends it.
  const text = (f) => /\.(js|html|wasm|webmanifest|json)$/.test(f);
  const wire = (f) => (text(f) ? zlib.gzipSync(fs.readFileSync(path.join(out, f)), { level: 9 }).length : files.get(f));
  const common = [...shell.filter((f) => f !== './'), ...rest, 'sw.js'];
  const commonBytes = common.reduce((s, f) => s + wire(f), 0);
  const firstCommon = ['index.html', app, wasm, pictureWorker].reduce((s, f) => s + wire(f), 0);
  const soundBytes = Object.values(sounds).reduce((s, v) => s + v[1], 0);
  console.log(`site: ${out}`);
  sets.forEach((set, k) => {
    const pictureBytes = setFiles[k].reduce((s, f) => s + files.get(f), 0);
    const firstBytes = firstCommon + setFirst[k].reduce((s, f) => s + files.get(f), 0);
    console.log(`  set ${set.width}: ${set.pictures.length} pictures ${pictureBytes} bytes; whole game ` +
      `${commonBytes + pictureBytes} bytes (gzip for code), before the title ${firstBytes} bytes`);
  });
  console.log(`  ${clips.length} clips ${soundBytes} bytes`);
}

main().catch((e) => {
  console.error(`build_site: ${e.message}`);
  process.exit(1);
});
