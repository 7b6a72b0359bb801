// Where the drawn preview of a form puts each control, read in Chromium, against where its designer
// header places it: pixel-scale and user-scale forms, nested containers.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { openPage } from '../lib/browser.mjs';
import { crawlSite, describeBroken } from '../lib/crawl.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { siteSession } from './siteOf.mjs';

const FIXTURES = 'tests/browser/fixtures/forms';
const vb6 = siteSession(`${FIXTURES}/vb6/Forms.vbp`);
const vb3 = siteSession(`${FIXTURES}/vb3/CHART.MAK`);
const threed = siteSession(`${FIXTURES}/vb3/THREED.MAK`);

async function withPage(session, page, body) {
  const { page: tab, errors } = await openPage(session.browser, fileUrl(path.join(session.site.dir, page)));
  try {
    return await body(tab);
  } finally {
    assert.deepEqual(errors, []);
    await tab.close();
  }
}

// Every control's box in pixels from the top left of the form's client area.
function drawnBoxes(session, page) {
  return withPage(session, page, boxesOn);
}

function boxesOn(tab) {
  return tab.$$eval('svg.preview .pv-client [data-control]', (shapes) => {
      const client = shapes[0].closest('.pv-client').getBoundingClientRect();
      return Object.fromEntries(shapes.map((shape) => {
        const box = shape.getBoundingClientRect();
        const name = shape.dataset.index === undefined ? shape.dataset.control : `${shape.dataset.control}(${shape.dataset.index})`;
        return [name, [box.x - client.x, box.y - client.y, box.width, box.height].map(Math.round)];
      }));
    });
}

function assertPlaces(drawn, expected) {
  for (const [name, box] of Object.entries(expected)) {
    assert.ok(drawn[name], `${name} is drawn`);
    drawn[name].forEach((value, at) => assert.ok(Math.abs(value - box[at]) <= 1,
      `${name} is drawn at ${drawn[name]}, its header says ${box}`));
  }
}

// [x, y, width, height] from each header: twips / 15 unless a container's ScaleMode is User.
const PLACES = [
  [vb6, 'frmPixels.frm.design.html', {
    fraAddress: [10, 60, 200, 100], txtStreet: [20, 80, 180, 21], txtTown: [20, 110, 180, 21],
    picLogo: [230, 60, 120, 100], lblLogo: [252, 102, 60, 20], cmdOK: [180, 200, 80, 25],
    cmdCancel: [270, 200, 80, 25], txtName: [90, 20, 260, 21], lblName: [10, 22, 70, 17],
  }],
  [vb6, 'frmPictures.frm.design.html', {
    imgSunset: [8, 8, 120, 64], imgStretched: [140, 8, 120, 64], lstColours: [140, 160, 70, 60],
    cmdNext: [330, 224, 60, 48], lblAbout: [8, 80, 320, 70],
  }],
  [vb6, 'frmMetafiles.frm.design.html', {
    tbrTools: [0, 0, 400, 28], imgLandscape: [8, 40, 160, 96], imgBadge: [180, 40, 120, 60], picCut: [320, 40, 60, 60],
  }],
  [vb6, 'frmBadges.frm.design.html', { badSmall: [10, 10, 160, 60], badLarge: [10, 100, 240, 90] }],
  [vb6, 'frmCommon.frm.design.html', {
    tbrMain: [0, 0, 400, 28], tvwFolders: [10, 40, 140, 120], lvwFiles: [160, 40, 230, 120],
    prgLoad: [10, 170, 180, 20], sldZoom: [200, 170, 190, 30], sbrMain: [0, 255, 400, 25],
  }],
  [vb3, 'PANELS.FRM.design.html', {
    pnlStatus: [0, 215, 400, 25], fraOrder: [8, 8, 249, 137], optCollect: [24, 32, 121, 17],
    chkRush: [24, 112, 177, 17], cmdOrder: [280, 16, 105, 33], pnlTotal: [280, 104, 105, 41],
  }, threed],
  [vb3, 'CHART.FRM.design.html', {
    cmdDraw: [240, 200, 100, 30], picPlot: [20, 20, 160, 120], lblPeak: [100, 80, 64, 24],
    lblTitle: [180, 20, 160, 20],
  }],
];

for (const [first, page, expected, other] of PLACES) {
  const session = other ?? first;
  test(`${page} draws every control where its header places it`, async () => {
    assertPlaces(await drawnBoxes(session, page), expected);
  });
}

test('the pictures, texts and lists of the binary companion are drawn', async () => {
  await withPage(vb6, 'frmPictures.frm.design.html', async (tab) => {
    const pictures = await tab.$$eval('svg.preview image', (images) => Promise.all(images.map((image) => {
      const loaded = new Image();
      loaded.src = image.getAttribute('href');
      return loaded.decode().then(() => [loaded.naturalWidth, loaded.naturalHeight], () => 'broken');
    })));
    // The form's icon, a graphical button's picture, a stretched image and one at its own size.
    assert.deepEqual(pictures, [[16, 16], [16, 16], [120, 64], [120, 64]]);
    const text = await tab.textContent('svg.preview');
    assert.doesNotMatch(text, /\.frx/i);
    assert.match(text, /This preview reads its texts/);
    assert.match(text, /café sign/);
    assert.match(text, /RedGreenBlueCyan/);
    assert.match(await tab.textContent('ul.preview-notes'), /picBroken\.Picture: frmPictures\.frx at 9000 runs past the end/);
    assert.equal(await tab.textContent('#ctl-lstColours .tag'), 'colours');
  });
});

