// What a reader of the example's site does, in Chromium from file://: search, follow uses to
// definitions and definitions to their uses, click a control of a form's drawing.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { openPage } from '../lib/browser.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { siteSession, symbolNamed } from './siteOf.mjs';
import { takeScreenshots } from './screenshots.mjs';

const session = siteSession('vb4/Orders.vbp');

const urlOf = (page) => fileUrl(path.join(session.site.dir, page));

// The id of the line element (L<n>) the page's :target stands in.
function targetLine(page) {
  return page.evaluate(() => document.querySelector(':target')?.closest('.line')?.id ?? null);
}

function inView(page, selector) {
  return page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return box.bottom > 0 && box.top < window.innerHeight;
  });
}

async function withPage(url, body) {
  const { page, errors } = await openPage(session.browser, url);
  try {
    await body(page);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
}

test('searching a procedure by part of its name lands on its definition line', async () => {
  const total = symbolNamed(session.site.xref, 'LineTotal', 'function');
  await withPage(urlOf('index.html'), async (page) => {
    await page.fill('#search', 'linetot');
    await page.waitForSelector('#search-results li a');
    assert.match(await page.textContent('#search-results li:first-child .name'), /^LineTotal$/);
    await Promise.all([page.waitForURL(/#sym-LineTotal$/), page.press('#search', 'Enter')]);
    assert.equal(await targetLine(page), `L${total.line}`);
    assert.equal(await inView(page, ':target'), true);
  });
});

test('searching ignores case and finds names that only hold the text', async () => {
  await withPage(urlOf('index.html'), async (page) => {
    await page.fill('#search', 'ORDERS');
    await page.waitForSelector('#search-results li a');
    const names = await page.$$eval('#search-results .name', (spans) => spans.map((span) => span.textContent));
    assert.ok(names.includes('lstOrders'), names.join(', '));
    await Promise.all([page.waitForURL(/frmMain\.frm\.design\.html#ctl-lstOrders$/),
      page.click('#search-results li a:has(.name:text-is("lstOrders"))')]);
  });
});

test('a use leads to its definition in another file', async () => {
  const formatMoney = symbolNamed(session.site.xref, 'FormatMoney', 'function');
  const definingFile = session.site.xref.files[formatMoney.file];
  const use = session.site.xref.references.find((reference) => reference.symbol === formatMoney.id
    && reference.file !== formatMoney.file);
  const usingFile = session.site.xref.files[use.file];
  await withPage(urlOf(usingFile.page), async (page) => {
    const link = `#L${use.line} a[href$="#sym-FormatMoney"]`;
    assert.match(await page.getAttribute(link, 'title'), new RegExp(`FormatMoney.* \u2014 .*:${formatMoney.line}$`));
    await Promise.all([page.waitForURL((url) => url.pathname.endsWith(definingFile.page)), page.click(link)]);
    assert.equal(await targetLine(page), `L${formatMoney.line}`);
    assert.equal(await inView(page, ':target'), true);
  });
});

test('a definition leads to the list of its uses and on to one use', async () => {
  const addVat = symbolNamed(session.site.xref, 'AddVat', 'function');
  const uses = session.site.xref.references.filter((reference) => reference.symbol === addVat.id);
  await withPage(urlOf(session.site.xref.files[addVat.file].page), async (page) => {
    await Promise.all([page.waitForURL(/symbols\.html#u\d+$/), page.click('a.def#sym-AddVat')]);
    const entry = await page.$(':target');
    assert.equal(await entry.evaluate((element) => element.querySelectorAll('ol.uses li').length), uses.length);
    const first = uses[0];
    const text = await entry.$eval('ol.uses li a', (a) => a.textContent);
    assert.equal(text, `${session.site.xref.files[first.file].path}:${first.line}`);
    await Promise.all([page.waitForURL(new RegExp(`#L${first.line}$`)), entry.$eval('ol.uses li a', (a) => a.click())]);
    assert.equal(await page.evaluate(() => document.querySelector(':target').id), `L${first.line}`);
    assert.match(await page.textContent(':target'), /AddVat/);
  });
});

test('a control in the drawing leads to its entry and on to its event procedure', async () => {
  const click = symbolNamed(session.site.xref, 'cmdNew_Click', 'sub');
  await withPage(urlOf('frmMain.frm.design.html'), async (page) => {
    const shapes = await page.$$eval('svg.preview [data-control]', (all) => all.map((shape) => shape.dataset.control));
    assert.ok(shapes.includes('cmdNew') && shapes.includes('optShow'), shapes.join(', '));
    assert.deepEqual(await page.$$eval('svg.preview [data-control="optShow"]', (all) => all.map((s) => s.dataset.index)),
      ['0', '1']);
    await Promise.all([page.waitForURL(/#ctl-cmdNew$/), page.click('svg.preview [data-control="cmdNew"]')]);
    assert.equal(await page.evaluate(() => document.querySelector(':target').matches('li.control')), true);
    await Promise.all([page.waitForURL(/frmMain\.frm\.html#sym-cmdNew_Click$/),
      page.click('#ctl-cmdNew .events a')]);
    assert.equal(await targetLine(page), `L${click.line}`);
  });
});

test('a link into the folded designer header unfolds it', async () => {
  await withPage(`${urlOf('frmMain.frm.html')}#L20`, async (page) => {
    assert.equal(await page.evaluate(() => document.querySelector('details.designer').open), true);
    assert.equal(await inView(page, '#L20'), true);
  });
});

test('the file table sorts by a column when its heading is clicked', async () => {
  await withPage(urlOf('index.html'), async (page) => {
    const lines = () => page.$$eval('section.files tbody tr', (rows) => rows.map((row) => Number(row.cells[3].textContent)));
    await page.click('section.files th:has-text("Lines")');
    const ascending = await lines();
    assert.deepEqual(ascending, [...ascending].sort((a, b) => a - b));
    await page.click('section.files th:has-text("Lines")');
    const descending = await lines();
    assert.deepEqual(descending, [...ascending].reverse());
  });
});

test('a caller above a procedure leads to the line of its call', async () => {
  const customerType = symbolNamed(session.site.xref, 'CustomerType', 'function');
  const call = session.site.xref.references.find((reference) => reference.symbol === customerType.id
    && reference.file !== customerType.file);
  await withPage(urlOf(session.site.xref.files[customerType.file].page), async (page) => {
    // The calls of a procedure stand right above the block that holds its definition.
    const caller = page.locator('div.sections', { has: page.locator('a.caller') })
      .filter({ has: page.locator('xpath=following-sibling::pre[1][.//a[@id="sym-CustomerType"]]') })
      .locator('a.caller').first();
    await Promise.all([page.waitForURL((url) => url.pathname.endsWith(session.site.xref.files[call.file].page)
      && url.hash === `#L${call.line}`), caller.click()]);
    assert.equal(await page.evaluate(() => document.querySelector(':target').id), `L${call.line}`);
    assert.match(await page.textContent(':target'), /CustomerType/);
  });
});

test('a form of the form graph leads to that form\'s page', async () => {
  await withPage(urlOf('graphs.html'), async (page) => {
    if (await page.$('#formgraph') === null) {
      assert.match(await page.textContent('#forms'), /The graph was left out/);
      return;
    }
    const node = page.locator('#formgraph g.node.form', { hasText: 'frmCustomer' }).locator('a');
    await Promise.all([page.waitForURL(/Customer\.frm\.design\.html$/), node.click()]);
    assert.match(await page.textContent('h1'), /frmCustomer|Customer\.frm/);
  });
});

test('screenshots of the index, a code page and a form page', async () => {
  const files = await takeScreenshots(session.browser, session.site.dir, path.join(session.site.dir, 'shots'));
  assert.equal(files.length, 3);
});
