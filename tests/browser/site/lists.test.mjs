// The metrics and dead-code lists of a project big enough for them to run over several pages,
// in Chromium from file://: sorting and filtering reach the rows of every page; without scripts
// the first page and its page links stay.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, openPage } from '../lib/browser.mjs';
import { requireBrowser } from '../lib/environment.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { makeSiteOf } from './siteOf.mjs';

const setup = requireBrowser();
const MODULES = 40;
const PROCEDURES = 150;
let browser;
let projectDir;
let site;

// MODULES modules of PROCEDURES small Subs each; the last module ends with the most complex one.
async function writeProject(dir) {
  const entries = [];
  for (let m = 1; m <= MODULES; m += 1) {
    const lines = [`Attribute VB_Name = "Mod${m}"`];
    for (let p = 1; p <= PROCEDURES; p += 1) lines.push(`Public Sub Step${m}_${p}(n As Long)`, '    If n > 0 Then n = n - 1', 'End Sub');
    if (m === MODULES) {
      lines.push('Public Sub Hardest(n As Long)');
      for (let k = 0; k < 40; k += 1) lines.push(`    If n = ${k} Then n = n + 1`);
      lines.push('End Sub');
    }
    await writeFile(path.join(dir, `Mod${m}.bas`), `${lines.join('\r\n')}\r\n`);
    entries.push(`Module=Mod${m}; Mod${m}.bas`);
  }
  await writeFile(path.join(dir, 'Big.vbp'), `${['Type=Exe', ...entries, 'Name="Big"'].join('\r\n')}\r\n`);
  return path.join(dir, 'Big.vbp');
}

before(async () => {
  browser = await launchBrowser(setup);
  projectDir = await mkdtemp(path.join(os.tmpdir(), 'pellorin-lists-'));
  site = await makeSiteOf(await writeProject(projectDir));
});

after(async () => {
  await browser?.close();
  if (site) await rm(site.dir, { recursive: true, force: true });
  if (projectDir) await rm(projectDir, { recursive: true, force: true });
});

async function withPage(page, body) {
  const { page: opened, errors } = await openPage(browser, fileUrl(path.join(site.dir, page)));
  try {
    await body(opened);
    assert.deepEqual(errors, []);
  } finally {
    await opened.close();
  }
}

const firstCells = (page, table) => page.$$eval(`${table} tbody tr`, (rows) => rows.map((row) => row.cells[0].textContent.trim()));

test('the most complex procedure sits on the last page of the metrics list', async () => {
  const first = await readFile(path.join(site.dir, 'metrics.html'), 'utf8');
  const second = await readFile(path.join(site.dir, 'metrics-2.html'), 'utf8');
  assert.ok(!first.slice(first.indexOf('id="procedures"')).includes('Hardest'));
  assert.ok(second.includes('Hardest'));
});

test('sorting the metrics by complexity puts the most complex procedure of every page first', async () => {
  await withPage('metrics.html', async (page) => {
    const table = '#procedures table';
    const heading = `${table} th:text-is("Complexity")`;
    await page.click(heading);
    await page.click(heading);
    await page.waitForSelector('#procedures .rows-note');
    const names = await firstCells(page, table);
    assert.match(names[0], /Hardest$/);
    assert.match(await page.textContent('#procedures .rows-note'), new RegExp(`All ${MODULES * PROCEDURES + 1} rows`));
    await page.fill('#procedures input.filter', 'step40_15');
    await page.waitForFunction(() => document.querySelectorAll('#procedures tbody tr').length < 20);
    assert.deepEqual(await firstCells(page, table), ['Mod40.Step40_15', 'Mod40.Step40_150']);
  });
});

test('the dead-code list filters over all its pages and its rows lead to the code', async () => {
  await withPage('dead-code.html', async (page) => {
    await page.fill('#dead input.filter', 'hardest');
    await page.waitForFunction(() => document.querySelectorAll('#dead tbody tr').length === 1);
    await Promise.all([page.waitForURL(/Mod40\.bas\.html#/), page.click('#dead tbody a:has-text("Hardest")')]);
  });
});

test('without scripts the first page of a list keeps its rows and its page links', async () => {
  const context = await browser.newContext({ javaScriptEnabled: false });
  try {
    const page = await context.newPage();
    await page.goto(fileUrl(path.join(site.dir, 'metrics.html')));
    assert.ok((await page.$$('#procedures tbody tr')).length > 100);
    await Promise.all([page.waitForURL(/metrics-2\.html$/), page.click('nav.parts a:text-is("2")')]);
    assert.ok(await page.$('text=Hardest'));
  } finally {
    await context.close();
  }
});
