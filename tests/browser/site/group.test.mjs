// A reader crosses between the projects of a group in Chromium from file://: a member used through
// a variable of the other project's class opens its definition there, and a handler of that
// class's event leads to the event, whose uses lead back to the handler.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { openPage } from '../lib/browser.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { siteSession, symbolNamed } from './siteOf.mjs';

const session = siteSession('tests/browser/fixtures/group/All.vbg', 'App/xref.json');

test('a member through a variable of the other project\'s class opens its definition there', async () => {
  const { page, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, 'App', 'Main.bas.html')));
  try {
    const line = page.locator('span.line', { hasText: 'b.Child.Add' });
    const add = line.locator('a', { hasText: /^Add$/ });
    assert.match(await add.getAttribute('title'), /^Public Sub Add\(\) \u2014 Basket\.cls:\d+$/);
    await Promise.all([page.waitForURL(/\/Lib\/Basket\.cls\.html#sym-Add$/), add.click()]);
    assert.equal(await page.textContent(':target'), 'Add');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('a handler of the other project\'s event and the event lead to each other', async () => {
  const handler = symbolNamed(session.site.xref, 'mBasket_Emptied', 'sub');
  assert.equal(handler.eventProject, 'Lib');
  const { page, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, 'App', 'Watch.cls.html')));
  try {
    const handles = page.locator('div.sections:has(+ pre.code #sym-mBasket_Emptied) p.handles a');
    assert.equal(await handles.textContent(), 'Lib: Basket.Emptied');
    await Promise.all([page.waitForURL(/\/Lib\/Basket\.cls\.html#sym-Emptied$/), handles.click()]);
    assert.equal(await page.textContent(':target'), 'Emptied');
    await Promise.all([page.waitForURL(/\/Lib\/symbols\.html#u\d+$/), page.click(':target')]);
    const use = page.locator(`[id="u${handler.event}"] ol.uses li`, { hasText: 'mBasket_Emptied' });
    assert.equal(await use.textContent(), `App: Watch.cls:${handler.line} Private Sub mBasket_Emptied()`);
    await Promise.all([page.waitForURL(new RegExp(`/App/Watch\\.cls\\.html#L${handler.line}$`)), use.locator('a').click()]);
    assert.match(await page.textContent(':target'), /Private Sub mBasket_Emptied\(\)/);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});