// Each image of the preview as the browser decodes it: its size, and the colour of the pixel at
// [x, y] of its own, or 'broken'.
function decodedImages(tab, selector, [x, y]) {
  return tab.$$eval(selector, (images, [x, y]) => Promise.all(images.map((image) => {
    const loaded = new Image();
    loaded.src = image.getAttribute('href') ?? image.getAttribute('src');
    return loaded.decode().then(() => {
      const canvas = Object.assign(document.createElement('canvas'), { width: loaded.naturalWidth, height: loaded.naturalHeight });
      const context = canvas.getContext('2d');
      context.drawImage(loaded, 0, 0);
      return [loaded.naturalWidth, loaded.naturalHeight, [...context.getImageData(x, y, 1, 1).data.slice(0, 3)]];
    }, () => 'broken');
  })), [x, y]);
}

test('metafiles are drawn as images, at their own size or stretched, and a corrupt one as a placeholder', async () => {
  await withPage(vb6, 'frmMetafiles.frm.design.html', async (tab) => {
    // The stretched EMF's white disc and the WMF's blue sky, as images of their own: none of
    // their drawing is markup of the page.
    const drawn = await decodedImages(tab, 'a[href="#ctl-imgBadge"] image, a[href="#ctl-imgLandscape"] image', [60, 30]);
    const expected = [[120, 60, [255, 255, 255]], [120, 64, [160, 224, 255]]];
    assert.equal(drawn.length, expected.length);
    drawn.forEach((image, n) => {
      assert.notEqual(image, 'broken');
      const [width, height, colour] = image;
      assert.ok(Math.abs(width - expected[n][0]) <= 2 && Math.abs(height - expected[n][1]) <= 2, `drawn at ${image}`);
      // The WMF reader names its colours, the nearest of the named ones.
      assert.ok(colour.every((value, at) => Math.abs(value - expected[n][2][at]) <= 40), `coloured ${colour}`);
    });
    assert.equal(await tab.$$eval('svg.preview ellipse', (shapes) => shapes.length), 0);
    assert.equal(await tab.$$eval('a[href="#ctl-picCut"] .pv-nopicture', (shapes) => shapes.length), 1);
    assert.match(await tab.textContent('ul.preview-notes'), /picCut: its picture is not drawn: the WMF picture is corrupt/);
  });
});

test('the images of an image list show in its entry, in the tray and on the toolbar buttons that name them', async () => {
  await withPage(vb6, 'frmMetafiles.frm.design.html', async (tab) => {
    const sizes = async (selector) => (await decodedImages(tab, selector, [0, 0])).map((image) => image === 'broken' ? image : image.slice(0, 2));
    assert.deepEqual(await sizes('#ctl-ilsTools ol.list-images img'), [[16, 16], [16, 16]]);
    assert.deepEqual(await tab.$$eval('#ctl-ilsTools ol.list-images .key', (keys) => keys.map((key) => key.textContent)), ['next', 'badge']);
    assert.deepEqual(await sizes('g[data-tray="ilsTools"] image'), [[16, 16], [16, 16]]);
    // The first button names its image by number, the third by key; the second is a gap.
    assert.deepEqual(await sizes('a[href="#ctl-tbrTools"] image'), [[16, 16], [16, 16]]);
  });
});

// Each page of the tab control as its tab shows it; the controls parked on other pages are drawn
// where they stand on theirs. The first page shows before any tab is chosen.
const TAB_PAGES = [
  [null, { tabOptions: [10, 10, 380, 180], txtUser: [110, 50, 160, 21], lblUser: [30, 52, 80, 17] }],
  ['Display', { fraColours: [30, 50, 200, 120], optLight: [40, 70, 133, 20], optDark: [40, 100, 133, 20] }],
  ['Advanced', { 'chkLog(0)': [30, 50, 180, 20], 'chkLog(1)': [30, 80, 180, 20] }],
  ['General', { txtUser: [110, 50, 160, 21], lblUser: [30, 52, 80, 17] }],
];

test('a tab control shows one page at a time, each tab its own, without a script', async () => {
  await withPage(vb6, 'frmTabs.frm.design.html', async (tab) => {
    assert.deepEqual(await tab.$$eval('.pv-tabrow text', (texts) => texts.map((text) => text.textContent)),
      ['General', 'Display', 'Advanced', 'List', 'Details', 'Icons']);
    for (const [caption, expected] of TAB_PAGES) {
      if (caption) await tab.click(`.pv-tabrow a:has(text:text-is("${caption}"))`);
      const drawn = await boxesOn(tab);
      assertPlaces(drawn, expected);
      const others = Object.keys(drawn).filter((name) => name !== 'tabOptions' && name !== 'tabView' && !(name in expected)
        && drawn[name][2] > 0);
      assert.deepEqual(others, [], `only the controls of ${caption ?? 'the first page'} show`);
    }
  });
});

test('a user control of the project is drawn with its own design, and links nowhere inside it', async () => {
  await withPage(vb6, 'frmBadges.frm.design.html', async (tab) => {
    assert.deepEqual(await tab.$$eval('svg.pv-design', (designs) => designs.map((design) => [
      Math.round(design.getBoundingClientRect().width), design.querySelector('text').textContent,
      design.querySelectorAll('a, [data-control]').length])), [[240, 'Badge', 0], [160, 'Badge', 0]]);
  });
});

test('every link of the previews leads somewhere, tabs to their pages', async () => {
  for (const session of [vb6, vb3, threed]) {
    const { broken } = await crawlSite(session.browser, fileUrl(path.join(session.site.dir, 'index.html')));
    assert.deepEqual(broken, [], describeBroken(broken));
  }
});
