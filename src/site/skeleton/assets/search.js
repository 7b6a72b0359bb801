// The search box of every page. Its first tab finds files and symbols by name as you type,
// prefix matches first, then names that hold the text, letter case aside; `Form.Name` finds the
// members of one file and `kind:sub` (function, form, control ...) one kind. Its second tab finds
// text in the code (textsearch.js). Every result can be reached: more are shown as the list is
// scrolled. The name index is a script (search-index.js) loaded on first use, so it works from
// file:// as well as from a web server. `/` or Ctrl+K goes to the box, the arrow keys through
// the results and Enter opens one. This script also opens the folded part of a page that a link
// leads into.
(function () {
  'use strict';

  const SHOWN = 50;  // results added to the list at a time
  const entries = [];
  let loading = null;

  // A page of an index is a path relative to it that stays in the site: no scheme
  // (javascript:, data:), no host (//host), no absolute path, no control character or blank,
  // which a browser would drop before it read the scheme. Anything else is not followed.
  function siteUrl(path, base) {
    if (typeof path !== 'string' || /^[a-z][a-z0-9+.-]*:|^[/\\]|[\u0000-\u0020\u007f]/i.test(path)) return null;
    const url = new URL(path, base);
    const from = new URL(base);
    return url.protocol === from.protocol && url.host === from.host ? url.href : null;
  }

  // Data scripts, each loaded once, that hand their value to PellorinData.take: the way to read
  // data that works from file://, where a page may not fetch files.
  const scripts = new Map();  // URL -> { promise, resolve, value }
  window.PellorinData = {
    // Resolves to the script's value, or null when it cannot be loaded.
    load(url) {
      let entry = scripts.get(url);
      if (!entry) {
        entry = { value: null };
        entry.promise = new Promise((resolve) => { entry.resolve = resolve; });
        scripts.set(url, entry);
        const script = document.createElement('script');
        script.src = url;
        script.charset = 'utf-8';
        script.onload = () => entry.resolve(entry.value);
        script.onerror = () => entry.resolve(null);
        document.head.append(script);
      }
      return entry.promise;
    },
    take(script, value) {
      const entry = script && scripts.get(script.src);
      if (entry) entry.value = value;
    },
  };

  window.PellorinSearch = {
    siteUrl,
    // Called by each search-index.js; its links are relative to the script itself.
    add(script, index) {
      const base = script && script.src ? script.src : document.baseURI;
      const page = (n) => siteUrl(index.pages[n], base);
      const entry = (name, kind, where, url, also, container) => {
        if (url) entries.push({ name, kind, where, url, key: name.toLowerCase(), also, container, kindKey: kind.toLowerCase() });
      };
      for (const [name, kind, path, at] of index.files) {
        entry(name, index.kinds[kind], path, page(at), path.toLowerCase(), '');
      }
      for (const [name, kind, file, at, fragment] of index.symbols) {
        const url = page(at);
        entry(name, index.kinds[kind], index.files[file][2], url && url + (fragment ? `#${fragment}` : ''),
          '', index.files[file][0].toLowerCase());
      }
    },
  };

  function loadNames(input) {
    if (loading === null) {
      const sources = (input.dataset.index || '').split(' ').filter(Boolean);
      loading = Promise.all(sources.map((source) => new Promise((resolve) => {
        const url = siteUrl(source, document.baseURI);
        if (!url) { resolve(); return; }
        const script = document.createElement('script');
        script.src = url;
        script.onload = resolve;
        script.onerror = resolve;
        document.head.appendChild(script);
      })));
    }
    return loading;
  }

  // The words of a name query: `kind:` words, and the name, perhaps after its file's name and a dot.
  function nameQuery(text) {
    const kinds = [];
    const words = [];
    for (const word of text.trim().toLowerCase().split(/\s+/).filter(Boolean)) {
      if (word.startsWith('kind:')) kinds.push(word.slice(5));
      else words.push(word);
    }
    const whole = words.join(' ');
    const dot = whole.lastIndexOf('.');
    return { whole, kinds, container: dot > 0 ? whole.slice(0, dot) : null, member: dot > 0 ? whole.slice(dot + 1) : null };
  }

  // Whether the kind is one of those asked for: "sub", "property", "form", "control", "usercontrol" ...
  function ofKind(entry, kinds) {
    return kinds.every((kind) => entry.kindKey.replace(/[^a-z]/g, '').startsWith(kind)
      || entry.kindKey.split(/[^a-z]+/).some((word) => word.startsWith(kind)));
  }

  function findNames(text) {
    const query = nameQuery(text);
    if (query.whole === '' && query.kinds.length === 0) return [];
    const prefix = [];
    const inside = [];
    for (const entry of entries) {
      if (!ofKind(entry, query.kinds)) continue;
      const member = query.container !== null && entry.container.startsWith(query.container);
      const name = member ? query.member : query.whole;
      if (entry.key.startsWith(name) || (member && entry.key.startsWith(query.whole))) prefix.push(entry);
      else if (entry.key.includes(name) || entry.also.includes(query.whole)) inside.push(entry);
    }
    const order = (a, b) => a.key.length - b.key.length || (a.key < b.key ? -1 : a.key > b.key ? 1 : 0);
    return prefix.sort(order).concat(inside.sort(order));
  }

  // The results of one query, taken a page at a time.
  function nameResults(text) {
    const found = findNames(text);
    let given = 0;
    return {
      async more(count) {
        const some = found.slice(given, given + count);
        given += some.length;
        return some;
      },
      get finished() { return given >= found.length; },
    };
  }

  function nameItem(entry) {
    const link = document.createElement('a');
    link.href = entry.url;
    for (const [cls, text] of [['name', entry.name], ['kind', ` ${entry.kind}`], ['where', ` ${entry.where}`]]) {
      const span = document.createElement('span');
      span.className = cls;
      span.textContent = text;
      link.append(span);
    }
    return link;
  }

  function textItem(result) {
    const link = document.createElement('a');
    link.href = result.url;
    const where = document.createElement('span');
    where.className = 'where';
    where.textContent = `${result.path}:${result.line}`;
    const line = document.createElement('span');
    line.className = 'text';
    let at = 0;
    for (const [begin, end] of result.matches) {
      line.append(result.text.slice(at, begin));
      const mark = document.createElement('mark');
      mark.textContent = result.text.slice(begin, end);
      line.append(mark);
      at = end;
    }
    line.append(result.text.slice(at));
    link.append(where, line);
    return link;
  }

  function element(tag, attributes, text) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
    if (text) made.textContent = text;
    return made;
  }

  // The tabs and the options of the text search, around the list of results.
  function makePanel(list) {
    const panel = element('div', { class: 'search-panel', hidden: '' });
    const tabs = element('div', { class: 'search-tabs', role: 'tablist' });
    const names = element('button', { type: 'button', role: 'tab', id: 'search-tab-names', 'aria-selected': 'true' }, 'Names');
    const text = element('button', { type: 'button', role: 'tab', id: 'search-tab-text', 'aria-selected': 'false' }, 'Text');
    tabs.append(names, text);
    const options = element('div', { class: 'search-options', hidden: '' });
    const box = (id, label) => {
      const wrap = element('label', {});
      const input = element('input', { type: 'checkbox', id });
      wrap.append(input, ` ${label}`);
      options.append(wrap);
      return input;
    };
    const matchCase = box('search-case', 'Match case');
    const wholeWord = box('search-word', 'Whole word');
    const within = element('select', { id: 'search-in', 'aria-label': 'Look in' });
    for (const [value, label] of [['', 'Code, comments and strings'], ['code', 'Code only'], ['comment', 'Comments only'], ['string', 'Strings only']]) {
      within.append(element('option', { value }, label));
    }
    options.append(within);
    list.replaceWith(panel);
    list.hidden = false;
    panel.append(tabs, options, list);
    return { panel, names, text, options, matchCase, wholeWord, within };
  }

  function setUp(input, list) {
    const ui = makePanel(list);
    let mode = 'names';
    let results = null;   // of the query shown
    let shown = [];       // what each item of the list leads to
    let selected = -1;
    let taking = null;    // the more() under way
    let asked = false;    // whether more() has run for the query

    function select(n) {
      selected = n;
      [...list.children].forEach((item, k) => item.setAttribute('aria-selected', String(k === n)));
      if (n >= 0 && list.children[n]) list.children[n].scrollIntoView({ block: 'nearest' });
    }

    function say(text, cls) {
      const item = element('li', { class: cls }, text);
      list.append(item);
    }

    // Adds the next results of the query to the list.
    function more() {
      const query = results;
      if (!query || taking || (asked && query.finished)) return taking || Promise.resolve();
      asked = true;
      taking = query.more(SHOWN).then((some) => {
        if (query !== results) return;
        taking = null;
        list.querySelector('li.count')?.remove();
        for (const result of some) {
          const item = element('li', { role: 'option', 'aria-selected': 'false' });
          item.append(mode === 'names' ? nameItem(result) : textItem(result));
          list.append(item);
          shown.push(result);
        }
        if (shown.length === 0) {
          say(mode === 'names' ? 'Nothing of that name' : 'No line holds that text', 'none');
        } else if (!query.finished) {
          say(`${shown.length} shown, more as you scroll`, 'count');
        }
        if (selected < 0 && shown.length > 0) select(0);
        if (!query.finished && list.scrollHeight <= list.clientHeight) more();
      });
      return taking;
    }

    function show() {
      const text = input.value;
      list.replaceChildren();
      shown = [];
      selected = -1;
      taking = null;
      asked = false;
      ui.panel.hidden = text.trim() === '';
      if (text.trim() === '') {
        results = null;
        return;
      }
      if (mode === 'names') {
        results = nameResults(text);
      } else if (text.trim().length < 3) {
        results = null;
        say('Type three characters or more', 'none');
        return;
      } else {
        results = window.PellorinText.search((input.dataset.text || '').split(' ').filter(Boolean), text, {
          matchCase: ui.matchCase.checked, wholeWord: ui.wholeWord.checked, within: ui.within.value,
        });
      }
      more();
    }

    function open() {
      const result = shown[Math.max(selected, 0)];
      if (result) window.location.href = result.url;
    }

    function switchTo(next) {
      mode = next;
      ui.names.setAttribute('aria-selected', String(mode === 'names'));
      ui.text.setAttribute('aria-selected', String(mode === 'text'));
      ui.options.hidden = mode !== 'text';
      input.placeholder = mode === 'names' ? 'Search files and symbols' : 'Search the code';
      input.focus();
      loadNames(input).then(show);
    }

    ui.names.addEventListener('click', () => switchTo('names'));
    ui.text.addEventListener('click', () => switchTo('text'));
    for (const option of [ui.matchCase, ui.wholeWord, ui.within]) option.addEventListener('change', show);
    list.addEventListener('scroll', () => {
      if (list.scrollTop + list.clientHeight >= list.scrollHeight - 40) more();
    });
    input.addEventListener('focus', () => {
      loadNames(input);
      if (input.value.trim() !== '') ui.panel.hidden = false;
    });
    input.addEventListener('input', () => loadNames(input).then(show));
    input.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowDown' && shown.length > 0) {
        select(Math.min(selected + 1, shown.length - 1));
        if (selected >= shown.length - 1) more();
        event.preventDefault();
      } else if (event.key === 'ArrowUp' && shown.length > 0) {
        select(Math.max(selected - 1, 0));
        event.preventDefault();
      } else if (event.key === 'Enter') {
        event.preventDefault();
        loadNames(input).then(() => {
          if (!results) show();
          return taking;
        }).then(open);
      } else if (event.key === 'Escape') {
        ui.panel.hidden = true;
      }
    });
    document.addEventListener('click', (event) => {
      if (!event.target.closest('.search')) ui.panel.hidden = true;
    });
    document.addEventListener('keydown', (event) => {
      const typing = event.target.closest && event.target.closest('input, textarea, select, [contenteditable="true"]');
      const shortcut = (event.key === '/' && !typing && !event.ctrlKey && !event.metaKey && !event.altKey)
        || ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'k');
      if (!shortcut) return;
      event.preventDefault();
      input.focus();
      input.select();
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
