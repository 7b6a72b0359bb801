// node take-preview-screenshots.mjs OUTDIR: pictures of form previews drawn from the fixtures
// (a pixel-scale form, a tabbed form, a form with pictures, a VB3 form of 3-D controls, a form with
// metafiles and an image list), into OUTDIR.
// Needs PELLORIN_CLI, PELLORIN_SOURCE_DIR and PELLORIN_NODE_MODULES as the browser tests have them.
import { rm } from 'node:fs/promises';
import path from 'node:path';
import { launchBrowser } from '../lib/browser.mjs';
import { requireBrowser } from '../lib/environment.mjs';
import { fileUrl } from '../lib/urls.mjs';
import { makeSite } from './siteOf.mjs';

const FIXTURES = 'tests/browser/fixtures/forms';
const SHOTS = [
  [`${FIXTURES}/vb6/Forms.vbp`, 'frmPixels.frm.design.html', 'preview-pixels.png'],
  [`${FIXTURES}/vb6/Forms.vbp`, 'frmPictures.frm.design.html', 'preview-pictures.png'],
  [`${FIXTURES}/vb6/Forms.vbp`, 'frmTabs.frm.design.html', 'preview-tabs.png'],
  [`${FIXTURES}/vb3/THREED.MAK`, 'PANELS.FRM.design.html', 'preview-threed.png'],
  [`${FIXTURES}/vb6/Forms.vbp`, 'frmMetafiles.frm.design.html', 'preview-metafiles.png'],


];

const browser = await launchBrowser(requireBrowser());
const sites = new Map();
try {
  for (const [project, page, file] of SHOTS) {
    if (!sites.has(project)) sites.set(project, await makeSite(project));
    const tab = await browser.newPage({ viewport: { width: 900, height: 700 } });
    await tab.goto(fileUrl(path.join(sites.get(project).dir, page)));
    await (await tab.$('figure.form-preview')).screenshot({ path: path.join(process.argv[2], file) });
    await tab.close();
    console.log(path.join(process.argv[2], file));
  }
} finally {
  await browser.close();
  for (const site of sites.values()) await rm(site.dir, { recursive: true, force: true });
}
