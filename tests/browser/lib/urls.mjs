// URL arithmetic shared by the crawler and the tests, for file: and http: sites alike.
import { pathToFileURL } from 'node:url';

export function fileUrl(file) {
  return pathToFileURL(file).href;
}

// The URL of a document itself: no query, no fragment.
export function documentUrl(url) {
  const copy = new URL(url);
  copy.search = '';
  copy.hash = '';
  return copy.href;
}

export function directoryUrl(url) {
  return new URL('.', url).href;
}

export function isUnder(url, root) {
  return documentUrl(url).startsWith(root);
}

// The path below the site's root, decoded ("sub/my notes.html").
export function sitePath(url, root) {
  return decodeURIComponent(documentUrl(url).slice(root.length));
}

// Percent-decoded, or as it is where it does not decode.
export function percentDecoded(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

// A reference with a scheme ("mailto:", "file:") or a leading "/" does not move with the site.
export function isRelativeReference(reference) {
  return !/^[a-z][a-z0-9+.-]*:/i.test(reference) && !reference.startsWith('/');
}

// Whether a relative reference from the page at `fromPath` (below the root) climbs above the
// root. URL resolution stops at a server's root, so this is read from the reference itself;
// "%2e%2e" is a ".." segment too.
export function climbsAboveRoot(reference, fromPath) {
  let depth = fromPath.split('/').length - 1;
  const segments = reference.split(/[?#]/, 1)[0].split('/');
  for (const [i, segment] of segments.entries()) {
    const name = percentDecoded(segment);
    if (name === '..') {
      if (--depth < 0) return true;
    } else if (name !== '.' && name !== '' && i < segments.length - 1) {
      ++depth;
    }
  }
  return false;
}
