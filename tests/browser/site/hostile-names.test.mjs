// Source files whose names look like URLs of their own: their search results are links into the
// site that open the file's page, and run nothing.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';
import { launchBrowser, openPage } from '../lib/browser.mjs';
import { requireBrowser } from '../lib/environment.mjs';
import { fileUrl } from '../lib/urls.mjs';

const run = promisify(execFile);

const FILES = [
  { file: 'javascript:alert(1).bas', name: 'Evil' },
  { file: 'a#b%c?d.bas', name: 'Odd' },
  { file: '%2e%2e%2fup.bas', name: 'Up' },
];

const setup = requireBrowser();
const session = { browser: null, dir: null };

before(async () => {
  session.browser = await launchBrowser(setup);
  session.dir = await mkdtemp(path.join(os.tmpdir(), 'pellorin-hostile-'));
  const source = path.join(session.dir, 'vb');
  await mkdir(source);
  let project = 'Type=Exe\r\nName="Hostile"\r\n';
  for (const { file, name } of FILES) {
    project += `Module=${name}; ${file}\r\n`;
    await writeFile(path.join(source, file), `Attribute VB_Name = "${name}"\r\nPublic Sub ${name}Work()\r\nEnd Sub\r\n`);
  }
  await writeFile(path.join(source, 'Hostile.vbp'), project);
  await run(process.env.PELLORIN_CLI, ['--site', '--quiet', path.join(source, 'Hostile.vbp'), path.join(session.dir, 'site')]);
});

after(async () => {
  await session.browser?.close();
  if (session.dir) await rm(session.dir, { recursive: true, force: true });
});

const siteUrl = (page) => fileUrl(path.join(session.dir, 'site', page));

// Opens the index, searches `text` and follows the first result; returns where the browser went.
async function followFirstResult(text, prepare = async () => {}) {
  const { page, errors } = await openPage(session.browser, siteUrl('index.html'));
  const dialogs = [];
  page.on('dialog', async (dialog) => {
    dialogs.push(dialog.message());
    await dialog.dismiss();
  });
  try {
    await prepare(page);
    await page.fill('#search', text);
    await page.waitForSelector('#search-results li');
    const href = await page.getAttribute('#search-results li:first-child a', 'href').catch(() => null);
    let heading = null;
    if (href) {
      await Promise.all([page.waitForNavigation(), page.click('#search-results li:first-child a')]);
      heading = await page.textContent('h1 .file');
    }
    return { href, url: page.url(), heading, dialogs, errors };
  } finally {
    await page.close();
  }
}

for (const { file, name } of FILES) {
  test(`the search result of ${file} opens its page and runs nothing`, async () => {
    for (const text of [name, `${name}Work`]) {
      const found = await followFirstResult(text);
      assert.ok(found.href, `a result for ${text}`);
      assert.equal(new URL(found.href).protocol, 'file:');
      assert.ok(decodeURIComponent(new URL(found.url).pathname).endsWith(`/site/${file}.html`), found.url);
      assert.equal(found.heading, file);
      assert.deepEqual(found.dialogs, []);
      assert.deepEqual(found.errors, []);
    }
  });
}

test('a search index that names a page by a scheme, a host or an absolute path gives no result for it', async () => {
  const hostile = ['javascript:alert(1)', 'JavaScript:alert(1)', 'java\tscript:alert(1)', ' javascript:alert(1)',
    'data:text/html,<script>alert(1)</script>', '//example.invalid/x.html', '/etc/passwd', '\\\\host\\x.html',
    'https://example.invalid/'];
  const found = await followFirstResult('zzhostile', async (page) => {
    await page.evaluate((pages) => {
      window.PellorinSearch.add(null, {
        files: pages.map((_, n) => [`zzhostile${n}`, 0, `zzhostile${n}.bas`, n]),
        kinds: ['Module'],
        pages,
        symbols: [],
      });
    }, hostile);
  });
  assert.equal(found.href, null, 'no result is a link');
  assert.deepEqual(found.dialogs, []);
  assert.deepEqual(found.errors, []);
});
