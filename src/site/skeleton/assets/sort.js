// Tables of class "sortable" sort by a column when its heading is clicked, again to reverse, and
// show only the rows that hold the text of the filter box above them. A heading with
// data-sort="number" sorts its column as numbers. A table whose list runs over several pages
// names the script of all its rows (data-rows, data-section): it sorts and filters all of them,
// shown a few hundred at a time as the page is scrolled. Without scripts each page shows its own.
(function () {
  'use strict';

  const SHOWN = 300;  // rows of a list of several pages added at a time

  // Each table's rows (all of them for a list of several pages), their order and how many show.
  const states = new Map();

  async function stateOf(table) {
    if (!states.has(table)) {
      states.set(table, (async () => {
        let rows = [...table.tBodies[0].rows];
        const script = table.dataset.rows && window.PellorinSearch?.siteUrl(table.dataset.rows, document.baseURI);
        const data = script && await window.PellorinData.load(script);
        if (data && typeof data[table.dataset.section] === 'string') {
          const template = document.createElement('template');
          template.innerHTML = data[table.dataset.section];
          rows = [...template.content.querySelectorAll('tr')];
        }
        return { rows, order: rows, shown: 0, limit: table.dataset.rows ? SHOWN : Infinity, keys: new Map(), texts: null, filter: '' };
      })());
    }
    return states.get(table);
  }

  function note(table, state) {
    if (!table.dataset.rows) return;
    let status = table.previousElementSibling;
    if (!status || !status.classList.contains('rows-note')) {
      status = document.createElement('p');
      status.className = 'rows-note';
      status.setAttribute('role', 'status');
      table.before(status);
    }
    status.textContent = state.order.length === state.rows.length
      ? `All ${state.rows.length} rows of every page`
      : `${state.order.length} of the ${state.rows.length} rows of every page`;
  }

  function show(table, state, more) {
    const body = table.tBodies[0];
    if (!more) {
      state.shown = 0;
      body.replaceChildren();
    }
    const next = state.order.slice(state.shown, state.shown + state.limit);
    body.append(...next);
    state.shown += next.length;
    note(table, state);
  }

  function filtered(state) {
    if (state.filter === '') return state.rows;
    if (!state.texts) state.texts = state.rows.map((row) => row.textContent.toLowerCase());
    return state.rows.filter((row, n) => state.texts[n].includes(state.filter));
  }

  async function sortBy(table, heading, column) {
    const state = await stateOf(table);
    const numeric = heading.dataset.sort === 'number';
    const ascending = heading.getAttribute('aria-sort') !== 'ascending';
    for (const other of table.tHead.rows[0].cells) other.removeAttribute('aria-sort');
    heading.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
    if (!state.keys.has(column)) {
      state.keys.set(column, new Map(state.rows.map((row) => {
        const text = row.cells[column]?.textContent.trim() ?? '';
        return [row, numeric ? Number(text) : text.toLowerCase()];
      })));
    }
    const keys = state.keys.get(column);
    const place = new Map(state.rows.map((row, n) => [row, n]));
    state.rows = [...state.rows].sort((a, b) => {
      const x = keys.get(a);
      const y = keys.get(b);
      const order = x < y ? -1 : x > y ? 1 : 0;
      return (ascending ? order : -order) || place.get(a) - place.get(b);
    });
    state.texts = null;
    state.order = filtered(state);
    show(table, state, false);
  }

  async function filterBy(table, text) {
    const state = await stateOf(table);
    state.filter = text.trim().toLowerCase();
    state.order = filtered(state);
    show(table, state, false);
  }

  for (const table of document.querySelectorAll('table.sortable')) {
    if (!table.tHead || table.tBodies.length === 0) continue;
    [...table.tHead.rows[0].cells].forEach((heading, column) => {
      heading.tabIndex = 0;
      heading.addEventListener('click', () => sortBy(table, heading, column));
      heading.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === ' ') {
          event.preventDefault();
          sortBy(table, heading, column);
        }
      });
    });
    const filter = document.createElement('input');
    filter.type = 'search';
    filter.className = 'filter';
    filter.placeholder = 'Filter';
    filter.setAttribute('aria-label', 'Filter the rows');
    filter.addEventListener('input', () => filterBy(table, filter.value));
    table.before(filter);
  }

  // More rows as the end of a long table comes into view.
  window.addEventListener('scroll', () => {
    for (const [table, pending] of states) {
      pending.then((state) => {
        if (state.shown < state.order.length && table.getBoundingClientRect().bottom < window.innerHeight + 600) {
          show(table, state, true);
        }
      });
    }
  }, { passive: true });
}());
