// The text search on the benchmarks' generated project (written by the program given as
// --synthetic): its index within twice the source, every line that holds the text found, and how
// long the first results take to show in Chromium, which the test reports.
import assert from 'node:assert/strict';
import { readdir, readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { openPage } from '../lib/browser.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { syntheticSession } from './siteOf.mjs';

const session = syntheticSession();

async function filesBelow(dir) {
  const entries = await readdir(dir, { recursive: true, withFileTypes: true });
  return entries.filter((entry) => entry.isFile()).map((entry) => path.join(entry.parentPath ?? entry.path, entry.name));
}

async function bytesOf(files) {
  let bytes = 0;
  for (const file of files) bytes += (await stat(file)).size;
  return bytes;
}

// The source's lines that hold `text`, letter case aside, as "path:line".
async function linesHolding(text) {
  const found = [];
  for (const file of await filesBelow(session.projectDir)) {
    if (file.endsWith('.vbp')) continue;
    const lines = (await readFile(file, 'latin1')).split(/\r\n|\n/);
    lines.forEach((line, n) => {
      if (line.toLowerCase().includes(text.toLowerCase())) found.push(`${path.relative(session.projectDir, file).split(path.sep).join('/').toLowerCase()}:${n + 1}`);
    });
  }
  return found.sort();
}

test('the full-text index takes at most twice the bytes of the source', async () => {
  const source = await bytesOf((await filesBelow(session.projectDir)).filter((file) => !file.endsWith('.vbp')));
  const index = await bytesOf([path.join(session.site.dir, 'text-index.js'), ...await filesBelow(path.join(session.site.dir, 'text'))]);
  assert.ok(index <= 2 * source, `index ${index} bytes, source ${source}`);
  assert.ok((await readdir(path.join(session.site.dir, 'text'))).some((name) => name.startsWith('t')), 'no shards');
});

test('the text search finds every line that holds the text and shows its first results quickly', async (t) => {
  const { page, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, 'index.html')));
  try {
    await page.fill('#search', 'x');
    await page.click('#search-tab-text');
    const timings = [];
    for (const query of ['Large order <30>', 'calc1_30(']) {
      const started = Date.now();
      await page.fill('#search', query);
      await page.waitForSelector('#search-results li[role="option"] mark');
      timings.push(`${query}: ${Date.now() - started} ms`);
      for (;;) {
        const more = await page.$('#search-results li.count');
        if (!more) break;
        const shown = await page.$$eval('#search-results li[role="option"]', (items) => items.length);
        await page.$eval('#search-results', (list) => { list.scrollTop = list.scrollHeight; });
        await page.waitForFunction((count) => document.querySelectorAll('#search-results li[role="option"]').length > count
          || !document.querySelector('#search-results li.count'), shown);
      }
      const found = await page.$$eval('#search-results .where', (places) => places.map((place) => place.textContent.toLowerCase()));
      assert.deepEqual(found.sort(), await linesHolding(query));
    }
    t.diagnostic(`first results in Chromium: ${timings.join(', ')}`);
    console.log(`# first results in Chromium: ${timings.join(', ')}`);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});
