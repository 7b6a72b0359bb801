// Makes the project site of an example with the pellorin under test, in a fresh directory.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

// Resolves to { dir, xref }: where the site is and its xref.json, read. `example` is a project
// below examples/, or below tests/ when it starts with "tests/".
export async function makeSite(example) {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'pellorin-site-'));
  const project = path.join(process.env.PELLORIN_SOURCE_DIR, example.startsWith('tests/') ? '' : 'examples', example);
  await run(process.env.PELLORIN_CLI, ['--site', '--quiet', project, dir]);
  const xref = JSON.parse(await readFile(path.join(dir, 'xref.json'), 'utf8'));
  return { dir, xref };
}

// The symbol of xref.json with this name and kind.
export function symbolNamed(xref, name, kind) {
  const found = xref.symbols.find((symbol) => symbol.name === name && (!kind || symbol.kind === kind));
  if (!found) throw new Error(`no ${kind ?? 'symbol'} ${name} in xref.json`);
  return found;
}
