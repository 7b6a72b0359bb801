// A static web server on loopback, on a port the system picks, for one directory. It serves
// regular files only (no directory index), never anything outside the directory, and tells
// the browser not to guess content types, so a wrong one shows up as a failure.
import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { contentTypeOf } from './contentTypes.mjs';

// The file a request path names, as { file, size }, or null. Each segment is decoded on its
// own, so "%2e%2e" and "%2f" cannot climb out; nor can a symbolic link that leads outside.
async function fileFor(root, requestPath) {
  const segments = [];
  for (const raw of requestPath.split('?', 1)[0].split('/').filter(Boolean)) {
    let segment;
    try {
      segment = decodeURIComponent(raw);
    } catch {
      return null;
    }
    if (segment === '.' || segment === '..' || /[/\\\0]/.test(segment)) return null;
    segments.push(segment);
  }
  try {
    const file = await realpath(path.join(root, ...segments));
    if (!file.startsWith(root + path.sep)) return null;
    const status = await stat(file);
    return status.isFile() ? { file, size: status.size } : null;
  } catch {
    return null;
  }
}

function reply(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
  response.end(`${text}\n`);
}

// Resolves to { url: "http://127.0.0.1:PORT/", close() }.
export async function serveDirectory(directory) {
  const root = await realpath(directory);
  const server = http.createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') return reply(response, 405, 'method not allowed');
    const found = await fileFor(root, request.url);
    if (found === null) return reply(response, 404, 'not found');
    response.writeHead(200, {
      'Content-Type': contentTypeOf(found.file),
      'Content-Length': found.size,
      'Cache-Control': 'no-store',
      'X-Content-Type-Options': 'nosniff',
    });
    if (request.method === 'HEAD') return response.end();
    createReadStream(found.file).on('error', () => response.destroy()).pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close() {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
