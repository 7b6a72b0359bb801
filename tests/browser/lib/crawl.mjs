// Follows every href and src from an entry page through the whole site, reading each page in
// Chromium (the parser that counts), and reports every link that does not resolve.
import { probe } from './probe.mjs';
import {
  climbsAboveRoot, directoryUrl, documentUrl, isRelativeReference, isUnder, percentDecoded, sitePath,
} from './urls.mjs';

const TABS = 4;

// Runs in the page: every href and src as written and as the browser resolves it, and every
// name a fragment can point at. It must not refer to anything outside itself.
function readDocument() {
  const XLINK = 'http://www.w3.org/1999/xlink';
  const links = [];
  for (const element of document.querySelectorAll('[href], [src], [*|href]')) {
    for (const reference of [element.getAttribute('href') ?? element.getAttributeNS(XLINK, 'href'),
      element.getAttribute('src')]) {
      if (reference === null) continue;
      let url = null;
      try {
        url = new URL(reference, document.baseURI).href;
      } catch {
        // reported as invalid
      }
      links.push({ reference: reference.trim(), url });
    }
  }
  const anchors = [...document.querySelectorAll('[id]')].map((element) => element.id);
  for (const element of document.querySelectorAll('a[name]')) anchors.push(element.getAttribute('name'));
  return { links, anchors };
}

async function readPages(tabs, urls) {
  const queue = [...urls];
  const read = [];
  await Promise.all(tabs.map(async (tab) => {
    for (let url = queue.shift(); url !== undefined; url = queue.shift()) {
      await tab.goto(url);
      const { links, anchors } = await tab.evaluate(readDocument);
      read.push({ url, links, anchors: new Set(anchors) });
    }
  }));
  return read;
}

// As a browser scrolls: an id or <a name> spelled as written or percent-decoded; an empty
// fragment or "top" means the top of the page.
function hasFragment(anchors, hash) {
  const fragment = hash.slice(1);
  return fragment === '' || fragment.toLowerCase() === 'top'
    || anchors.has(fragment) || anchors.has(percentDecoded(fragment));
}

// What is wrong with a link before its target is looked at, or null.
function shapeProblem(link, pageUrl, site) {
  if (link.url === null) return 'invalid';
  const target = new URL(link.url);
  if (target.protocol === 'data:' || site.allow(target)) return null;
  if (!isUnder(link.url, site.root)) {
    const root = new URL(site.root);
    return target.protocol === root.protocol && target.host === root.host ? 'outside' : 'external';
  }
  if (!isRelativeReference(link.reference)) return 'absolute';
  if (climbsAboveRoot(link.reference, sitePath(pageUrl, site.root))) return 'outside';
  return null;
}

// A link into the site whose target is to be looked at (and, for a page, read).
function leadsIntoSite(link, pageUrl, site) {
  return shapeProblem(link, pageUrl, site) === null && isUnder(link.url, site.root);
}

function targetProblem(url, targets, documents) {
  const target = documentUrl(url);
  if (!targets.get(target).exists) return 'missing';
  const { hash } = new URL(url);
  if (hash && !hasFragment(documents.get(target)?.anchors ?? new Set(), hash)) return 'fragment';
  return null;
}

// In UTF-16 code units, whatever the locale.
function compare(a, b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

function byPageThenReference(a, b) {
  return compare(a.page, b.page) || compare(a.reference, b.reference);
}

// Crawls from `entry` (a file: or http: URL of a page). The site is everything below `root`
// (default: the entry's directory); `allow(url)` accepts links that leave it. Returns
// { pages: every page reached, as paths below the root, sorted;
//   broken: [{ page, reference, url, problem }] sorted, where problem is one of
//     missing (no such file), fragment (no such id or <a name> in the target page),
//     outside (leaves the site's directory), external (another scheme or host),
//     absolute (does not move with the site: a scheme or a leading "/"), invalid (no URL) }.
export async function crawlSite(browser, entry, { root = directoryUrl(entry), allow = () => false } = {}) {
  const site = { root, allow };
  const entryUrl = documentUrl(entry);
  const targets = new Map([[entryUrl, await probe(entryUrl)]]);
  if (!targets.get(entryUrl).isPage) throw new Error(`no entry page at ${entry}`);

  const context = await browser.newContext();
  try {
    // Nothing leaves the site, not even a request a page makes by itself.
    await context.route((url) => !isUnder(url.href, root), (route) => route.abort());
    const tabs = [];
    const pages = [];
    for (let wave = [entryUrl]; wave.length > 0;) {
      while (tabs.length < Math.min(TABS, wave.length)) tabs.push(await context.newPage());
      const read = await readPages(tabs.slice(0, wave.length), wave);
      pages.push(...read);
      const fresh = new Set(read.flatMap((page) => page.links
        .filter((link) => leadsIntoSite(link, page.url, site))
        .map((link) => documentUrl(link.url))
        .filter((target) => !targets.has(target))));
      await Promise.all([...fresh].map(async (target) => targets.set(target, await probe(target))));
      wave = [...fresh].filter((target) => targets.get(target).isPage);
    }

    const documents = new Map(pages.map((page) => [page.url, page]));
    const broken = new Map();
    for (const page of pages) {
      for (const link of page.links) {
        const problem = shapeProblem(link, page.url, site)
          ?? (leadsIntoSite(link, page.url, site) ? targetProblem(link.url, targets, documents) : null);
        if (problem === null) continue;
        const found = { page: sitePath(page.url, root), reference: link.reference, url: link.url, problem };
        broken.set(`${found.page}\n${found.reference}`, found);
      }
    }
    return {
      pages: pages.map((page) => sitePath(page.url, root)).sort(),
      broken: [...broken.values()].sort(byPageThenReference),
    };
  } finally {
    await context.close();
  }
}

// One line per broken link, for an assertion's message.
export function describeBroken(broken) {
  return broken.map((link) => `${link.page}: ${link.reference} (${link.problem})`).join('\n');
}
