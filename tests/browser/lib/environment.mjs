// What the browser tests need from the machine: Chromium and the playwright-core that the
// browser_modules test installs into the build tree. Without them a test is skipped (exit 77,
// which CTest shows as Skipped, and which fails `make test`).
import { accessSync, constants, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

export const SKIP_EXIT_CODE = 77;

export function stopForMissing(reason) {
  console.log(`SKIP: ${reason}`);
  process.exit(SKIP_EXIT_CODE);
}

function isExecutable(file) {
  try {
    accessSync(file, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

// PELLORIN_CHROMIUM names the browser; otherwise the first chromium on PATH.
export function findChromium() {
  const chosen = process.env.PELLORIN_CHROMIUM;
  if (chosen) return isExecutable(chosen) ? chosen : null;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter).filter(Boolean)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (isExecutable(candidate)) return candidate;
    }
  }
  return null;
}

function loadPlaywright() {
  const modules = process.env.PELLORIN_NODE_MODULES;
  if (!modules || !existsSync(path.join(modules, 'playwright-core', 'package.json'))) return null;
  return createRequire(path.join(modules, 'noop.js'))('playwright-core');
}

// Returns { executablePath, playwright } or ends the process with the reason.
export function requireBrowser() {
  const executablePath = findChromium();
  if (!executablePath) {
    stopForMissing(process.env.PELLORIN_CHROMIUM
      ? `PELLORIN_CHROMIUM=${process.env.PELLORIN_CHROMIUM} is not an executable`
      : 'chromium not found on PATH (Debian package chromium, or set PELLORIN_CHROMIUM)');
  }
  const playwright = loadPlaywright();
  if (!playwright) {
    const where = process.env.PELLORIN_NODE_MODULES || '(PELLORIN_NODE_MODULES unset)';
    stopForMissing(`playwright-core not installed in ${where} (the browser_modules test installs it with npm)`);
  }
  return { executablePath, playwright };
}
