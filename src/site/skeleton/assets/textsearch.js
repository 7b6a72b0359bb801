// The full-text search of the code. Its index is scripts, each loaded the first time a search
// needs it (a page may not fetch files from file://): text-index.js of each project names its
// files and counts its blocks of lines and its shards; a shard lists for each trigram the blocks
// that hold it. A search reads the shards of three of its trigrams, then checks the lines of the
// blocks that hold them all, a few blocks at a time, as far as the results shown need.
(function () {
  'use strict';

  const LEADING = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ()*+-.';
  const LAST = '0123456789abcdefghijklmnopqrstuv';
  const NOT_ASCII = 0x7f;
  const TRIGRAMS_READ = 3;
  const BLOCKS_AT_ONCE = 4;
  const SHOWN_AROUND = 60;  // characters of a long line shown before its first match

  const load = (url) => window.PellorinData.load(url);

  // What a path of the index leads to, if it stays in the site (search.js says).
  const siteUrl = (path, base) => window.PellorinSearch.siteUrl(path, base);

  // Text as the index keys it: ASCII letters in lower case, every unit above ASCII as one.
  function folded(text) {
    let out = '';
    for (let i = 0; i < text.length; i += 1) {
      const unit = text.charCodeAt(i);
      out += String.fromCharCode(unit >= 65 && unit <= 90 ? unit + 32 : unit < 128 ? unit : NOT_ASCII);
    }
    return out;
  }

  // The shard that holds a trigram: the last whose first code is not above the trigram's.
  function shardOf(trigram, starts) {
    const code = (trigram.charCodeAt(0) << 14) | (trigram.charCodeAt(1) << 7) | trigram.charCodeAt(2);
    let low = 0;
    for (let high = starts.length - 1; low < high;) {
      const middle = (low + high + 1) >> 1;
      if (starts[middle] <= code) low = middle;
      else high = middle - 1;
    }
    return low;
  }

  function blocksOf(list) {
    const blocks = [];
    let previous = -1;
    let gap = 0;
    for (const digit of list) {
      const leading = LEADING.indexOf(digit);
      if (leading >= 0) {
        gap = gap * 32 + leading;
        continue;
      }
      previous += gap * 32 + LAST.indexOf(digit) + 1;
      blocks.push(previous);
      gap = 0;
    }
    return blocks;
  }

  function intersection(a, b) {
    const both = [];
    for (let i = 0, j = 0; i < a.length && j < b.length;) {
      if (a[i] < b[j]) i += 1;
      else if (a[i] > b[j]) j += 1;
      else { both.push(a[i]); i += 1; j += 1; }
    }
    return both;
  }

  async function projectsOf(sources) {
    const projects = [];
    for (const source of sources) {
      const url = siteUrl(source, document.baseURI);
      const index = url && await load(url);
      if (index) projects.push({ ...index, url });
    }
    return projects;
  }

  // The blocks that may hold the text: those in the lists of three of its trigrams, all when it is too
  // short to have one or the project has no shards.
  async function candidates(project, text) {
    const key = folded(text);
    const every = Array.from({ length: project.blocks }, (_, n) => n);
    if (project.shards.length === 0 || key.length < 3) return every;
    // The first, the last and the middle one: those far apart rule out the most.
    const trigrams = [];
    for (const at of [0, key.length - 3, (key.length - 3) >> 1]) {
      const trigram = key.slice(at, at + 3);
      if (trigrams.length < TRIGRAMS_READ && !trigrams.includes(trigram)) trigrams.push(trigram);
    }
    const lists = await Promise.all(trigrams.map(async (trigram) => {
      const shard = await load(siteUrl(`text/t${shardOf(trigram, project.shards)}.js`, project.url));
      if (!shard) return every;
      return Object.prototype.hasOwnProperty.call(shard, trigram) ? blocksOf(shard[trigram]) : [];
    }));
    return lists.reduce(intersection);
  }

  function pattern(text, options) {
    let source = text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    if (options.wholeWord) source = `(?<![A-Za-z0-9_])${source}(?![A-Za-z0-9_])`;
    return new RegExp(source, options.matchCase ? 'g' : 'gi');
  }

  // What a match at `at` of a line lies in: a string literal, the comment or the code.
  function placeOf(marks, at) {
    if (!marks) return 'code';
    for (let k = 2; k + 1 < marks.length; k += 2) {
      if (at >= marks[k] && at < marks[k + 1]) return 'string';
    }
    return marks[1] >= 0 && at >= marks[1] ? 'comment' : 'code';
  }

  function pageOf(project, file, line) {
    const parts = project.files[file][1];
    const part = parts.find(([, last]) => line <= last) || parts[parts.length - 1];
    const url = siteUrl(part[0], project.url);
    return url && `${url}#L${line}`;
  }

  // The part of a long line shown: from a little before its first match.
  function shownPart(text, matches) {
    const start = Math.max(0, matches[0][0] - SHOWN_AROUND);
    return { start, text: text.slice(start) };
  }

  // A search of `text` over the projects whose text-index.js are `sources`; more(n) resolves to
  // up to n results more, in file and line order: { url, path, line, text, start, matches }
  // where each match is [begin, end] in the line.
  function search(sources, text, options) {
    const regex = pattern(text, options);
    const waiting = [];
    let projects = null;
    let current = 0;
    let blocks = null;
    let next = 0;
    let finished = false;

    function check(project, runs) {
      for (const [file, firstLine, ...lines] of runs) {
        lines.forEach((entry, k) => {
          const marks = typeof entry === 'string' ? null : entry;
          const line = marks ? marks[0] : entry;
          const matches = [];
          regex.lastIndex = 0;
          for (let found = regex.exec(line); found; found = regex.exec(line)) {
            if (found[0].length === 0) { regex.lastIndex += 1; continue; }
            if (!options.within || placeOf(marks, found.index) === options.within) {
              matches.push([found.index, found.index + found[0].length]);
            }
          }
          if (matches.length === 0) return;
          const url = pageOf(project, file, firstLine + k);
          if (!url) return;
          const shown = shownPart(line, matches);
          waiting.push({ url, path: project.files[file][0], line: firstLine + k, text: shown.text,
            matches: matches.map(([b, e]) => [b - shown.start, e - shown.start]) });
        });
      }
    }

    // Checks the next few candidate blocks, side by side, until some results are found.
    async function more(count) {
      if (projects === null) projects = await projectsOf(sources);
      while (waiting.length === 0 && current < projects.length) {
        const project = projects[current];
        if (blocks === null) {
          blocks = await candidates(project, text);
          next = 0;
        }
        if (next >= blocks.length) {
          current += 1;
          blocks = null;
          continue;
        }
        const batch = blocks.slice(next, next + BLOCKS_AT_ONCE);
        next += batch.length;
        const loaded = await Promise.all(batch.map((block) => load(siteUrl(`text/b${block}.js`, project.url))));
        for (const runs of loaded) if (runs) check(project, runs);
      }
      finished = current >= projects.length && waiting.length <= count;
      return waiting.splice(0, count);
    }

    return { more, get finished() { return finished; } };
  }

  window.PellorinText = { search };
}());
