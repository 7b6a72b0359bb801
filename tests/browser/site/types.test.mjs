// A reader follows names through typed objects in Chromium from file://: a member through a typed
// local opens its definition, a click on a local marks its uses, and a method's count of uses is
// the number of its references in xref.json.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { openPage } from '../lib/browser.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { siteSession, symbolNamed } from './siteOf.mjs';

const session = siteSession('vb6/Shop.vbp');

function referencesTo(xref, symbol) {
  return xref.references.filter((reference) => reference.symbol === symbol.id).length;
}

test('a member used through a typed local opens the member\'s definition', async () => {
  const { page, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, 'frmShop.frm.html')));
  try {
    const line = page.locator('span.line', { hasText: 'oItem.Price = CCur' });
    const price = line.locator('a', { hasText: /^Price$/ });
    assert.match(await price.getAttribute('title'), /^Public Price As Currency \u2014 clsItem\.cls:\d+$/);
    await Promise.all([page.waitForURL(/clsItem\.cls\.html#sym-Price$/), price.click()]);
    assert.match(await page.textContent(':target'), /^Price$/);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('a click on a local marks its declaration and every use of it, and nothing else', async () => {
  const { page, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, 'frmShop.frm.html')));
  try {
    const locals = session.site.xref.symbols.filter((symbol) => symbol.name === 'oItem' && symbol.kind === 'local');
    assert.ok(locals.length > 1, 'oItem is a local of more than one procedure');
    const declaration = page.locator('a.def[id^="loc-cmdAdd_Click-oItem"]');
    const id = await declaration.getAttribute('id');
    const local = locals.find((symbol) => symbol.href.endsWith('#' + id));
    assert.ok(local, 'the declaration of xref.json');
    const use = page.locator(`pre.code a[href="#${id}"]`).first();
    await use.click();
    await page.waitForURL(new RegExp(`#${id}$`));
    const marked = page.locator('pre.code a.same');
    assert.equal(await marked.count(), 1 + referencesTo(session.site.xref, local));
    for (const text of await marked.allTextContents()) assert.equal(text, 'oItem');
    assert.ok(await declaration.evaluate((link) => link.classList.contains('same')));
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('the uses a method\'s definition counts are its references in xref.json, and its index entry lists them', async () => {
  const line = symbolNamed(session.site.xref, 'Line', 'property');
  const expected = referencesTo(session.site.xref, line);
  assert.ok(expected > 1, 'Line is used through typed objects');
  const { page, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, 'clsBasket.cls.html')));
  try {
    const definition = page.locator('a.def#sym-Line');
    assert.equal(await definition.getAttribute('title'), `${expected} uses: list them`);
    await Promise.all([page.waitForURL(/symbols\.html#u\d+$/), definition.click()]);
    assert.equal(await page.locator(`[id="u${line.id}"] ol.uses li`).count(), expected);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('a user control\'s event and the form\'s handler of it lead to each other', async () => {
  const { xref } = session.site;
  const event = symbolNamed(xref, 'Recalc', 'event');
  const handler = symbolNamed(xref, 'ctlSum_Recalc', 'sub');
  assert.deepEqual(event.handlers, [handler.id]);
  const { page, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, 'frmShop.frm.html')));
  try {
    // In the sections just above the handler's header.
    const handles = page.locator('div.sections:has(+ pre.code #sym-ctlSum_Recalc) p.handles a');
    assert.equal(await handles.textContent(), 'ctlTotal.Recalc');
    await Promise.all([page.waitForURL(/ctlTotal\.ctl\.html#sym-Recalc$/), handles.click()]);
    assert.equal(await page.textContent(':target'), 'Recalc');
    assert.equal(await page.getAttribute(':target', 'title'), '2 uses: list them');
    await Promise.all([page.waitForURL(/symbols\.html#u\d+$/), page.click(':target')]);
    const uses = page.locator(`[id="u${event.id}"] ol.uses li`);
    assert.deepEqual(await uses.allTextContents(), [
      `frmShop.frm:${handler.line} Private Sub ctlSum_Recalc()`,
      'ctlTotal.ctl:35 RaiseEvent Recalc',
    ]);
    await Promise.all([page.waitForURL(new RegExp(`frmShop\\.frm\\.html#L${handler.line}$`)), uses.first().locator('a').click()]);
    assert.match(await page.textContent(':target'), /Private Sub ctlSum_Recalc\(\)/);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});
