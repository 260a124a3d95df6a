// A small static server for the site folder, as a static host serves it:
// MIME types, Brotli (or gzip) for code and text where the browser takes it,
// long caching for hashed files and revalidation for the page, the service
// worker and settings.conf (ETag and Last-Modified, 304 when unchanged); a
// missing settings.conf is 204, no content, as the page reads it as optional.
// Counts the bytes it sends (tests read them from /__bytes on the same port
// when started with count: true). `throttle` ({ bytesPerSecond, latencyMs })
// sends as a slow line would: each response after the latency, one at a time
// at that rate.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.webp': 'image/webp', '.avif': 'image/avif', '.png': 'image/png', '.opus': 'audio/ogg', '.webmanifest': 'application/manifest+json',
  '.conf': 'text/plain; charset=utf-8', '.json': 'application/json',
};
const COMPRESS = new Set(['.html', '.js', '.wasm', '.webmanifest', '.conf', '.json']);
const FRESH = new Set(['index.html', 'sw.js', 'settings.conf']);

export function startServer({ root, host = '127.0.0.1', port = 8080, count = false, extra = {}, throttle = null }) {
  let lineFree = 0;  // when the slow line has sent everything asked of it
  const later = (bytes, fn) => {
    if (!throttle) return fn();
    const now = Date.now();
    const start = Math.max(now + throttle.latencyMs, lineFree);
    lineFree = start + (bytes * 1000) / throttle.bytesPerSecond;
    setTimeout(fn, lineFree - now);
  };
  const stats = { bytes: 0, requests: 0, byFile: new Map(), sent: [] };
  const packed = new Map();  // `${encoding}:${rel}:${etag}` -> bytes
  const started = new Date();
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    if (count && url.pathname === '/__bytes') {
      res.writeHead(200, { 'content-type': 'application/json', 'cache-control': 'no-store' });
      res.end(JSON.stringify({ bytes: stats.bytes, requests: stats.requests }));
      return;
    }
    let rel = decodeURIComponent(url.pathname).replace(/^\/+/, '');
    if (rel === '' || rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(root, rel);
    const inside = file.startsWith(path.resolve(root) + path.sep);
    let body = extra[rel], modified = started;
    if (body === undefined && inside && fs.existsSync(file) && fs.statSync(file).isFile()) {
      body = fs.readFileSync(file);
      modified = fs.statSync(file).mtime;
    }
    const send = (status, headers, data) => {
      const n = (data ? data.length : 0) + 200;  // the headers, roughly
      if (count) res.on('finish', () => stats.sent.push([Date.now(), n, rel]));
      later(n, () => {
        if (res.destroyed) return;
        res.writeHead(status, headers);
        res.end(data);
      });
      stats.bytes += n;
      stats.requests++;
      stats.byFile.set(rel, (stats.byFile.get(rel) || 0) + n);
    };
    if ((body === undefined || body === null) && rel === 'settings.conf') {
      send(204, { 'cache-control': 'no-cache' }, null);
      return;
    }
    if (body === undefined || body === null) {
      send(404, { 'content-type': 'text/plain' }, Buffer.from('not found\n'));
      return;
    }
    body = Buffer.from(body);
    const ext = path.extname(rel);
    const etag = `"${crypto.createHash('sha1').update(body).digest('base64url').slice(0, 22)}"`;
    const headers = {
      'content-type': TYPES[ext] || 'application/octet-stream',
      'cache-control': FRESH.has(rel) ? 'no-cache' : 'public, max-age=31536000, immutable',
      'x-content-type-options': 'nosniff',
      etag,
      'last-modified': new Date(modified).toUTCString(),
    };
    const accepts = req.headers['accept-encoding'] || '';
    const encoding = !COMPRESS.has(ext) ? '' : /\bbr\b/.test(accepts) ? 'br' : /\bgzip\b/.test(accepts) ? 'gzip' : '';
    if (COMPRESS.has(ext)) headers.vary = 'accept-encoding';
    const since = req.headers['if-modified-since'];
    const unchanged = req.headers['if-none-match'] !== undefined
      ? req.headers['if-none-match'].split(/\s*,\s*/).includes(etag)
      : since !== undefined && Math.floor(new Date(modified).getTime() / 1000) <= Math.floor(Date.parse(since) / 1000);
    if (unchanged) {
      delete headers['content-type'];
      send(304, headers, null);
      return;
    }
    if (encoding) {
      const key = `${encoding}:${rel}:${etag}`;
      if (!packed.has(key)) {
        packed.set(key, encoding === 'br'
          ? zlib.brotliCompressSync(body, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9,
            [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length } })
          : zlib.gzipSync(body, { level: 9 }));
      }
      body = packed.get(key);
      headers['content-encoding'] = encoding;
    }
    send(200, headers, req.method === 'HEAD' ? null : body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve({ server, stats, port: server.address().port }));
  });
}

// node tools/web/serve.mjs DIR [--host H] [--port P]
if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const opt = (k, d) => (args.includes(k) ? args[args.indexOf(k) + 1] : d);
  const root = args[0];
  if (!root || !fs.existsSync(root)) {
    console.error('usage: node tools/web/serve.mjs DIR [--host H] [--port P]');
    process.exit(2);
  }
  const { port } = await startServer({ root, host: opt('--host', '127.0.0.1'), port: Number(opt('--port', 8080)) });
  console.log(`serving ${root} at http://${opt('--host', '127.0.0.1')}:${port}/`);
}
