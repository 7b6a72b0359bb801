// Call trees that unfold one level at a time, from the calls of the page's project (calls.js, read
// when a tree is first opened): a procedure already on the path from the tree's root is marked as a
// cycle, not unfolded again, and the tree stops at a depth that no reader follows.
(function () {
  'use strict';
  const MOST_LEVELS = 12;
  const site = new URL('.', document.currentScript.src);  // paths in calls.js start here
  let calls = null;
  let loading = null;

  // Resolves once window.pellorinCalls is there; a script, not a fetch, so that file:// works too.
  function loadCalls(src) {
    if (!loading) {
      loading = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = src;
        script.onload = () => { calls = window.pellorinCalls; resolve(); };
        script.onerror = reject;
        document.body.append(script);
      });
    }
    return loading;
  }

  function pageOf(file, line) {
    let page = calls.files[file][1][0][0];
    for (const [part, firstLine] of calls.files[file][1]) if (firstLine <= line) page = part;
    return page;
  }

  function link(href, text, className, title) {
    const a = document.createElement('a');
    a.href = href;
    a.textContent = text;
    if (className) a.className = className;
    if (title) a.title = title;
    return a;
  }

  function mark(className, text, title) {
    const span = document.createElement('span');
    span.className = className;
    span.textContent = text;
    span.title = title;
    return span;
  }

  // The children of `symbol` on a path from the root: each the procedure, where the call is, how
  // often, and, unless it closes a cycle or the tree is deep enough, a fold of its own children.
  function children(symbol, direction, path) {
    const list = document.createElement('ul');
    const edges = calls.procedures[symbol][direction === 'callers' ? 4 : 3];
    for (const [other, file, line, uses] of edges) {
      const [name, page, fragment] = calls.procedures[other];
      const item = document.createElement('li');
      const head = [link(new URL(calls.pages[page] + '#' + fragment, site).href, name),
        document.createTextNode(' '),
        link(new URL(calls.pages[pageOf(file, line)] + '#L' + line, site).href, calls.files[file][0] + ':' + line, 'at')];
      if (uses > 1) head.push(document.createTextNode(' \u00d7' + uses));
      const further = calls.procedures[other][direction === 'callers' ? 4 : 3].length > 0;
      if (path.includes(other)) {
        head.push(document.createTextNode(' '), mark('cycle', '\u21ba cycle', 'Already on this path'));
        item.append(...head);
      } else if (further && path.length >= MOST_LEVELS) {
        head.push(document.createTextNode(' '), mark('cut', '\u2026', 'Deeper calls left out'));
        item.append(...head);
      } else if (further) {
        item.append(fold(head, other, direction, path.concat(other)));
      } else {
        item.append(...head);
      }
      list.append(item);
    }
    return list;
  }

  // A <details> whose children are made when it is first opened.
  function fold(summaryNodes, symbol, direction, path) {
    const details = document.createElement('details');
    const summary = document.createElement('summary');
    summary.append(...summaryNodes);
    details.append(summary);
    unfoldOnOpen(details, symbol, direction, path);
    return details;
  }

  function unfoldOnOpen(details, symbol, direction, path) {
    details.addEventListener('toggle', () => {
      if (details.open && !details.dataset.unfolded && calls.procedures[symbol]) {
        details.dataset.unfolded = 'true';
        details.append(children(symbol, direction, path));
      }
    });
  }

  for (const tree of document.querySelectorAll('details.calltree[data-symbol]')) {
    const symbol = tree.dataset.symbol;
    const direction = tree.dataset.direction;
    tree.addEventListener('toggle', () => {
      if (!tree.open || tree.dataset.unfolded) return;
      loadCalls(new URL(tree.dataset.calls, document.baseURI).href).then(() => {
        if (tree.dataset.unfolded || !calls.procedures[symbol]) return;
        tree.dataset.unfolded = 'true';
        tree.append(children(symbol, direction, [Number(symbol)]));
      });
    });
  }
})();
