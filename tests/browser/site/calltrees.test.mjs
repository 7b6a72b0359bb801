// A reader unfolds a call tree in Chromium from file://: level by level, a cycle marked instead
// of unfolded again, and each call leading to its line.
import assert from 'node:assert/strict';
import { rm } from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, openPage } from '../lib/browser.mjs';
import { requireBrowser } from '../lib/environment.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { makeSite, symbolNamed } from './siteOf.mjs';

const setup = requireBrowser();

let browser;
let site;
before(async () => {
  browser = await launchBrowser(setup);
  site = await makeSite('tests/browser/fixtures/calls/Calls.vbp');
});
after(async () => {
  await browser?.close();
  if (site) await rm(site.dir, { recursive: true, force: true });
});

test('a callees\' tree unfolds one level at a time and marks the cycle back to its root', async () => {
  const start = symbolNamed(site.xref, 'Start', 'sub');
  const { page, errors } = await openPage(browser, fileUrl(path.join(site.dir, 'Util.bas.html')));
  try {
    const tree = page.locator(`details.calltree[data-direction="callees"][data-symbol="${start.id}"]`);
    assert.equal(await tree.locator('li').count(), 0, 'nothing is made before it is opened');
    await tree.locator('summary').first().click();
    const helper = tree.locator(':scope > ul > li');
    assert.deepEqual(await helper.allTextContents(), ['Util.Helper Util.bas:4']);
    await helper.locator('summary').click();
    const below = helper.locator('details > ul > li');
    assert.deepEqual(await below.allTextContents(), ['Util.Start Util.bas:9 \u21ba cycle', 'Util.Log Util.bas:8']);
    assert.equal(await below.nth(0).locator('details').count(), 0, 'a cycle is not unfolded');

    await Promise.all([page.waitForURL(/Util\.bas\.html#L9$/), below.nth(0).locator('a.at').click()]);
    assert.match(await page.textContent(':target'), /Start n/);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('a callers\' tree leads from a procedure back to the event that starts it', async () => {
  const log = symbolNamed(site.xref, 'Log', 'sub');
  const { page, errors } = await openPage(browser, fileUrl(path.join(site.dir, 'Util.bas.html')));
  try {
    const tree = page.locator(`details.calltree[data-direction="callers"][data-symbol="${log.id}"]`);
    await tree.locator('summary').first().click();
    await tree.locator(':scope > ul > li > details > summary').click();
    const start = tree.locator(':scope > ul > li > details > ul > li');
    assert.deepEqual(await start.allTextContents(), ['Util.Start Util.bas:4']);
    await start.locator('summary').click();
    const event = start.locator('details > ul > li', { hasText: 'cmdGo_Click' });
    await Promise.all([page.waitForURL(/Main\.frm\.html#sym-cmdGo_Click$/), event.locator('a').first().click()]);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});
