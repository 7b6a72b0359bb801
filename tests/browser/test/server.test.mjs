import assert from 'node:assert/strict';
import { mkdir, mkdtemp, readFile, rm, symlink, writeFile } from 'node:fs/promises';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { serveDirectory } from '../lib/server.mjs';

const FIXTURES = fileURLToPath(new URL('../fixtures/', import.meta.url));
const SITE = path.join(FIXTURES, 'site');

// A raw request: the path goes out exactly as written, "..", "%2e%2e" and all.
function request(base, requestPath, method = 'GET') {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(base);
    const outgoing = http.request({ hostname, port, path: requestPath, method, timeout: 5000 }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({
        status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks),
      }));
    });
    outgoing.on('timeout', () => outgoing.destroy(new Error(`no answer for ${requestPath}`)));
    outgoing.on('error', reject);
    outgoing.end();
  });
}

describe('serveDirectory', () => {
  let server;
  before(async () => { server = await serveDirectory(SITE); });
  after(() => server.close());

  test('listens on loopback on a port of its own', () => {
    assert.match(server.url, /^http:\/\/127\.0\.0\.1:[1-9][0-9]*\/$/);
  });

  for (const [requestPath, file, type] of [
    ['/index.html', 'index.html', 'text/html; charset=utf-8'],
    ['/page.htm', 'page.htm', 'text/html; charset=utf-8'],
    ['/style.css', 'style.css', 'text/css; charset=utf-8'],
    ['/script.js', 'script.js', 'text/javascript; charset=utf-8'],
    ['/data.json', 'data.json', 'application/json; charset=utf-8'],
    ['/image.svg', 'image.svg', 'image/svg+xml; charset=utf-8'],
    ['/image.png', 'image.png', 'image/png'],
    ['/my%20notes.html', 'my notes.html', 'text/html; charset=utf-8'],
    ['/caf%C3%A9.html', 'café.html', 'text/html; charset=utf-8'],
    ['/sub/deep.html?query=ignored', 'sub/deep.html', 'text/html; charset=utf-8'],
  ]) {
    test(`serves ${requestPath} as ${type}`, async () => {
      const response = await request(server.url, requestPath);
      assert.equal(response.status, 200);
      assert.equal(response.headers['content-type'], type);
      assert.equal(response.headers['x-content-type-options'], 'nosniff');
      assert.deepEqual(response.body, await readFile(path.join(SITE, file)));
    });
  }

  test('answers HEAD with the headers alone', async () => {
    const response = await request(server.url, '/index.html', 'HEAD');
    assert.equal(response.status, 200);
    assert.equal(Number(response.headers['content-length']), (await readFile(path.join(SITE, 'index.html'))).length);
    assert.equal(response.body.length, 0);
  });

  test('refuses other methods', async () => {
    assert.equal((await request(server.url, '/index.html', 'POST')).status, 405);
  });

  for (const requestPath of [
    '/gone.html',
    '/',
    '/sub',
    '/sub/',
    '/../outside.html',
    '/sub/../../outside.html',
    '/%2e%2e/outside.html',
    '/sub/%2E%2E/%2e%2e/outside.html',
    '/..%2foutside.html',
    '/%2e%2e%5coutside.html',
    '/sub/..%5c..%5coutside.html',
    '/%E0%A4%A.html',
  ]) {
    test(`answers 404 to ${requestPath}`, async () => {
      const response = await request(server.url, requestPath);
      assert.equal(response.status, 404);
      assert.doesNotMatch(response.body.toString(), /beside the site/);
    });
  }
});

describe('serveDirectory and symbolic links', () => {
  let dir;
  let server;
  before(async () => {
    dir = await mkdtemp(path.join(os.tmpdir(), 'pellorin-serve-'));
    await writeFile(path.join(dir, 'secret.txt'), 'outside\n');
    await mkdir(path.join(dir, 'site'));
    await writeFile(path.join(dir, 'site', 'inner.txt'), 'inside\n');
    await symlink('inner.txt', path.join(dir, 'site', 'alias.txt'));
    await symlink('../secret.txt', path.join(dir, 'site', 'escape.txt'));
    server = await serveDirectory(path.join(dir, 'site'));
  });
  after(async () => {
    await server?.close();
    await rm(dir, { recursive: true, force: true });
  });

  test('follows one that stays inside', async () => {
    const response = await request(server.url, '/alias.txt');
    assert.equal(response.status, 200);
    assert.equal(response.body.toString(), 'inside\n');
  });

  test('does not follow one that leads outside', async () => {
    assert.equal((await request(server.url, '/escape.txt')).status, 404);
  });
});
