// A reader unfolds a call tree in Chromium from file://: level by level, a cycle marked instead
// of unfolded again, and each call leading to its line.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { openPage } from '../lib/browser.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { siteSession, symbolNamed } from './siteOf.mjs';

const session = siteSession('tests/browser/fixtures/calls/Calls.vbp');

test('a callees\' tree unfolds one level at a time and marks the cycle back to its root', async () => {
  const start = symbolNamed(session.site.xref, 'Start', 'sub');
  const { page, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, 'Util.bas.html')));
  try {
    const tree = page.locator(`details.calltree[data-direction="callees"][data-symbol="${start.id}"]`);
    assert.equal(await tree.locator('li').count(), 0, 'nothing is made before it is opened');
    await tree.locator('summary').first().click();
    const helper = tree.locator(':scope > ul > li');
    await helper.first().waitFor();  // made when the toggle event comes, after the click
    assert.deepEqual(await helper.allTextContents(), ['Util.Helper Util.bas:4']);
    await helper.locator('summary').click();
    const below = helper.locator('details > ul > li');
    await below.first().waitFor();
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
  const log = symbolNamed(session.site.xref, 'Log', 'sub');
  const { page, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, 'Util.bas.html')));
  try {
    const tree = page.locator(`details.calltree[data-direction="callers"][data-symbol="${log.id}"]`);
    await tree.locator('summary').first().click();
    await tree.locator(':scope > ul > li > details > summary').click();
    const start = tree.locator(':scope > ul > li > details > ul > li');
    await start.first().waitFor();
    assert.deepEqual(await start.allTextContents(), ['Util.Start Util.bas:4']);
    await start.locator('summary').click();
    const event = start.locator('details > ul > li', { hasText: 'cmdGo_Click' });
    await Promise.all([page.waitForURL(/Main\.frm\.html#sym-cmdGo_Click$/), event.locator('a').first().click()]);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});
