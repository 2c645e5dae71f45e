// A static web server on the loopback for the browser tests and the benchmarks: it serves a
// folder as any static host would (index.html for a folder, the usual media types, gzipped for
// a browser that takes it, 404 for what is not there) and can be stopped, which is how a test
// cuts the network.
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

// Serves `folders` ({ urlPrefix: folder }) on 127.0.0.1 at a free port, a path from the folder
// of its longest prefix. Resolves to { origin, folders, requests, close() }: `folders` may be
// changed while it serves (a new release on the same server), and `requests` lists the paths
// asked for.
export async function serve(folders) {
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
        'Cache-Control': 'no-cache',
      };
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
