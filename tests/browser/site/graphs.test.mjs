// The graphs of the example's site in Chromium: zoomed and panned with the keys, the wheel and a
// drag, their nodes still leading to the forms.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { openPage } from '../lib/browser.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { siteSession } from './siteOf.mjs';

const session = siteSession('vb4/Orders.vbp');
const drawing = '#forms .drawing';

async function withGraphs(body) {
  const { page, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, 'graphs.html')));
  try {
    await page.waitForSelector(`${drawing}.zoomable`);
    await body(page);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
}

const viewOf = (page) => page.$eval(`${drawing} svg`, (svg) => {
  const [x, y, width, height] = svg.getAttribute('viewBox').split(' ').map(Number);
  return { x, y, width, height };
});

test('the keys zoom in and out, pan, and show the whole graph again', async () => {
  await withGraphs(async (page) => {
    const whole = await viewOf(page);
    await page.focus(drawing);
    await page.keyboard.press('+');
    const zoomed = await viewOf(page);
    assert.ok(zoomed.width < whole.width, JSON.stringify({ whole, zoomed }));
    await page.keyboard.press('ArrowRight');
    assert.ok((await viewOf(page)).x > zoomed.x);
    await page.keyboard.press('-');
    await page.keyboard.press('-');
    assert.ok((await viewOf(page)).width > whole.width);
    await page.keyboard.press('0');
    assert.deepEqual(await viewOf(page), whole);
  });
});

test('the wheel zooms about the pointer and a drag pans without following a link', async () => {
  await withGraphs(async (page) => {
    const box = await page.$eval(drawing, (element) => {
      const { left, top, width, height } = element.getBoundingClientRect();
      return { x: left + width / 2, y: top + height / 2 };
    });
    const whole = await viewOf(page);
    await page.mouse.move(box.x, box.y);
    await page.mouse.wheel(0, -200);
    await page.waitForFunction((width) => Number(document.querySelector('#forms .drawing svg').getAttribute('viewBox').split(' ')[2]) < width, whole.width);
    const zoomed = await viewOf(page);
    const url = page.url();
    await page.mouse.down();
    await page.mouse.move(box.x - 80, box.y - 40, { steps: 5 });
    await page.mouse.up();
    const panned = await viewOf(page);
    assert.ok(panned.x > zoomed.x && panned.y > zoomed.y, JSON.stringify({ zoomed, panned }));
    assert.equal(page.url(), url);
  });
});

test('a node of the graph still opens its form once zoomed in and out', async () => {
  await withGraphs(async (page) => {
    await page.click('#forms .zoom-bar button[title="Zoom in"]');
    await page.click('#forms .zoom-bar button[title="Zoom out"]');
    const node = `${drawing} a[*|href="Customer.frm.design.html"]`;
    await Promise.all([page.waitForURL(/Customer\.frm\.design\.html$/), page.click(node)]);
  });
});
