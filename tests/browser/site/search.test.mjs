// Searching a site as a reader does, in Chromium: text in the code of the examples, from file://
// and over HTTP; every result of a name that 200 procedures share; qualifiers; the keys; and
// files whose names look like addresses.
import assert from 'node:assert/strict';
import { mkdtemp, mkdir, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, openPage } from '../lib/browser.mjs';
import { requireBrowser } from '../lib/environment.mjs';
import { serveDirectory } from '../lib/server.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { makeSite, makeSiteOf } from './siteOf.mjs';

const setup = requireBrowser();
const FORMS = 200;
const HOSTILE = ['javascript:alert(1).bas', 'odd#%?name.bas'];
const sites = {};
const servers = {};
let browser;
let projects;

// A project of FORMS forms that each have an UpdatePreview, and modules with hostile file names.
async function writeManyForms(dir) {
  const lines = [];
  for (let n = 1; n <= FORMS; n += 1) {
    lines.push(`Form=Forms\\Form${n}.frm`);
    await writeFile(path.join(dir, 'Forms', `Form${n}.frm`), [
      'VERSION 5.00', `Begin VB.Form frmForm${n} `, 'End', `Attribute VB_Name = "frmForm${n}"`,
      'Private Sub UpdatePreview()', `    Caption = "Preview ${n}"`, 'End Sub', ''].join('\r\n'));
  }
  HOSTILE.forEach((name, n) => lines.push(`Module=Odd${n}; ${name}`));
  for (const [n, name] of HOSTILE.entries()) {
    await writeFile(path.join(dir, name), [`Attribute VB_Name = "Odd${n}"`, `' hostile name number ${n}`,
      `Public Sub OddOne${n}()`, 'End Sub', ''].join('\r\n'));
  }
  lines.push('Name="Many"', '');
  await writeFile(path.join(dir, 'Many.vbp'), lines.join('\r\n'));
  return path.join(dir, 'Many.vbp');
}

before(async () => {
  browser = await launchBrowser(setup);
  projects = await mkdtemp(path.join(os.tmpdir(), 'pellorin-many-'));
  await mkdir(path.join(projects, 'Forms'));
  sites.vb4 = await makeSite('vb4/Orders.vbp');
  sites.vb3 = await makeSite('vb3/STOCK.MAK');
  sites.many = await makeSiteOf(await writeManyForms(projects));
  for (const [name, site] of Object.entries(sites)) servers[name] = await serveDirectory(site.dir);
});

after(async () => {
  await browser?.close();
  for (const server of Object.values(servers)) await server.close();
  for (const site of Object.values(sites)) await rm(site.dir, { recursive: true, force: true });
  if (projects) await rm(projects, { recursive: true, force: true });
});

const from = {
  file: (site, page) => fileUrl(path.join(sites[site].dir, page)),
  http: (site, page) => `${servers[site].url}${page}`,
};

