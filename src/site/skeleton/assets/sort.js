// Tables of class "sortable" sort by a column when its heading is clicked, again to reverse.
// A heading with data-sort="number" sorts its column as numbers.
(function () {
  'use strict';

  function sortBy(table, heading, column) {
    const numeric = heading.dataset.sort === 'number';
    const ascending = heading.getAttribute('aria-sort') !== 'ascending';
    for (const other of table.tHead.rows[0].cells) other.removeAttribute('aria-sort');
    heading.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
    const body = table.tBodies[0];
    const value = (row) => row.cells[column].textContent.trim();
    const rows = [...body.rows].map((row, n) => ({ row, n, key: numeric ? Number(value(row)) : value(row).toLowerCase() }));
    rows.sort((a, b) => {
      const order = a.key < b.key ? -1 : a.key > b.key ? 1 : 0;
      return (ascending ? order : -order) || a.n - b.n;
    });
    body.append(...rows.map((entry) => entry.row));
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
  }
}());
