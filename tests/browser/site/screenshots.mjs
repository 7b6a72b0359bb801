// Pictures of a site: its index, a code page and a form page, as the README shows them.
import path from 'node:path';
import { fileUrl } from '../lib/urls.mjs';

const SHOTS = [
  ['site-index.png', 'index.html', '', 'light'],
  ['site-code.png', 'OrdEdit.frm.html', '#L167', 'light'],
  ['site-form.png', 'frmMain.frm.design.html', '', 'dark'],
];

export async function takeScreenshots(browser, siteDir, outDir) {
  const page = await browser.newPage({ viewport: { width: 1200, height: 760 } });
  const files = [];
  try {
    for (const [file, at, fragment, colorScheme] of SHOTS) {
      await page.emulateMedia({ colorScheme });
      await page.goto(fileUrl(path.join(siteDir, at)) + fragment);
      await page.screenshot({ path: path.join(outDir, file) });
      files.push(path.join(outDir, file));
    }
  } finally {
    await page.close();
  }
  return files;
}
