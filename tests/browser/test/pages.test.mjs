import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchBrowser, openPage, screenshot } from '../lib/browser.mjs';
import { requireBrowser } from '../lib/environment.mjs';
import { fileUrl } from '../lib/urls.mjs';

const setup = requireBrowser();
const FIXTURES = fileURLToPath(new URL('../fixtures/', import.meta.url));
const INDEX = fileUrl(path.join(FIXTURES, 'site', 'index.html'));

let browser;
let scratch;
before(async () => {
  browser = await launchBrowser(setup);
  scratch = await mkdtemp(path.join(os.tmpdir(), 'pellorin-browser-'));
});
after(async () => {
  await browser?.close();
  await rm(scratch, { recursive: true, force: true });
});

// Where the element a selector names sits against the window: above, in view, or below.
function placeOf(page, selector) {
  return page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    if (box.bottom <= 0) return 'above';
    return box.top >= window.innerHeight ? 'below' : 'in view';
  });
}

for (const [link, fragment, target] of [
  ['#to-intro', 'intro', '#intro'],
  ['#to-legacy', 'legacy', 'a[name="legacy"]'],
]) {
  test(`a click on ${link} lands on ${target} in view`, async () => {
    const { page, errors } = await openPage(browser, INDEX);
    try {
      await Promise.all([page.waitForURL(`**/page.htm#${fragment}`), page.click(link)]);
      assert.equal(await page.evaluate(() => location.hash), `#${fragment}`);
      assert.equal(await page.$eval(target, (element) => element.matches(':target')), true);
      assert.equal(await placeOf(page, target), 'in view');
      await page.goto(page.url().replace(/#.*/, ''));
      assert.equal(await placeOf(page, target), 'below', 'the fixture must start with the target out of view');
      assert.deepEqual(errors, []);
    } finally {
      await page.close();
    }
  });
}

test('openPage collects console errors and uncaught exceptions', async () => {
  const { page, errors } = await openPage(browser, fileUrl(path.join(FIXTURES, 'errors.html')));
  await page.close();
  assert.equal(errors.length, 2, errors.join('\n'));
  assert.match(errors[0], /^console: logged on purpose/);
  assert.match(errors[1], /^uncaught: .*undefinedFunction/);
});

test('screenshot writes a PNG, making its folder', async () => {
  const { page } = await openPage(browser, INDEX);
  const file = await screenshot(page, path.join(scratch, 'shots', 'index.png'));
  await page.close();
  const png = await readFile(file);
  assert.deepEqual(png.subarray(0, 8), Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));
  assert.ok(png.readUInt32BE(16) > 100 && png.readUInt32BE(20) > 100, 'width and height of the page');
});
