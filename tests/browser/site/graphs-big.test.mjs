// The file graph of the benchmarks' generated project (written by the program given as
// --synthetic), too big to draw whole, in Chromium: drawn by folder, a folder's node opens the
// graph of that folder's files.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { openPage } from '../lib/browser.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { syntheticSession } from './siteOf.mjs';

const session = syntheticSession();

test('a node of the folder graph opens the graph of its folder', async () => {
  const { page, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, 'graphs.html')));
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
