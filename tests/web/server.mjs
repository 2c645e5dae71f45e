// A static web server on the loopback for the browser tests and the benchmarks: it serves a
// folder as any static host would (index.html for a folder, the usual media types, gzipped for
// a browser that takes it, 404 for what is not there) and can be stopped, which is how a test
// cuts the network. Its responses may not be cached, or, as a plain static host sends them, they
// may: fresh for an hour, with a validator (ETag, Last-Modified) that answers a browser's
// revalidation with 304 Not Modified.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const MEDIA_TYPES = {
  '.css': 'text/css; charset=utf-8',
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
};

// The headers that let a browser keep a file for an hour and then ask whether it changed, and
// whether `request` asks with a validator that still holds: the ETag first, else the date, which
// must be the file's own (as static hosts compare it by default).
function cachingHeaders(body, modified) {
  return {
    'Cache-Control': 'max-age=3600',
    ETag: `"${createHash('sha256').update(body).digest('base64url')}"`,
    'Last-Modified': modified.toUTCString(),
    Vary: 'Accept-Encoding',
  };
}
function notModified(request, headers) {
  const tags = request.headers['if-none-match'];
  if (tags !== undefined) {
    return tags.split(',').some((tag) => tag.trim() === headers.ETag);
  }
  return request.headers['if-modified-since'] === headers['Last-Modified'];
}

// Serves `folders` ({ urlPrefix: folder }) on 127.0.0.1 at a free port, a path from the folder
// of its longest prefix; with `cacheable`, in responses a browser may cache (above), else in
// responses it must check each time. Resolves to { origin, folders, requests, close() }:
// `folders` may be changed while it serves (a new release on the same server), and `requests`
// lists the paths asked for.
export async function serve(folders, { cacheable = false } = {}) {
  const served = { folders, requests: [] };
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    served.requests.push(path);
    const prefix = Object.keys(served.folders)
      .filter((candidate) => path.startsWith(candidate))
      .sort((a, b) => b.length - a.length)[0];
    try {
      const root = served.folders[prefix];
      let file = normalize(join(root, path.slice(prefix.length)));
      if (!file.startsWith(root + sep) && file !== root) {
        throw new Error('outside the folder');
      }
      if ((await stat(file)).isDirectory()) {
        file = join(file, 'index.html');
      }
      let body = await readFile(file);
      const headers = {
        'Content-Type': MEDIA_TYPES[extname(file)] ?? 'application/octet-stream',
        ...(cacheable ? cachingHeaders(body, (await stat(file)).mtime) : { 'Cache-Control': 'no-cache' }),
      };
      if (cacheable && notModified(request, headers)) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      if (extname(file) !== '.png' && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        body = gzipSync(body);
        headers['Content-Encoding'] = 'gzip';
      }
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('Not found');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return Object.assign(served, {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  });
}
