// The search box of every page: files and symbols by name as you type, prefix matches first,
// then names that hold the text, letter case aside. The index is a script (search-index.js)
// loaded on first use, so it works from file:// as well as from a web server. This script also
// opens the folded part of a page that a link leads into.
(function () {
  'use strict';

  const LIMIT = 50;
  const entries = [];
  let loading = null;

  // A page of the index is a path relative to it that stays in the site: no scheme
  // (javascript:, data:), no host (//host), no absolute path, no control character or blank,
  // which a browser would drop before it read the scheme. Anything else is not followed.
  function sitePage(path, base) {
    if (typeof path !== 'string' || /^[a-z][a-z0-9+.-]*:|^[/\\]|[\u0000-\u0020\u007f]/i.test(path)) return null;
    const url = new URL(path, base);
    const from = new URL(base);
    return url.protocol === from.protocol && url.host === from.host ? url.href : null;
  }

  window.PellorinSearch = {
    // Called by each search-index.js; its links are relative to the script itself.
    add(script, index) {
      const base = script && script.src ? script.src : document.baseURI;
      const pages = index.pages.map((path) => sitePage(path, base));
      const page = (n) => pages[n];
      for (const [name, kind, path, at] of index.files) {
        if (!page(at)) continue;
        entries.push({ name, kind: index.kinds[kind], where: path, url: page(at), key: name.toLowerCase(), also: path.toLowerCase() });
      }
      for (const [name, kind, file, at, fragment] of index.symbols) {
        if (!page(at)) continue;
        entries.push({
          name, kind: index.kinds[kind], where: index.files[file][2],
          url: page(at) + (fragment ? `#${fragment}` : ''), key: name.toLowerCase(), also: '',
        });
      }
    },
  };

  function load(input) {
    if (loading === null) {
      const sources = (input.dataset.index || '').split(' ').filter(Boolean);
      loading = Promise.all(sources.map((source) => new Promise((resolve) => {
        const script = document.createElement('script');
        script.src = source;
        script.onload = resolve;
        script.onerror = resolve;
        document.head.appendChild(script);
      })));
    }
    return loading;
  }

  function find(text) {
    const query = text.trim().toLowerCase();
    if (query === '') return [];
    const prefix = [];
    const inside = [];
    for (const entry of entries) {
      if (entry.key.startsWith(query)) prefix.push(entry);
      else if (entry.key.includes(query) || entry.also.includes(query)) inside.push(entry);
    }
    const order = (a, b) => a.key.length - b.key.length || (a.key < b.key ? -1 : a.key > b.key ? 1 : 0);
    return prefix.sort(order).concat(inside.sort(order)).slice(0, LIMIT);
  }

  function setUp(input, list) {
    let found = [];
    let selected = -1;

    function select(n) {
      selected = n;
      [...list.children].forEach((item, k) => item.setAttribute('aria-selected', String(k === n)));
      if (n >= 0 && list.children[n]) list.children[n].scrollIntoView({ block: 'nearest' });
    }

    function show() {
      found = find(input.value);
      list.replaceChildren();
      for (const entry of found) {
        const item = document.createElement('li');
        item.setAttribute('role', 'option');
        const link = document.createElement('a');
        link.href = entry.url;
        for (const [cls, text] of [['name', entry.name], ['kind', ` ${entry.kind}`], ['where', ` ${entry.where}`]]) {
          const span = document.createElement('span');
          span.className = cls;
          span.textContent = text;
          link.append(span);
        }
        item.append(link);
        list.append(item);
      }
      if (found.length === 0 && input.value.trim() !== '') {
        const item = document.createElement('li');
        item.className = 'none';
        item.textContent = 'Nothing of that name';
        list.append(item);
      }
      list.hidden = input.value.trim() === '';
      select(found.length > 0 ? 0 : -1);
    }

    input.addEventListener('focus', () => load(input));
    input.addEventListener('input', () => load(input).then(show));
    input.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowDown' && found.length > 0) {
        select(Math.min(selected + 1, found.length - 1));
        event.preventDefault();
      } else if (event.key === 'ArrowUp' && found.length > 0) {
        select(Math.max(selected - 1, 0));
        event.preventDefault();
      } else if (event.key === 'Enter') {
        event.preventDefault();
        load(input).then(() => {
          if (found.length === 0) show();
          const entry = found[Math.max(selected, 0)];
          if (entry) window.location.href = entry.url;
        });
      } else if (event.key === 'Escape') {
        list.hidden = true;
      }
    });
    document.addEventListener('click', (event) => {
      if (!event.target.closest('.search')) list.hidden = true;
    });
  }

  // A link into a folded part of the page unfolds it.
  function reveal() {
    const id = decodeURIComponent(window.location.hash.slice(1));
    const target = id && document.getElementById(id);
    if (!target) return;
    let opened = false;
    for (let details = target.closest('details'); details; details = details.parentElement.closest('details')) {
      if (!details.open) {
        details.open = true;
        opened = true;
      }
    }
    if (opened) target.scrollIntoView();
  }

  const input = document.getElementById('search');
  const list = document.getElementById('search-results');
  if (input && list) setUp(input, list);
  window.addEventListener('hashchange', reveal);
  reveal();
}());
