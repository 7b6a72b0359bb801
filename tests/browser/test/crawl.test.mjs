import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from '../lib/browser.mjs';
import { crawlSite, describeBroken } from '../lib/crawl.mjs';
import { requireBrowser } from '../lib/environment.mjs';
import { pageFilesIn } from '../lib/pageFiles.mjs';
import { serveDirectory } from '../lib/server.mjs';
import { fileUrl } from '../lib/urls.mjs';

const setup = requireBrowser();
const SITE = fileURLToPath(new URL('../fixtures/site/', import.meta.url)).replace(/\/$/, '');

const REACHED = ['café.html', 'index.html', 'my notes.html', 'page.htm', 'sub/deep.html'];
const BROKEN = [
  { page: 'index.html', reference: '#missing-here', problem: 'fragment' },
  { page: 'index.html', reference: '../outside.html', problem: 'outside' },
  { page: 'index.html', reference: 'gone.html', problem: 'missing' },
  { page: 'index.html', reference: 'page.htm#nowhere', problem: 'fragment' },
  { page: 'sub/deep.html', reference: '../../outside.html', problem: 'outside' },
  { page: 'sub/deep.html', reference: '../missing.css', problem: 'missing' },
  { page: 'sub/deep.html', reference: 'mailto:someone@example.org', problem: 'external' },
];

function withoutUrls(broken) {
  return broken.map(({ page, reference, problem }) => ({ page, reference, problem }));
}

let browser;
let server;
before(async () => {
  browser = await launchBrowser(setup);
  server = await serveDirectory(SITE);
});
after(async () => {
  await server?.close();
  await browser?.close();
});

for (const [scheme, siteUrl] of [['file', () => `${fileUrl(SITE)}/`], ['http', () => server.url]]) {
  describe(`crawlSite over ${scheme}:`, () => {
    let crawled;
    before(async () => { crawled = await crawlSite(browser, `${siteUrl()}index.html`); });

    test('reports exactly the broken links', () => {
      assert.deepEqual(withoutUrls(crawled.broken), BROKEN, describeBroken(crawled.broken));
    });

    test('reaches every linked page and only those', async () => {
      const { pages } = crawled;
      assert.deepEqual(pages, REACHED);
      const unreached = (await pageFilesIn(SITE)).filter((page) => !pages.includes(page));
      assert.deepEqual(unreached, ['orphan.html']);
    });

    test('accepts the links a test allows', async () => {
      const allow = (url) => url.protocol === 'mailto:';
      const { broken } = await crawlSite(browser, `${siteUrl()}index.html`, { allow });
      assert.deepEqual(withoutUrls(broken), BROKEN.filter((link) => link.problem !== 'external'));
    });

    test('starts from a page in a folder when given the root', async () => {
      const { pages } = await crawlSite(browser, `${siteUrl()}sub/deep.html`, { root: siteUrl() });
      assert.deepEqual(pages, REACHED);
    });

    test('refuses an entry page that does not exist', async () => {
      await assert.rejects(crawlSite(browser, `${siteUrl()}gone.html`), /no entry page/);
    });
  });
}

describe('crawlSite on links that work only where the site was made', () => {
  let dir;
  before(async () => { dir = await mkdtemp(path.join(os.tmpdir(), 'pellorin-crawl-')); });
  after(() => rm(dir, { recursive: true, force: true }));

  test('reports an absolute link into the site and one that is no URL', async () => {
    const absolute = `${fileUrl(dir)}/other.html`;
    await writeFile(path.join(dir, 'other.html'), '<!DOCTYPE html><title>Other</title>');
    await writeFile(path.join(dir, 'index.html'), `<!DOCTYPE html><title>Index</title>
      <a href="other.html">relative</a> <a href="${absolute}">absolute</a> <a href="http://[::1">broken</a>`);
    const { pages, broken } = await crawlSite(browser, fileUrl(path.join(dir, 'index.html')));
    assert.deepEqual(withoutUrls(broken), [
      { page: 'index.html', reference: absolute, problem: 'absolute' },
      { page: 'index.html', reference: 'http://[::1', problem: 'invalid' },
    ]);
    assert.deepEqual(pages, ['index.html', 'other.html']);
  });
});
