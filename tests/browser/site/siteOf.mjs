// Makes the project site of an example with the pellorin under test, in a fresh directory.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { parseArgs, promisify } from 'node:util';
import { launchBrowser } from '../lib/browser.mjs';
import { requireBrowser } from '../lib/environment.mjs';

const run = promisify(execFile);

// Resolves to { dir, xref }: where the site is and its xref.json, read. `example` is a project
// below examples/, or below tests/ when it starts with "tests/"; of a group, `xref` names the
// member's xref.json ("App/xref.json").
export async function makeSite(example, xref = 'xref.json') {
  return makeSiteOf(path.join(process.env.PELLORIN_SOURCE_DIR, example.startsWith('tests/') ? '' : 'examples', example), xref);
}

// The same for the project file at `project`.
export async function makeSiteOf(project, xrefFile = 'xref.json') {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'pellorin-site-'));
  await run(process.env.PELLORIN_CLI, ['--site', '--quiet', project, dir]);
  const xref = JSON.parse(await readFile(path.join(dir, xrefFile), 'utf8'));
  return { dir, xref };
}

// The symbol of xref.json with this name and kind.
export function symbolNamed(xref, name, kind) {
  const found = xref.symbols.find((symbol) => symbol.name === name && (!kind || symbol.kind === kind));
  if (!found) throw new Error(`no ${kind ?? 'symbol'} ${name} in xref.json`);
  return found;
}

// For a file of tests on one site: starts the browser and makes the site of `example` before its
// tests, closes and removes both after them. Resolves nothing: `session.browser` and
// `session.site` are set once the tests run.
export function siteSession(example, xref = 'xref.json') {
  const setup = requireBrowser();
  const session = { browser: null, site: null };
  before(async () => {
    session.browser = await launchBrowser(setup);
    session.site = await makeSite(example, xref);
  });
  after(async () => {
    await session.browser?.close();
    if (session.site) await rm(session.site.dir, { recursive: true, force: true });
  });
  return session;
}

// The same for the benchmarks' generated project, written by the program given as --synthetic:
// `session.projectDir` is where the project is, and is removed after the tests too.
export function syntheticSession() {
  const setup = requireBrowser();
  const { values: options } = parseArgs({ options: { synthetic: { type: 'string' } } });
  const session = { browser: null, site: null, projectDir: null };
  before(async () => {
    session.browser = await launchBrowser(setup);
    session.projectDir = await mkdtemp(path.join(os.tmpdir(), 'pellorin-synthetic-'));
    const { stdout } = await run(options.synthetic, [session.projectDir]);
    session.site = await makeSiteOf(stdout.trim());
  });
  after(async () => {
    await session.browser?.close();
    if (session.site) await rm(session.site.dir, { recursive: true, force: true });
    if (session.projectDir) await rm(session.projectDir, { recursive: true, force: true });
  });
  return session;
}
