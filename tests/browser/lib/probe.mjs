// Whether a link's target exists, and whether it is a page whose own links are to be followed.
import { stat } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';

const REQUEST_TIMEOUT_MS = 10_000;

async function probeFile(url) {
  try {
    const exists = (await stat(fileURLToPath(url))).isFile();
    return { exists, isPage: exists && /\.html?$/i.test(url.pathname) };
  } catch {
    return { exists: false, isPage: false };
  }
}

async function probeHttp(url) {
  const response = await fetch(url, { method: 'HEAD', signal: AbortSignal.timeout(REQUEST_TIMEOUT_MS) });
  const exists = response.status === 200;
  return { exists, isPage: exists && (response.headers.get('content-type') ?? '').startsWith('text/html') };
}

export function probe(href) {
  const url = new URL(href);
  if (url.protocol === 'file:') return probeFile(url);
  if (url.protocol === 'http:' || url.protocol === 'https:') return probeHttp(url);
  throw new Error(`cannot probe ${href}`);
}
