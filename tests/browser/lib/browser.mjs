// Headless Chromium through Playwright, started the way this machine's closed network needs.
import { mkdir } from 'node:fs/promises';
import path from 'node:path';

const LAUNCH_TIMEOUT_MS = 30_000;
const PAGE_TIMEOUT_MS = 10_000;

// Without the background-networking flags Chromium keeps dialing hosts it cannot reach.
// launch() gives every browser a fresh temporary --user-data-dir of its own and already
// passes --no-sandbox; it is named again as root, where Chromium refuses to start without it.
const FLAGS = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export async function launchBrowser({ executablePath, playwright }) {
  const args = process.getuid?.() === 0 ? [...FLAGS, '--no-sandbox'] : FLAGS;
  return playwright.chromium.launch({ executablePath, headless: true, args, timeout: LAUNCH_TIMEOUT_MS });
}

// A new page whose console errors and uncaught exceptions, from its first load on, are
// collected in `errors` (strings), so a test can fail on any JavaScript error.
export async function openPage(browser, url) {
  const page = await browser.newPage();
  page.setDefaultTimeout(PAGE_TIMEOUT_MS);
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()} (${message.location().url})`);
  });
  page.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
  await page.goto(url);
  return { page, errors };
}

export async function screenshot(page, file) {
  await mkdir(path.dirname(file), { recursive: true });
  await page.screenshot({ path: file, fullPage: true });
  return file;
}
