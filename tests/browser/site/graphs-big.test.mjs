// The file graph of the benchmarks' generated project (written by the program given as
// --synthetic), too big to draw whole, in Chromium: drawn by folder, a folder's node opens the
// graph of that folder's files.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { parseArgs, promisify } from 'node:util';
import { launchBrowser, openPage } from '../lib/browser.mjs';
import { requireBrowser } from '../lib/environment.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { makeSiteOf } from './siteOf.mjs';

const setup = requireBrowser();
const { values: options } = parseArgs({ options: { synthetic: { type: 'string' } } });
let browser;
let projectDir;
let site;

before(async () => {
  browser = await launchBrowser(setup);
  projectDir = await mkdtemp(path.join(os.tmpdir(), 'pellorin-synthetic-'));
  const { stdout } = await promisify(execFile)(options.synthetic, [projectDir]);
  site = await makeSiteOf(stdout.trim());
});

after(async () => {
  await browser?.close();
  if (site) await rm(site.dir, { recursive: true, force: true });
  if (projectDir) await rm(projectDir, { recursive: true, force: true });
});

test('a node of the folder graph opens the graph of its folder', async () => {
  const { page, errors } = await openPage(browser, fileUrl(path.join(site.dir, 'graphs.html')));
  try {
    const top = '#files > .drawing';
    await page.waitForSelector(`${top}.zoomable`);
    const folders = await page.$$eval(`${top} g.node`, (nodes) => nodes.map((node) => node.querySelector('text').textContent));
    assert.deepEqual(folders.sort(), ['forms', 'modules']);
    const node = `${top} a[*|href="#filegraph-folder2-modules"]`;
    await Promise.all([page.waitForURL(/#filegraph-folder2-modules$/), page.click(node)]);
    const shown = await page.$eval('#filegraph-folder2-modules', (section) => ({
      heading: section.querySelector('h3').textContent,
      files: section.querySelectorAll('.drawing g.node').length,
      top: section.getBoundingClientRect().top,
      height: window.innerHeight,
    }));
    assert.equal(shown.heading, 'Folder modules');
    assert.equal(shown.files, 10);
    // scrolled to, below the page's sticky header
    assert.ok(shown.top >= 0 && shown.top < shown.height / 4, JSON.stringify(shown));
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});
