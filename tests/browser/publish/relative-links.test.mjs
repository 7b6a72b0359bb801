// The default pages written with --relative-links, served over HTTP from a loopback server and
// from file:, every link followed in Chromium.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchBrowser } from '../lib/browser.mjs';
import { crawlSite, describeBroken } from '../lib/crawl.mjs';
import { requireBrowser } from '../lib/environment.mjs';
import { pageFilesIn } from '../lib/pageFiles.mjs';
import { serveDirectory } from '../lib/server.mjs';
import { fileUrl } from '../lib/urls.mjs';

const setup = requireBrowser();
const EXAMPLES = [['vb3', 'examples/vb3/STOCK.MAK'], ['vb4', 'examples/vb4/Orders.vbp']];

// Anchors the code itself leaves without a target: a command button without a Click
// procedure, and a call spelled in another letter case than its definition.
const LEFT_BY_THE_CODE = /#(cmdHelp_Click|cmdDelete_Click|refreshGrid)$/;

let browser;
let work;
before(async () => {
  browser = await launchBrowser(setup);
  work = await mkdtemp(path.join(os.tmpdir(), 'pellorin-relative-'));
});
after(async () => {
  await browser?.close();
  if (work) await rm(work, { recursive: true, force: true });
});

for (const [name, project] of EXAMPLES) {
  describe(`the ${name} example with relative links`, () => {
    let out;
    let server;
    before(async () => {
      const made = path.join(work, `${name}-made`);
      execFileSync(process.env.PELLORIN_CLI, ['--relative-links', path.join(process.env.PELLORIN_SOURCE_DIR, project), made]);
      // Moved after it was made: nothing may depend on where it was written.
      out = path.join(work, `${name}-moved`);
      execFileSync('mv', [made, out]);
      server = await serveDirectory(out);
    });
    after(async () => { await server?.close(); });

    for (const [scheme, entry] of [['http', () => `${server.url}0.htm`], ['file', () => `${fileUrl(out)}/0.htm`]]) {
      test(`every link resolves over ${scheme}:`, async () => {
        const crawled = await crawlSite(browser, entry());
        const broken = crawled.broken.filter((link) => !(link.problem === 'fragment' && LEFT_BY_THE_CODE.test(link.reference)));
        assert.deepEqual(broken, [], describeBroken(broken));
        assert.deepEqual(crawled.pages, await pageFilesIn(out), 'every page is reached from 0.htm');
      });
    }
  });
}
