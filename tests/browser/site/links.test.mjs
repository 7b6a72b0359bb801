// Every link of every page of an example's site resolves, from file:// and from a web server,
// and every page is reached from index.html.
import assert from 'node:assert/strict';
import { rm } from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, openPage } from '../lib/browser.mjs';
import { crawlSite, describeBroken } from '../lib/crawl.mjs';
import { requireBrowser } from '../lib/environment.mjs';
import { pageFilesIn } from '../lib/pageFiles.mjs';
import { serveDirectory } from '../lib/server.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { makeSite } from './siteOf.mjs';

const setup = requireBrowser();
const example = process.argv[process.argv.indexOf('--example') + 1];

let browser;
let site;
let server;
before(async () => {
  browser = await launchBrowser(setup);
  site = await makeSite(example);
  server = await serveDirectory(site.dir);
});
after(async () => {
  await server?.close();
  await browser?.close();
  if (site) await rm(site.dir, { recursive: true, force: true });
});

test(`${example}: over HTTP every link of every page resolves and every page is reached`, async () => {
  const { pages, broken } = await crawlSite(browser, `${server.url}index.html`);
  assert.deepEqual(broken, [], describeBroken(broken));
  assert.deepEqual(pages, await pageFilesIn(site.dir));
});

test(`${example}: from file:// every link of every page resolves`, async () => {
  const { pages, broken } = await crawlSite(browser, fileUrl(path.join(site.dir, 'index.html')));
  assert.deepEqual(broken, [], describeBroken(broken));
  assert.equal(pages.length, (await pageFilesIn(site.dir)).length);
});

test(`${example}: no page logs an error`, async () => {
  for (const page of await pageFilesIn(site.dir)) {
    const opened = await openPage(browser, `${server.url}${page}`);
    await opened.page.close();
    assert.deepEqual(opened.errors, [], page);
  }
});
