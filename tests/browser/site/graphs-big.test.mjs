// The graphs of the benchmarks' generated project (written by the program given as --synthetic),
// too big to draw whole, in Chromium: the file graph drawn by folder, a folder's node opening the
// graph of that folder's files; the form graph, of one folder, drawn in parts, a part's node
// opening the graph of its forms, which lead to their pages.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { openPage } from '../lib/browser.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { syntheticSession } from './siteOf.mjs';

const session = syntheticSession();

// Opens graphs.html and gives `body` the page and the labels of the nodes of the top drawing of
// the section `graph` ('#forms', '#files'), once its script has made it zoomable.
async function withTopOf(graph, body) {
  const { page, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, 'graphs.html')));
  try {
    const top = `${graph} > .drawing`;
    await page.waitForSelector(`${top}.zoomable`);
    const labels = await page.$$eval(`${top} g.node`, (nodes) => nodes.map((node) => node.querySelector('text').textContent));
    await body(page, top, labels);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
}

test('a node of the folder graph opens the graph of its folder', async () => {
  await withTopOf('#files', async (page, top, folders) => {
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
  });
});

test('a part of the form graph opens its own graph, whose forms lead to their pages', async () => {
  await withTopOf('#forms', async (page, top, parts) => {
    assert.ok(parts.length >= 2, JSON.stringify(parts));
    assert.deepEqual(parts, parts.map((_, n) => `Part ${n + 1}`));
    await Promise.all([page.waitForURL(/#formgraph-part2$/), page.click(`${top} a[*|href="#formgraph-part2"]`)]);
    const part = '#formgraph-part2';
    const shown = await page.$eval(part, (section) => ({
      heading: section.querySelector('h3').textContent,
      forms: [...section.querySelectorAll('.drawing g.node.form text')].map((text) => text.textContent),
      others: [...section.querySelectorAll('.drawing g.node.module text')].map((text) => text.textContent),
      top: section.getBoundingClientRect().top,
      height: window.innerHeight,
    }));
    assert.equal(shown.heading, 'Part 2');
    assert.ok(shown.forms.length >= 2 && shown.forms.every((name) => /^frmForm\d+$/.test(name)), JSON.stringify(shown));
    // every form shows every other: each other part is a node of its own
    assert.deepEqual(shown.others.sort(), parts.filter((name) => name !== 'Part 2').sort());
    assert.ok(shown.top >= 0 && shown.top < shown.height / 4, JSON.stringify(shown));
    const form = shown.forms[0];
    const formPage = `forms/${form.replace(/^frm/, '').toLowerCase()}.frm.design.html`;
    const node = page.locator(`${part} .drawing g.node.form a[*|href="${formPage}"]`);
    await Promise.all([page.waitForURL((url) => url.pathname.endsWith(`/${formPage}`)), node.click()]);
    assert.match(await page.textContent('h1'), new RegExp(form.replace(/^frm/, ''), 'i'));
  });
});
