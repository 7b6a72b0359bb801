// node take-screenshots.mjs OUTDIR: the README's pictures of the example's site, into OUTDIR.
// Needs PELLORIN_CLI, PELLORIN_SOURCE_DIR and PELLORIN_NODE_MODULES as the browser tests have them.
import { rm } from 'node:fs/promises';
import { launchBrowser } from '../lib/browser.mjs';
import { requireBrowser } from '../lib/environment.mjs';
import { takeScreenshots } from './screenshots.mjs';
import { makeSite } from './siteOf.mjs';

const browser = await launchBrowser(requireBrowser());
const site = await makeSite('vb4/Orders.vbp');
try {
  for (const file of await takeScreenshots(browser, site.dir, process.argv[2])) console.log(file);
} finally {
  await browser.close();
  await rm(site.dir, { recursive: true, force: true });
}