async function withPage(url, body) {
  const { page, errors } = await openPage(browser, url);
  try {
    await body(page);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
}

// What the list shows: for each result its place ("file:line", or the name's file) and text.
function results(page) {
  return page.$$eval('#search-results li[role="option"] a', (links) => links.map((link) => ({
    where: link.querySelector('.where')?.textContent.trim(),
    name: link.querySelector('.name')?.textContent,
    kind: link.querySelector('.kind')?.textContent.trim(),
    text: link.querySelector('.text')?.textContent,
    marked: [...link.querySelectorAll('mark')].map((mark) => mark.textContent),
    href: link.href,
  })));
}

async function searchText(page, text, { within = '', matchCase = false, wholeWord = false } = {}) {
  await page.fill('#search', text);
  await page.click('#search-tab-text');
  await page.setChecked('#search-case', matchCase);
  await page.setChecked('#search-word', wholeWord);
  await page.selectOption('#search-in', within);
  await page.waitForSelector('#search-results li:is([role="option"], .none)');
  return results(page);
}

const lineOf = (page) => page.evaluate(() => document.querySelector(':target')?.closest('.line')?.id ?? null);

const textCases = [
  { name: 'a string literal of a module', site: 'vb4', query: 'kernel32', within: 'string', where: /^Globals\.bas:7$/ },
  { name: 'a comment of a module', site: 'vb4', query: 'SALES REPS', within: 'comment', where: /^Globals\.bas:42$/ },
  { name: 'a string literal of a VB3 module', site: 'vb3', query: 'LastId', within: 'string', where: /^dbutil\.bas:17$/i },
  { name: 'a comment of a VB3 module', site: 'vb3', query: 'database work', within: 'comment', where: /^STOCKGLB\.BAS:3$/i },
];

for (const [scheme, url] of Object.entries(from)) {
  for (const c of textCases) {
    test(`the text search finds ${c.name} from ${scheme}: and leads to its line`, async () => {
      await withPage(url(c.site, 'index.html'), async (page) => {
        const found = await searchText(page, c.query, { within: c.within });
        const hit = found.find((result) => c.where.test(result.where));
        assert.ok(hit, JSON.stringify(found));
        assert.deepEqual(hit.marked.map((text) => text.toLowerCase()), [c.query.toLowerCase()]);
        const line = Number(hit.where.split(':').pop());
        await Promise.all([page.waitForURL(new RegExp(`#L${line}$`)), page.click(`#search-results a[href="${hit.href}"]`)]);
        assert.equal(await lineOf(page), `L${line}`);
      });
    });
  }
}

test('the text search keeps to code, comments or strings, case and whole words as asked', async () => {
  await withPage(from.file('vb4', 'index.html'), async (page) => {
    assert.deepEqual(await searchText(page, 'kernel32', { within: 'code' }), []);
    const strings = await searchText(page, 'kernel32', { within: 'string' });
    assert.ok(strings.length > 1, JSON.stringify(strings));
    assert.deepEqual(await searchText(page, 'KERNEL32', { matchCase: true }), []);
    const words = await searchText(page, 'order', { wholeWord: true });
    assert.ok(words.length > 0);
    assert.ok(words.every((result) => result.marked.every((text) => text.toLowerCase() === 'order')), JSON.stringify(words));
    const parts = await searchText(page, 'order');
    assert.ok(parts.length > words.length);
  });
});

async function nameResults(page, text, wanted) {
  await page.fill('#search', text);
  await page.click('#search-tab-names');
  await page.waitForSelector('#search-results li[role="option"]');
  for (let shown = (await results(page)).length; shown < wanted;) {
    await page.$eval('#search-results', (list) => { list.scrollTop = list.scrollHeight; });
    await page.waitForFunction((count) => document.querySelectorAll('#search-results li[role="option"]').length > count, shown);
    shown = (await results(page)).length;
  }
  return results(page);
}

test('every procedure of a name that 200 share is reached by scrolling the results', async () => {
  await withPage(from.file('many', 'index.html'), async (page) => {
    const found = await nameResults(page, 'updatepreview', FORMS);
    assert.equal(found.length, FORMS);
    assert.ok(found.every((result) => result.name === 'UpdatePreview'));
    assert.equal(new Set(found.map((result) => result.where)).size, FORMS);
    for (const n of [51, 100]) {
      assert.equal(found[n - 1].where, `Forms/Form${n}.frm`);
    }
    await Promise.all([page.waitForURL(/Form100\.frm\.html#sym-UpdatePreview$/), page.click('#search-results li:nth-child(100) a')]);
    assert.equal(await lineOf(page), 'L5');
  });
});

test('qualifiers narrow the name search to one file and to kinds', async () => {
  await withPage(from.file('many', 'index.html'), async (page) => {
    const one = await nameResults(page, 'frmForm137.UpdatePreview', 1);
    assert.deepEqual(one.map((result) => [result.name, result.where]), [['UpdatePreview', 'Forms/Form137.frm']]);
    const members = await nameResults(page, 'frmForm137.', 1);
    assert.ok(members.some((result) => result.name === 'UpdatePreview'), JSON.stringify(members));
    const forms = await nameResults(page, 'kind:form frmForm13', 11);
    assert.equal(forms.length, 11);
    assert.ok(forms.every((result) => result.kind === 'Form'), JSON.stringify(forms));
    const subs = await nameResults(page, 'kind:sub preview', 1);
    assert.ok(subs.every((result) => result.kind === 'Sub'));
  });
});

test('/ and Ctrl+K go to the search box, the arrow keys through the results, Enter opens one', async () => {
  await withPage(from.http('many', 'index.html'), async (page) => {
    for (const key of ['/', 'Control+k']) {
      await page.click('h1');
      await page.keyboard.press(key);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'search');
    }
    await page.keyboard.type('updatepreview');
    await page.waitForSelector('#search-results li[role="option"]');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowUp');
    await Promise.all([page.waitForURL(/Form2\.frm\.html#sym-UpdatePreview$/), page.keyboard.press('Enter')]);
  });
});

for (const [n, name] of HOSTILE.entries()) {
  test(`a file named ${name} gives harmless links that work in both searches`, async () => {
    await withPage(from.file('many', 'index.html'), async (page) => {
      const [text] = await searchText(page, `hostile name number ${n}`, { within: 'comment' });
      assert.equal(text.where, `${name}:2`);
      const [symbol] = await nameResults(page, `OddOne${n}`, 1);
      for (const href of [text.href, symbol.href]) {
        assert.ok(href.startsWith(from.file('many', '')), href);
        await page.goto(href);
        assert.equal(decodeURIComponent(new URL(page.url()).pathname).endsWith(`${name}.html`), true, page.url());
      }
    });
  });
}
