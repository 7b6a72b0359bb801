// Installs the npm packages of package-lock.json into a build tree:
//   node install-modules.mjs SOURCE_DIR BUILD_DIR
// npm comes from PELLORIN_NPM. An install whose lock file is unchanged is kept, so this
// needs the network only when the pinned versions change.
import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { stopForMissing } from './lib/environment.mjs';

const INSTALL_TIMEOUT_MS = 240_000;
const [source, target] = process.argv.slice(2);
const lock = (dir) => path.join(dir, 'package-lock.json');
const installed = path.join(target, 'node_modules', '.package-lock.json');

if (existsSync(installed) && existsSync(lock(target))
    && readFileSync(lock(target)).equals(readFileSync(lock(source)))) {
  console.log(`up to date: ${path.dirname(installed)}`);
  process.exit(0);
}

const npm = process.env.PELLORIN_NPM;
if (!npm) stopForMissing('npm not found (it comes with Node.js)');
mkdirSync(target, { recursive: true });
for (const file of ['package.json', 'package-lock.json']) {
  copyFileSync(path.join(source, file), path.join(target, file));
}
const run = spawnSync(npm, ['ci', '--prefix', target, '--prefer-offline', '--ignore-scripts', '--no-audit', '--no-fund'],
  { stdio: 'inherit', timeout: INSTALL_TIMEOUT_MS });
if (run.status !== 0) {
  stopForMissing(`npm ci failed (${run.error?.message ?? `exit ${run.status}`}); is the npm registry out of reach?`);
}
